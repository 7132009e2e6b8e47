#pragma once

// A rectangle of the screen in pixels, measured from its bottom left corner.
struct PixelRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// What the device's display is set to.
struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // in hertz
};

// The screen the game is shown on: its size, the part of it that nothing of the device covers (a
// phone's notch and rounded corners lie outside), and the display's current mode.
class DeviceScreen {
public:
    virtual ~DeviceScreen() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual PixelRect SafeArea() const = 0;
    virtual DisplayMode CurrentResolution() const = 0;
};
