#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <optional>

#include "frontend/GameWindow.h"
#include "frontend/WindowedGame.h"
#include "frontend/XvfbDisplay.h"
#include "scene/GameFixture.h"

#if defined(CRATEWICK_X11)
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr int screenWidth = 1024;
constexpr int screenHeight = 768;

// What the X server itself shows: where the game's window is and the screen's pixels, not what SDL
// believes about them.
class XScreen {
public:
    explicit XScreen(const std::string& name) : display(XOpenDisplay(name.c_str())) {}
    ~XScreen() {
        if (display) {
            XCloseDisplay(display);
        }
    }
    bool Open() const { return display != nullptr; }
    SDL_Rect WindowArea(SDL_Window* window) const {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        SDL_GetWindowWMInfo(window, &info);
        XWindowAttributes attributes;
        XGetWindowAttributes(display, info.info.x11.window, &attributes);
        int x = 0;
        int y = 0;
        ::Window child;
        XTranslateCoordinates(display, info.info.x11.window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        return {x, y, attributes.width, attributes.height};
    }
    SDL_Color Pixel(int x, int y) const {
        XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
        const unsigned long pixel = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return {static_cast<Uint8>((pixel >> 16) & 0xFF), static_cast<Uint8>((pixel >> 8) & 0xFF),
                static_cast<Uint8>(pixel & 0xFF), 255};
    }

private:
    ::Display* display;
};

bool Band(SDL_Color c) {
    return c.r < 40 && c.g < 35 && c.b < 55 && c.b > c.r;
}
// The top bar's violet.
bool TopBar(SDL_Color c) {
    return c.b > 110 && c.b > c.r + 50 && c.g < c.r + 10;
}

// F11 on an X server with no window manager, as a bare desktop or a kiosk has it: the window covers
// the whole screen with the picture fitted in the middle, and a second F11 puts it back as it was.
class FullScreen : public GameFixture {
protected:
    void SetUp() override {
        xvfb = std::make_unique<XvfbDisplay>(screenWidth, screenHeight);
        if (!xvfb->Running()) {
            GTEST_SKIP() << "no X server for the full-screen test (" << xvfb->Error()
                         << "; scripts/packages.sh installs xvfb)";
        }
        setenv("DISPLAY", xvfb->Name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        GameWindow::Opened opened = GameWindow::Open("Cratewick", {480, 854});
        ASSERT_TRUE(opened.window) << opened.error;
        window = std::move(opened.window);
        screen = std::make_unique<XScreen>(xvfb->Name());
        ASSERT_TRUE(screen->Open());
        StartGameWithFirstFloor();
    }
    void TearDown() override {
        session.reset();
        window.reset();
        screen.reset();
        xvfb.reset();
    }
    // Presses F11 as SDL delivers it and lets the window run a few frames, in real time.
    void PressF11() {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&event);
        WindowedGame(*window, GetScene()).Run({20, std::nullopt});
    }

    std::unique_ptr<XvfbDisplay> xvfb;
    std::unique_ptr<XScreen> screen;
    std::unique_ptr<GameWindow> window;
};

TEST_F(FullScreen, F11FillsTheScreenWithTheWholePictureAndComesBack) {
    WindowedGame(*window, GetScene()).Run({5, std::nullopt});
    const SDL_Rect windowed = screen->WindowArea(window->Window());
    ASSERT_LT(windowed.w, screenWidth);

    PressF11();
    EXPECT_TRUE(window->Fullscreen());
    const SDL_Rect full = screen->WindowArea(window->Window());
    EXPECT_EQ(full.x, 0);
    EXPECT_EQ(full.y, 0);
    EXPECT_EQ(full.w, screenWidth);
    EXPECT_EQ(full.h, screenHeight);
    EXPECT_EQ(window->OutputPixels().x, screenWidth) << "the picture is fitted to what the screen shows";
    EXPECT_EQ(window->OutputPixels().y, screenHeight);
    // The whole picture, as tall as the screen, between two bands: the top bar at the top, the bands
    // at the sides, with nothing in them (the clouds drift on beyond the picture's edge).
    EXPECT_TRUE(TopBar(screen->Pixel(screenWidth / 2, 20)));
    for (int y = 10; y < screenHeight; y += 20) {
        for (const int x : {10, 100, 200, 280, screenWidth - 280, screenWidth - 10}) {
            ASSERT_TRUE(Band(screen->Pixel(x, y))) << x << "," << y;
        }
    }
    EXPECT_FALSE(Band(screen->Pixel(screenWidth / 2, screenHeight / 2)));

    PressF11();
    EXPECT_FALSE(window->Fullscreen());
    const SDL_Rect back = screen->WindowArea(window->Window());
    EXPECT_EQ(back.x, windowed.x);
    EXPECT_EQ(back.y, windowed.y);
    EXPECT_EQ(back.w, windowed.w);
    EXPECT_EQ(back.h, windowed.h);
    EXPECT_EQ(window->OutputPixels().x, windowed.w);
    EXPECT_EQ(window->OutputPixels().y, windowed.h);
    EXPECT_TRUE(TopBar(screen->Pixel(windowed.x + windowed.w / 2, windowed.y + 20)));
    EXPECT_FALSE(TopBar(screen->Pixel(windowed.x + windowed.w / 2, windowed.y - 10))) << "nothing outside the window";
}

}  // namespace
#endif
