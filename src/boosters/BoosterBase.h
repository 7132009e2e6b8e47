#pragma once

#include <string>

#include "engine/Component.h"
#include "platform/Assets.h"

class ParticleSystem;

namespace Boosters {

// What a booster switches on when its timer activates it and off when the effect's time is up.
// Each effect is a plain value written at activation and restored at the end.
class BoosterBase : public Component {
public:
    const Sprite* iconSprite = nullptr;
    std::string infoDescription;  // what the booster does
    std::string usedDescription;  // the message at activation

    // Shows the description pop-up with the activation message.
    virtual void OnActivateEffect();
    virtual void OnTimerEnded() {}
    virtual void OnEffectEnded() {}

protected:
    static void StartFireworks(ParticleSystem* fireworks);
    static void StopFireworks(ParticleSystem* fireworks);
};

}  // namespace Boosters
