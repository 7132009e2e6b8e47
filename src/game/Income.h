#pragma once

#include "engine/Component.h"

class Text;

// The wallet's one door: every change of coins comes through ChangeCoins.
class Income : public Component {
public:
    static inline Income* I = nullptr;

    Text* textCoins = nullptr;
    Text* textCoinsOneSecond = nullptr;

    // Adds the amount (negative to spend; callers check affordability), refreshes what depends on it, saves.
    void ChangeCoins(double amount);
    // Refreshes the coin and rate texts, the affordability of every purchase and the open upgrade panel.
    void OutputProcessing();
};
