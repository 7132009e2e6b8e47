/*
 * Holds what the boosters share: the message at activation, skipped when there is no panel, and
 * switches for fireworks that a booster may lack.
 */
#include "boosters/BoosterBase.h"

#include "boosters/UIBoosterInfoPanel.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"

namespace Boosters {

void BoosterBase::OnActivateEffect() {
    if (UIBoosterInfoPanel::instance) {
        UIBoosterInfoPanel::instance->ShowInfo(*this, usedDescription);
    }
}

void BoosterBase::StartFireworks(ParticleSystem* fireworks) {
    if (fireworks) {
        fireworks->Object().SetActive(true);
        fireworks->Play();
    }
}

// The object stays active; only the particles are stopped.
void BoosterBase::StopFireworks(ParticleSystem* fireworks) {
    if (fireworks) {
        fireworks->Stop();
    }
}

}  // namespace Boosters
