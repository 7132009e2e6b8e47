/*
 * Applies a change to the wallet held by GameManager, refreshes the texts, glows and buttons that
 * depend on it, then saves. The save comes last, so the new balance is already in place.
 */
#include "game/Income.h"

#include "engine/Text.h"
#include "format/NumberSystem.h"
#include "game/GameManager.h"
#include "game/UpdateData.h"
#include "persistence/SaveManager.h"
#include "ui/UIUpdateBehavior.h"

void Income::ChangeCoins(double amount) {
    GameManager& gm = *GameManager::GM;
    gm.coins += amount;
    // Spending leaves the earned total untouched.
    if (amount > 0) {
        gm.statistics.coinsEarned += amount;
    }
    OutputProcessing();
    SaveManager::SM->Save();
}

void Income::OutputProcessing() {
    const GameManager& gm = *GameManager::GM;
    textCoins->text = NumberSystem::Output(gm.coins);
    textCoinsOneSecond->text = NumberSystem::Output(gm.offlineEarningsOneSecond);
    UpdateData::UD->CheckAvailableUpdate();
    if (UIUpdateBehavior::UB) {
        UIUpdateBehavior::UB->CheckEnoughMoney();
    }
}
