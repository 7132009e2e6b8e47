#pragma once

#include <SDL.h>
#include <stdlib.h>

#include "frontend/GameWindow.h"

// A window of SDL's offscreen driver, drawn by the software renderer, the canvas's own size
// (480 × 854 pixels): what the player sees, without a display or a sound device.
namespace OffscreenWindow {

inline constexpr int width = 480;
inline constexpr int height = 854;

// Before SDL starts: its offscreen video, its software renderer, silent sound.
inline void ChooseDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

inline GameWindow::Opened Open() {
    GameWindow::Opened opened = GameWindow::Open("Cratewick test", {width, height});
    if (opened.window) {
        SDL_SetWindowSize(opened.window->Window(), width, height);
    }
    return opened;
}

}  // namespace OffscreenWindow
