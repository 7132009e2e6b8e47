#pragma once

#include "platform/DeviceScreen.h"

class GameWindow;

// The game's window as its screen: a desktop window has no notch, so all of it is safe.
class SdlScreen : public DeviceScreen {
public:
    explicit SdlScreen(const GameWindow& gameWindow) : window(gameWindow) {}

    int Width() const override;
    int Height() const override;
    PixelRect SafeArea() const override;
    // The mode of the display the window is on.
    DisplayMode CurrentResolution() const override;

private:
    const GameWindow& window;
};
