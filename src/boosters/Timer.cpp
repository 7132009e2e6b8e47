/*
 * Counts currTimer down in two of the three states: through a reload until EndReload makes the
 * button ready, and through an effect until ResetTimer starts the next reload. The ready state has
 * no countdown and waits for OnClick_Activate. Both phases share currTimer, so entering one must
 * refill it: ResetTimer from timerDuration, activation from effectDuration. OnFirstActive has to
 * run before the rest, since it looks up the booster that the other methods use without a check.
 */
#include "boosters/Timer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "boosters/BoosterBase.h"
#include "boosters/ReloadBoosters.h"
#include "boosters/UIBoosterInfoPanel.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/TweenPlayer.h"
#include "game/GameManager.h"
#include "monetisation/AdsManager.h"
#include "ui/SoundManager.h"

namespace Boosters {

namespace {

constexpr float dimmedOpacity = 0.75f;

// "05", "100", "-01": the sign goes before the two digits.
std::string AtLeastTwoDigits(long long value) {
    char text[24];
    // The width counts the minus sign, so a negative value needs 3 to keep two digits: -1 gives
    // "-01", where a width of 2 would give "-1".
    std::snprintf(text, sizeof text, value < 0 ? "%03lld" : "%02lld", value);
    return text;
}

}  // namespace

std::string Timer::FloatToTime(float seconds) {
    // Rounds down, also below zero: 125.9 gives 2 minutes and 5 seconds, "02:05", while -0.5 gives
    // -1 for both parts.
    const auto minutes = static_cast<long long>(std::floor(seconds / 60));
    // The remainder keeps the sign of the whole seconds.
    const long long wholeSeconds = static_cast<long long>(std::floor(seconds)) % 60;
    return AtLeastTwoDigits(minutes) + ":" + AtLeastTwoDigits(wholeSeconds);
}

void Timer::OnFirstActive() {
    // Must come before ResetTimer, which copies timerDuration into currTimer; otherwise the first
    // reload would run for the field's earlier value.
    timerDuration = reloadDuration;
    booster = Object().GetComponent<BoosterBase>();
    ResetTimer();
}

Button* Timer::ButtonComponent() const {
    return buttonImage->Object().GetComponent<Button>();
}

void Timer::FadeButton(float alpha) {
    TweenPlayer::Of(buttonImage->Object()).Play(Tween::Fade(*buttonImage, alpha, 0));
}

ReloadBoosters* Timer::NearestReloadControl() const {
    // The search begins at the timer's own object and climbs to the root, so the closest control
    // wins; callers must expect nullptr when there is none.
    for (SceneObject* object = &Object(); object; object = object->Parent()) {
        if (auto* control = object->GetComponent<ReloadBoosters>()) {
            return control;
        }
    }
    return nullptr;
}

// The bar fills as the reload advances: with 75 of 300 s left it stands at 0.75. The zero case
// also avoids a division by zero.
void Timer::ShowReloadProgress() {
    // A reload of no length shows as done.
    progressbar->SetFillAmount(timerDuration == 0 ? 1 : 1 - currTimer / timerDuration);
    timerText->text = FloatToTime(currTimer);
}

void Timer::ResetTimer() {
    state = State::Timer;
    currTimer = timerDuration;
    FadeButton(dimmedOpacity);
    ButtonComponent()->SetEnabled(false);
    ShowReloadProgress();
}

void Timer::OnFrame() {
    const auto dt = static_cast<float>(Time().deltaTime);
    if (state == State::Timer) {
        // Paces the display only; currTimer measures the reload itself. Restarting at 1 drops the
        // overshoot, which therefore never affects the reload's length.
        timeOneSecond -= dt;
        // Tested before the subtraction, so the frame that takes the countdown below zero still
        // belongs to the phase, and the phase ends on the following frame.
        if (currTimer >= 0) {
            currTimer -= dt;
            // The reload's display changes once a second.
            if (timeOneSecond < 0) {
                timeOneSecond = 1;
                ShowReloadProgress();
            }
        } else {
            EndReload();
        }
    }
    if (state == State::Activated) {
        if (currTimer >= 0) {
            currTimer -= dt;
            // Here the bar empties instead of filling: 15 of 60 s left gives 0.25.
            progressbar->SetFillAmount(currTimer / effectDuration);
            // The effect's last frame takes the countdown just below zero: it shows 00:00, not -01:-01.
            timerText->text = FloatToTime(std::max(currTimer, 0.0f));
        } else {
            // The booster and the control are told while the state is still Activated; ResetTimer
            // changes it only afterwards.
            booster->OnEffectEnded();
            if (ReloadBoosters* control = NearestReloadControl()) {
                control->OnBoostTimerEnded();
            }
            ResetTimer();
        }
    }
}

void Timer::EndReload() {
    // ResetTimer reads timerDuration, not reloadDuration, so a length changed after this point
    // applies from the reload after next.
    timerDuration = reloadDuration;
    state = State::WaitingToActivate;
    timerText->text.clear();
    ready->SetActive(true);
    // Hides the whole frame, not just the bar. OnClick_Activate shows it again; ResetTimer does
    // not.
    progressbar->Object().Parent()->SetActive(false);
    FadeButton(1);
    if (ReloadBoosters* control = NearestReloadControl()) {
        control->OnBoostTimerEnded();
    }
    booster->OnTimerEnded();
    ButtonComponent()->SetEnabled(true);
}

void Timer::OnClick_Activate() {
    switch (state) {
        case State::Timer:
            // Without a panel instance, a request during a reload does nothing.
            if (UIBoosterInfoPanel::instance) {
                UIBoosterInfoPanel::instance->ShowInfo(*booster, booster->infoDescription);
            }
            break;
        case State::WaitingToActivate:
            state = State::Activated;
            progressbar->Object().Parent()->SetActive(true);
            booster->OnActivateEffect();
            currTimer = effectDuration;
            ready->SetActive(false);
            SoundManager::Instance->PlaySound(Sounds::BoosterActivated);
            GameManager::GM->statistics.boostersUsed += 1;
            break;
        case State::Activated:
            // Another video starts the effect's full length again; it does not add to it.
            currTimer = effectDuration;
            break;
    }
}

void Timer::SetSelectedBooster() {
    AdsManager::In->selectedBooster = this;
}

void Timer::FinishTimer() {
    if (state == State::Activated) {
        currTimer = effectDuration;
    } else if (state == State::Timer) {
        currTimer = 0.01f;  // the reload ends within a frame or two
    }
}

}  // namespace Boosters
