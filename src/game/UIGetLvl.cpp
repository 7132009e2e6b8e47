/*
 * Jumps to one level short of the goal, then lets LvlUp finish.
 */
#include "game/UIGetLvl.h"

#include <algorithm>

#include "game/Lvl.h"

void UIGetLvl::GetLvl(int n) {
    Lvl& level = *Lvl::LV;
    level.currentExp = 0;
    level.currentLvl = std::min(level.currentLvl + n - 1, level.maxLvl - 1);
    level.LvlUp();
}
