#pragma once

#include "boosters/BoosterBase.h"

namespace Boosters {

// Triples what trucks pay and the experience they grant; the truck's pop-up wears the badge.
class BoosterProfitValue : public BoosterBase {
public:
    ParticleSystem* fireworks = nullptr;

    void OnActivateEffect() override;
    void OnEffectEnded() override;
};

}  // namespace Boosters
