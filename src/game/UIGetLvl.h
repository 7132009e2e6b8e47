#pragma once

#include "engine/Component.h"

// The level-up control: raises the level by one, or by several at once.
class UIGetLvl : public Component {
public:
    // Raises the level by n (capped below the last level before the final raise) and pays that level's bonus.
    void GetLvl(int n);
};
