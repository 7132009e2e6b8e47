#include "browser/BrowserScreen.h"

#include <algorithm>

// In web/library.js: the page's window in the screen's pixels.
extern "C" void cratewick_window_pixels(int* width, int* height);
// In web/library.js: how far each edge of the page's window lies outside the browser's safe area, in
// the screen's pixels.
extern "C" void cratewick_safe_insets(int* left, int* top, int* right, int* bottom);
// In web/library.js: the size of the screen the browser is on, in its pixels.
extern "C" void cratewick_screen_pixels(int* width, int* height);

int BrowserScreen::Width() const {
    int width = 0;
    int height = 0;
    cratewick_window_pixels(&width, &height);
    return width;
}

int BrowserScreen::Height() const {
    int width = 0;
    int height = 0;
    cratewick_window_pixels(&width, &height);
    return height;
}

PixelRect BrowserScreen::SafeArea() const {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    cratewick_safe_insets(&left, &top, &right, &bottom);
    const int width = Width();
    const int height = Height();
    left = std::clamp(left, 0, width);
    bottom = std::clamp(bottom, 0, height);
    return {static_cast<float>(left), static_cast<float>(bottom),
            static_cast<float>(std::max(0, width - left - std::max(0, right))),
            static_cast<float>(std::max(0, height - bottom - std::max(0, top)))};
}

DisplayMode BrowserScreen::CurrentResolution() const {
    DisplayMode mode;
    cratewick_screen_pixels(&mode.width, &mode.height);
    return mode;
}
