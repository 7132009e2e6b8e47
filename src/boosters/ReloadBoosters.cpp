/*
 * Lights the reload control while a booster timer is reloading and, once a video was watched, sets
 * the timers' remaining time directly.
 */
#include "boosters/ReloadBoosters.h"

#include <algorithm>

#include "boosters/Timer.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/TweenPlayer.h"

namespace Boosters {

// The list keeps bare pointers and never drops one, so a timer has to outlive its use here.
void ReloadBoosters::AddTimer(Timer* timer) {
    boostersTimers.push_back(timer);
}

void ReloadBoosters::ShowControl(bool lit) {
    if (!buttonImage) {
        return;
    }
    TweenPlayer::Of(buttonImage->Object()).Play(Tween::Fade(*buttonImage, lit ? 1.0f : 0.75f, 0));
    if (auto* button = buttonImage->Object().GetComponent<Button>()) {
        button->SetEnabled(lit);
    }
}

void ReloadBoosters::OnBoostTimerEnded() {
    // A timer has to leave the reloading state before it calls this, or it still counts.
    const bool reloading = std::any_of(boostersTimers.begin(), boostersTimers.end(),
                                       [](const Timer* timer) { return timer->state == Timer::State::Timer; });
    ShowControl(reloading);
}

void ReloadBoosters::OnVideoWatched() {
    for (Timer* timer : boostersTimers) {
        if (timer->state == Timer::State::Activated) {
            timer->currTimer = timer->effectDuration;
        } else if (timer->state == Timer::State::Timer) {
            // The state is left alone; only a sliver of the countdown remains.
            timer->currTimer = 0.01f;
        }
    }
    // The control goes dark at once, though the timers' states still say they are reloading.
    ShowControl(false);
}

}  // namespace Boosters
