/*
 * Show sets the lights to full and enables the component; OnFrame dims them by the time left and
 * disables it at the end, so another tap restarts the fade.
 */
#include "ui/LiftTapFeedback.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "ui/SoundManager.h"

void LiftTapFeedback::Show() {
    left = fadeSeconds;
    SetLight(1);
    SetEnabled(true);
    if (SoundManager::Instance) {
        SoundManager::Instance->PlaySound(Sounds::ButtonClick);
    }
    if (!lift) {
        return;
    }
    for (const auto& box : lift->Children()) {
        auto* animator = box->GetComponent<Animator>();
        if (!animator) {
            animator = &box->AddComponent<Animator>();
        }
        animator->Play(rushState);
    }
}

void LiftTapFeedback::OnFrame() {
    left -= static_cast<float>(Time().deltaTime);
    // Clamped because the last frame can overshoot zero; 0.3 s left of 0.6 gives alpha 0.5.
    SetLight(std::max(0.0f, left / fadeSeconds));
    if (left <= 0) {
        SetEnabled(false);
    }
}

void LiftTapFeedback::SetLight(float alpha) {
    for (Image* light : lights) {
        light->color.a = alpha;
    }
}
