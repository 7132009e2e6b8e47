#pragma once

#include "engine/Component.h"
#include "engine/PointerHandler.h"

class Animator;

// A purchase button's answer to a press: a short springy bounce of its picture, drawn only (the place
// to press stays still). A button that cannot be pressed just now does not bounce. It needs an
// animator on its object, which it runs only while it bounces.
class ButtonBounce : public Component, public PointerHandler {
public:
    static constexpr const char* bounceState = "Bounce";
    static constexpr double bounceSeconds = 0.35;

    bool TakesPointer() const override;
    void OnPointerDown() override;

protected:
    void OnCreate() override;
};
