/*
 * Turns a point count into the bar's fill and the label of its tier.
 */
#include "game/UpgradeBoosts.h"

#include <string>

#include "engine/Image.h"
#include "engine/Text.h"

void UpgradeBoosts::SetExpBoost(int points) {
    if (points == maxExpBoost) {
        textLvlUpdateBoost->text = std::to_string(expBoostLevels.back());
        barExp->SetFillAmount(1);
        return;
    }
    // 20 points give index 1: top 30, fill 2/3. 45 would index past the list.
    const int tierTop = expBoostLevels.at(static_cast<std::size_t>(points / 15));
    barExp->SetFillAmount(static_cast<float>(points) / static_cast<float>(tierTop));
    textLvlUpdateBoost->text = "LVL " + std::to_string(tierTop);
}
