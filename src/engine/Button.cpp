/*
 * Turns pointer presses into clicks and keeps the target image in step with the button's state.
 */
#include "engine/Button.h"

#include "engine/Image.h"

void Button::SetInteractable(bool value) {
    interactable = value;
    if (!value) {
        pressed = false;
    }
    ShowState();
}

void Button::Click() {
    // A handler may add handlers: run a copy.
    const auto handlers = onClick;
    for (const auto& handler : handlers) {
        handler();
    }
}

void Button::OnPointerDown() {
    pressed = true;
    ShowState();
}

void Button::OnPointerUp(bool releasedOver) {
    // Decided before pressed is cleared; the look is updated before the handlers run, so they find
    // the button released.
    const bool fires = pressed && releasedOver && interactable;
    pressed = false;
    ShowState();
    if (fires) {
        Click();
    }
}

void Button::ShowState() {
    if (!targetGraphic) {
        return;
    }
    // Disabled outranks pressed. A state without a sprite leaves the image as it is.
    const Sprite* look = !interactable ? disabledSprite : pressed ? pressedSprite : normalSprite;
    if (look) {
        targetGraphic->sprite = look;
    }
}
