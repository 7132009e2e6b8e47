/*
 * Publishes the game's shared objects through static pointers, then starts the game and keeps the
 * store's texts current. OnCreate fills those pointers before it hands over to UpdateData, whose
 * setup finds the floors, builds the upgrade tables and loads the save. After that the store count
 * is rewritten every frame, while ShowStore also sums the value of the stored boxes.
 */
#include "game/GameManager.h"

#include <algorithm>
#include <numeric>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "format/NumberSystem.h"
#include "game/Income.h"
#include "game/ProductDataProfit.h"
#include "game/UpdateData.h"
#include "persistence/DebugSavePanel.h"
#include "persistence/SaveManager.h"
#include "ui/SoundManager.h"
#include "ui/Tutorial.h"
#include "ui/UIUpdateBehavior.h"

void GameManager::OnCreate() {
    GM = this;
    UpdateData::UD = Object().GetComponent<UpdateData>();
    SaveManager::SM = Object().GetComponent<SaveManager>();
    Income::I = Object().Child(0)->GetComponent<Income>();
    UIUpdateBehavior::UB = uiUpdateBehavior;
    DebugSavePanel::DS = debugSavePanel;
    SoundManager::Instance = soundManager;
    soundManager->Inicialization();  // sound is ready before anything below plays a cue
    Tutorial::T = tutorial;
    ProductDataProfit::PDP = Object().GetComponent<ProductDataProfit>();

    // Runs after the pointers above are set, since setup reads GM and SM at once.
    UpdateData::UD->SetupInicialization();
    GetScene().App().targetFrameRate = 60;
}

void GameManager::OnFrame() {
    if (currentAmountBoxesStore) {
        currentAmountBoxesStore->text = NumberSystem::Plain(amountBoxesStore);
    }
}

void GameManager::ShowStore() {
    if (currentAmountBoxesStore) {
        currentAmountBoxesStore->text = NumberSystem::Plain(amountBoxesStore);
    }
    if (currentAmountProfit) {
        const double value = std::accumulate(storageBoxesProfits.begin(), storageBoxesProfits.end(), 0.0);
        currentAmountProfit->text = NumberSystem::Output(value);
    }
}

bool GameManager::PanelShown() const {
    // A panel inside a hidden parent does not count, and an empty list gives false.
    return std::any_of(panels.begin(), panels.end(), [](const SceneObject* panel) { return panel->ActiveInHierarchy(); });
}

void GameManager::ExitGame() { GetScene().App().quitRequested = true; }
