#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/PointerHandler.h"
#include "platform/Assets.h"

class Image;

// A button: fires its click handlers when released over itself, while interactable. Its target
// image shows the normal, pressed or disabled sprite.
class Button : public Component, public PointerHandler {
public:
    Image* targetGraphic = nullptr;
    const Sprite* normalSprite = nullptr;
    const Sprite* pressedSprite = nullptr;
    const Sprite* disabledSprite = nullptr;
    std::vector<std::function<void()>> onClick;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool Pressed() const { return pressed; }
    // Runs the click handlers as a completed press does.
    void Click();

    bool TakesPointer() const override { return interactable && IsActiveAndEnabled(); }
    void OnPointerDown() override;
    void OnPointerUp(bool releasedOver) override;

private:
    void ShowState();

    bool interactable = true;
    bool pressed = false;
};
