#pragma once

#include "frontend/SdlScreen.h"

// The page's window as the game's screen: the canvas takes its shape as far as it can (the page
// shows the canvas centred in it, as large as it allows), and on a phone the page reaches under the
// notch and the rounded corners: the safe part is the window within the browser's safe area.
class BrowserScreen : public SdlScreen {
public:
    using SdlScreen::SdlScreen;

    int Width() const override;
    int Height() const override;
    PixelRect SafeArea() const override;
    // The screen the browser is on, in its pixels; browsers do not tell its refresh rate.
    DisplayMode CurrentResolution() const override;
};
