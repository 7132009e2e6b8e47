#pragma once

#include "platform/Component.h"

class Text;

// The bonus panel of level-ups and offline earnings: a free amount, or twice as much after a video.
class UIGetBonusCoins : public Component {
public:
    Text* freeButton = nullptr;
    Text* adsButton = nullptr;
    Text* upLvl = nullptr;  // the title; the offline-earnings panel has none
    double freeCoins = 0;
    double adsCoins = 0;

protected:
    void OnShown() override;
};
