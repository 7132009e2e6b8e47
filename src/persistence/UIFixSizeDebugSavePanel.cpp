#include "persistence/UIFixSizeDebugSavePanel.h"

#include "game/GameManager.h"
#include "platform/SceneObject.h"

void UIFixSizeDebugSavePanel::OnCreate() { Object().size = GameManager::GM->canvas->size; }
