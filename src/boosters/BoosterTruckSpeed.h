#pragma once

#include "boosters/BoosterBase.h"

class Animator;

namespace Boosters {

// Makes the truck's countdown and drive twice as fast; its wheels show it.
class BoosterTruckSpeed : public BoosterBase {
public:
    ParticleSystem* fireworks = nullptr;
    Animator* carWheelsAnim = nullptr;

    void OnActivateEffect() override;
    void OnEffectEnded() override;

private:
    void ShowWheels(bool turning);
};

}  // namespace Boosters
