#pragma once

#include <vector>

#include "engine/Component.h"

class Image;
class Text;

// A gauge of a booster's tier: a bar and a label, fed by controls of the scene.
class UpgradeBoosts : public Component {
public:
    static inline UpgradeBoosts* UB = nullptr;

    int maxExpBoost = 45;
    std::vector<int> expBoostLevels{15, 30, 45};
    Text* textLvlUpdateBoost = nullptr;
    Image* barExp = nullptr;

    // Shows 0 … 45 points as the fraction of their tier's top.
    void SetExpBoost(int points);

protected:
    void OnCreate() override { UB = this; }
};
