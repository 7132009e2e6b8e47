#pragma once

#include "frontend/SdlScreen.h"

// The canvas as the game's screen. On a phone the page reaches under the notch and the rounded
// corners, and the canvas with it: the safe part is the canvas within the browser's safe area.
class BrowserScreen : public SdlScreen {
public:
    using SdlScreen::SdlScreen;

    PixelRect SafeArea() const override;
    // The screen the browser is on, in its pixels; browsers do not tell its refresh rate.
    DisplayMode CurrentResolution() const override;
};
