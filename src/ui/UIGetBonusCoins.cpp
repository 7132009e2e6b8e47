/*
 * Prepares a bonus panel when it is shown, and pays according to the tag of the button pressed.
 */
#include "ui/UIGetBonusCoins.h"

#include <string>

#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "monetisation/AnalyticsManager.h"
#include "ui/MoveToCoinsTopPanel.h"

void UIGetBonusCoins::OnShown() {
    if (upLvl && Lvl::LV) {
        upLvl->text = "LEVEL " + std::to_string(Lvl::LV->currentLvl) + "!";
    }
    // The panel is recognised by its object's name, so renaming that object would stop this event.
    if (Object().Name() == "PanelOfflineEarnings") {
        AnalyticsManager::SendEvent(AnalyticsEvent::OfflineEarningsHUDOpen);
    }
}

void UIGetBonusCoins::GetBonusCoins(Button& button) {
    // Any other tag pays nothing, yet the panel still closes.
    const std::string& tag = button.Object().Tag();
    if (tag == "Simple") {
        GameManager::GM->rewardPanel->OpenRewardPanel(freeCoins);
    } else if (tag == "Ads") {
        Income::I->ChangeCoins(adsCoins);
    }
    Object().SetActive(false);
}
