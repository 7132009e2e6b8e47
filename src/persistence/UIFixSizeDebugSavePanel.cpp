/*
 * Copies the size once, at creation, so GM and its canvas must exist by then.
 */
#include "persistence/UIFixSizeDebugSavePanel.h"

#include "engine/SceneObject.h"
#include "game/GameManager.h"

void UIFixSizeDebugSavePanel::OnCreate() { Object().size = GameManager::GM->canvas->size; }
