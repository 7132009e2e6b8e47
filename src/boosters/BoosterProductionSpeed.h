#pragma once

#include "boosters/BoosterBase.h"

namespace Boosters {

// Doubles the pace of the whole game: the engine's time scale is 2, and the music plays faster.
class BoosterProductionSpeed : public BoosterBase {
public:
    // The booster whose effect runs now, if one does.
    static inline BoosterProductionSpeed* running = nullptr;

    ParticleSystem* fireworks = nullptr;

    void OnActivateEffect() override;
    void OnEffectEnded() override;

private:
    void SetMusicPitch(float pitch);
};

}  // namespace Boosters
