/*
 * Switches the button's animator on for a press and schedules the "Rest" call, registered in
 * OnCreate under that same name, to switch it off 0.35 seconds later.
 */
#include "ui/ButtonBounce.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"

void ButtonBounce::OnCreate() {
    RegisterCall("Rest", [this] {
        if (auto* animator = Object().GetComponent<Animator>()) {
            animator->SetEnabled(false);
        }
    });
}

bool ButtonBounce::TakesPointer() const {
    const auto* button = Object().GetComponent<Button>();
    return IsActiveAndEnabled() && button && button->TakesPointer();
}

void ButtonBounce::OnPointerDown() {
    auto* animator = Object().GetComponent<Animator>();
    // Without an animator the press simply shows no bounce.
    if (!animator) {
        return;
    }
    animator->SetEnabled(true);
    animator->Play(bounceState);
    Invoke("Rest", bounceSeconds);
}
