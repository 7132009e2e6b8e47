#pragma once

#include "engine/Component.h"
#include "engine/PointerHandler.h"

// Takes the pointer and does nothing with it: covers and panels stop presses reaching what lies beneath.
class PointerBlocker : public Component, public PointerHandler {
public:
    bool TakesPointer() const override { return IsActiveAndEnabled(); }
};
