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

private:
    DisplayMode mode;
    PixelRect safeArea;
};
