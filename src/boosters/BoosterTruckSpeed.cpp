/*
 * Holds GameManager's speedBoost at the economy's truck multiplier while the effect runs and at 1
 * afterwards, with the wheels shown for the same time.
 */
#include "boosters/BoosterTruckSpeed.h"

#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "game/Economy.h"
#include "game/GameManager.h"
#include "monetisation/AnalyticsManager.h"

namespace Boosters {

// Picture and animator are switched together, so hidden wheels do not go on animating. Both are
// optional: a missing picture does not keep the animator from being switched.
void BoosterTruckSpeed::ShowWheels(bool turning) {
    if (!carWheelsAnim) {
        return;
    }
    if (auto* picture = carWheelsAnim->Object().GetComponent<Image>()) {
        picture->SetEnabled(turning);
    }
    carWheelsAnim->SetEnabled(turning);
}

void BoosterTruckSpeed::OnActivateEffect() {
    BoosterBase::OnActivateEffect();
    StartFireworks(fireworks);
    AnalyticsManager::SendEvent(AnalyticsEvent::VideoBoosterUsedTruckDeliveryTime);
    GameManager::GM->speedBoost = static_cast<float>(Economy::Current().boosters.truck.multiplier);
    ShowWheels(true);
}

void BoosterTruckSpeed::OnEffectEnded() {
    StopFireworks(fireworks);
    GameManager::GM->speedBoost = 1;
    ShowWheels(false);
}

}  // namespace Boosters
