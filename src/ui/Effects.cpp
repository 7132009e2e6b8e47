/*
 * Switches the coin particles on and plays them, then leaves a task to wait 5 seconds and hide
 * them, so the caller returns at once.
 */
#include "ui/Effects.h"

#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"

Effects::~Effects() {
    if (In == this) {
        In = nullptr;  // a scene that is gone leaves no instance behind
    }
}

void Effects::OnCreate() {
    In = this;
}

void Effects::PlayCoinEffect() {
    coinEffect->Object().SetActive(true);
    coinEffect->Play();
    StartTask(StopEffectAfter());
}

Task Effects::StopEffectAfter() {
    co_await WaitSeconds{5};
    coinEffect->Stop();
    coinEffect->Object().SetActive(false);
}
