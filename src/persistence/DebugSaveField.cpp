/*
 * Carries the saved record's text from the preference store to a text field and between that field
 * and the clipboard; pasting changes the field, not the stored record.
 */
#include "persistence/DebugSaveField.h"

#include "engine/Scene.h"
#include "engine/Text.h"
#include "platform/Clipboard.h"
#include "platform/PreferenceStore.h"

void DebugSaveField::ShowSavedRecord() {
    field->text = GetScene().Preferences().GetString("Save");
}

void DebugSaveField::CopyToClipboard() {
    GetScene().GetClipboard().SetText(field->text);
}

void DebugSaveField::PasteFromClipboard() {
    field->text = GetScene().GetClipboard().GetText();
}
