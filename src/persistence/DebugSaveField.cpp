#include "persistence/DebugSaveField.h"

#include "platform/Clipboard.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "platform/Text.h"

void DebugSaveField::ShowSavedRecord() {
    field->text = GetScene().Preferences().GetString("Save");
}

void DebugSaveField::CopyToClipboard() {
    GetScene().GetClipboard().SetText(field->text);
}

void DebugSaveField::PasteFromClipboard() {
    field->text = GetScene().GetClipboard().GetText();
}
