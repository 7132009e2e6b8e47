#include "ui/UIGetBonusCoins.h"

#include <string>

#include "game/Lvl.h"
#include "platform/Text.h"

void UIGetBonusCoins::OnShown() {
    if (upLvl && Lvl::LV) {
        upLvl->text = "LEVEL " + std::to_string(Lvl::LV->currentLvl) + "!";
    }
}
