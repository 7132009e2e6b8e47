/*
 * Labels an upgrade button from its stored level.
 */
#include "ui/UIInicializationOneUpdate.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "game/UpdateData.h"

void UIInicializationOneUpdate::OnFirstActive() {
    // currentUpdate counts from zero, so 0 reads "LEVEL 1".
    const int level = UpdateData::updates.At(Object().Name()).currentUpdate;
    Object().Child(1)->GetComponent<Text>()->text = "LEVEL " + std::to_string(level + 1);
}
