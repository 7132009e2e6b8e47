/*
 * Speeds up the whole scene and its music while the effect runs and sets both back to 1 at its
 * end.
 */
#include "boosters/BoosterProductionSpeed.h"

#include "engine/AudioSource.h"
#include "engine/Scene.h"
#include "game/Economy.h"
#include "monetisation/AnalyticsManager.h"

namespace Boosters {

// Without the object or its audio source the effect runs on with the music unchanged.
void BoosterProductionSpeed::SetMusicPitch(float pitch) {
    if (SceneObject* music = GetScene().FindObject("Music")) {
        if (auto* source = music->GetComponent<AudioSource>()) {
            source->SetPitch(pitch);
        }
    }
}

void BoosterProductionSpeed::OnActivateEffect() {
    BoosterBase::OnActivateEffect();
    running = this;
    // The pace follows the economy's multiplier, while the pitch below is fixed.
    GetScene().SetTimeScale(Economy::Current().boosters.production.multiplier);
    SetMusicPitch(1.25f);
    StartFireworks(fireworks);
    AnalyticsManager::SendEvent(AnalyticsEvent::VideoBoosterUsedProductionSpeed);
}

void BoosterProductionSpeed::OnEffectEnded() {
    running = nullptr;
    GetScene().SetTimeScale(1);
    SetMusicPitch(1);
    StopFireworks(fireworks);
}

}  // namespace Boosters
