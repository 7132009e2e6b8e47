#pragma once

#include "engine/Component.h"

class Button;
class Text;

// The bonus panel of level-ups and offline earnings: a free amount, or twice as much after a video.
class UIGetBonusCoins : public Component {
public:
    Text* freeButton = nullptr;
    Text* adsButton = nullptr;
    Text* upLvl = nullptr;     // the title; the offline-earnings panel has none
    Text* awayTime = nullptr;  // how long the player was away; only the offline-earnings panel has it
    double freeCoins = 0;
    double adsCoins = 0;

    // Both buttons' handler: "Simple" opens the reward panel with the free amount, "Ads" pays the
    // doubled amount at once; the panel closes either way.
    void GetBonusCoins(Button& button);

protected:
    void OnShown() override;
};
