#pragma once

#include "platform/DeviceScreen.h"

// A screen that is whatever it is told: the whole screen is safe unless a safe area is given.
// Headless runs use one the size of the canvas; tests give it a phone's notch.
class FixedScreen : public DeviceScreen {
public:
    FixedScreen(int width, int height, int refreshRate = 60)
        : mode{width, height, refreshRate}, safeArea{0, 0, static_cast<float>(width), static_cast<float>(height)} {}

    int Width() const override { return mode.width; }
    int Height() const override { return mode.height; }
    PixelRect SafeArea() const override { return safeArea; }
    DisplayMode CurrentResolution() const override { return mode; }

    void SetSafeArea(PixelRect area) { safeArea = area; }
    // A window resized, a phone turned: all of the new screen is safe.
    void SetSize(int width, int height) {
        mode.width = width;
        mode.height = height;
        safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    }

private:
    DisplayMode mode;
    PixelRect safeArea;
};
