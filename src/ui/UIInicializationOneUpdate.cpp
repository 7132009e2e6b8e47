#include "ui/UIInicializationOneUpdate.h"

#include <string>

#include "game/UpdateData.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

void UIInicializationOneUpdate::OnFirstActive() {
    const int level = UpdateData::updates.At(Object().Name()).currentUpdate;
    Object().Child(1)->GetComponent<Text>()->text = "LEVEL " + std::to_string(level + 1);
}
