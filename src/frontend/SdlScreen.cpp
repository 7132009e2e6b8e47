/*
 * Answers questions about the screen from the game window's output size in pixels, and asks SDL
 * for the mode of the display that holds the window.
 */
#include "frontend/SdlScreen.h"

#include <SDL.h>

#include <algorithm>

#include "frontend/GameWindow.h"

int SdlScreen::Width() const {
    return static_cast<int>(window.OutputPixels().x);
}

int SdlScreen::Height() const {
    return static_cast<int>(window.OutputPixels().y);
}

PixelRect SdlScreen::SafeArea() const {
    const Vec2 pixels = window.OutputPixels();
    return {0, 0, pixels.x, pixels.y};
}

DisplayMode SdlScreen::CurrentResolution() const {
    SDL_DisplayMode mode{};
    // SDL returns -1 when it cannot tell the display; the first one is used then.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window.Window()));
    if (SDL_GetCurrentDisplayMode(display, &mode) != 0) {
        // Without a mode the window's own size stands in, with a refresh rate of 0.
        return {Width(), Height(), 0};
    }
    return {mode.w, mode.h, mode.refresh_rate};
}
