/*
 * Handles the panel's buttons, turns a watched video into banked time, and copies the bank's text
 * and bar into the open panel. The add button only requests the video; the time is added when
 * OnVideoWatched runs.
 */
#include "boosters/UISpeedBoostBank.h"

#include "boosters/Timer.h"
#include "boosters/UITimeBehaviorBoost.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "game/Economy.h"
#include "game/GameManager.h"
#include "monetisation/AdsManager.h"
#include "ui/SoundManager.h"

void UISpeedBoostBank::OnClick_Open() {
    panel->SetActive(true);
    bank->CheckStatusButton();
    SoundManager::Instance->PlaySound(Sounds::OpenPanel);
}

void UISpeedBoostBank::OnClick_Close() {
    panel->SetActive(false);
    SoundManager::Instance->PlaySound(Sounds::ClosePanel);
}

void UISpeedBoostBank::OnClick_AddTime() {
    AdsManager::In->ShowRewardedVideo(VideoType::SpeedBoostBank, bank->buttonBoost->Object());
}

void UISpeedBoostBank::OnVideoWatched() {
    bank->UpSpeedBoost();
    bank->Object().SetActive(true);
}

void UISpeedBoostBank::OnFrame() {
    SceneObject& bankObject = bank->Object();
    // totalSecons starts at 0 and changes only in the bank's own frame, so IsSetUp keeps a bank
    // that has not started from being taken for an empty one. ActiveSelf makes the hiding and the
    // speed correction happen once per run-out.
    if (bankObject.ActiveSelf() && bank->IsSetUp() && UITimeBehaviorBoost::totalSecons == 0) {
        bankObject.SetActive(false);
        if (truckBooster && truckBooster->state == Boosters::Timer::State::Activated) {
            GameManager::GM->speedBoost = static_cast<float>(Economy::Current().boosters.truck.multiplier);
        }
    }
    if (panel->ActiveInHierarchy()) {
        panelTime->text = bank->timeText->text;
        panelFill->SetFillAmount(bank->barTime->FillAmount());
        // The bank drains while the panel is open: the add button comes back as soon as a use fits again.
        bank->CheckStatusButton();
    }
}
