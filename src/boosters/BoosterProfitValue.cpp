#include "boosters/BoosterProfitValue.h"

#include "game/GameManager.h"
#include "monetisation/AnalyticsManager.h"

namespace Boosters {

void BoosterProfitValue::OnActivateEffect() {
    BoosterBase::OnActivateEffect();
    StartFireworks(fireworks);
    AnalyticsManager::SendEvent(AnalyticsEvent::VideoBoosterUsedProfitValue);
    GameManager::GM->profitBoost = 3;
}

void BoosterProfitValue::OnEffectEnded() {
    StopFireworks(fireworks);
    GameManager::GM->profitBoost = 1;
}

}  // namespace Boosters
