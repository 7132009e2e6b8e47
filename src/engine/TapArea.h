#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/PointerHandler.h"

// A place to tap: runs its handlers the moment the pointer goes down on it.
class TapArea : public Component, public PointerHandler {
public:
    std::vector<std::function<void()>> onPress;

    bool TakesPointer() const override { return IsActiveAndEnabled(); }
    void OnPointerDown() override {
        const auto handlers = onPress;
        for (const auto& handler : handlers) {
            handler();
        }
    }
};
