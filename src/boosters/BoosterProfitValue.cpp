/*
 * Holds GameManager's profitBoost at the economy's multiplier while the effect runs and puts it
 * back to 1 at the end; GameManager::GM has to exist at both moments.
 */
#include "boosters/BoosterProfitValue.h"

#include "game/Economy.h"
#include "game/GameManager.h"
#include "monetisation/AnalyticsManager.h"

namespace Boosters {

void BoosterProfitValue::OnActivateEffect() {
    BoosterBase::OnActivateEffect();
    StartFireworks(fireworks);
    AnalyticsManager::SendEvent(AnalyticsEvent::VideoBoosterUsedProfitValue);
    GameManager::GM->profitBoost = static_cast<float>(Economy::Current().boosters.profit.multiplier);
}

void BoosterProfitValue::OnEffectEnded() {
    StopFireworks(fireworks);
    GameManager::GM->profitBoost = 1;
}

}  // namespace Boosters
