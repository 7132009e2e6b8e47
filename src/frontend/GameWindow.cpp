#include "frontend/GameWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/Log.h"
#include "frontend/AppIcon.h"

#if defined(CRATEWICK_X11)
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace {

// Of the display's height, what the window takes at first, leaving room for the desktop's bars.
constexpr float displayShare = 0.9f;

// Mesa draws OpenGL in software on machines without a graphics card (a virtual display, a server);
// SDL's own software renderer then does the same work several times cheaper.
bool DrawsOpenGlInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::string_view(info.name).find("opengl") == std::string_view::npos) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int rendererName = 0x1F01;  // GL_RENDERER
    const unsigned char* name = getString ? getString(rendererName) : nullptr;
    if (!name) {
        return false;
    }
    const std::string_view text(reinterpret_cast<const char*>(name));
    return text.find("llvmpipe") != std::string_view::npos || text.find("softpipe") != std::string_view::npos ||
           text.find("Software Rasterizer") != std::string_view::npos;
}

// Whether something manages the windows and can make one full screen. A bare X server has nothing of
// the kind: a window manager announces itself on the root window.
bool WindowManagerRuns(SDL_Window* window) {
#if defined(CRATEWICK_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return true;
    }
    ::Display* display = info.info.x11.display;
    const Atom announcement = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (announcement == None) {
        return false;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), announcement, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &remaining, &data);
    if (data) {
        XFree(data);
    }
    return status == Success && type == XA_WINDOW && count == 1;
#else
    (void)window;
    return true;
#endif
}

// Starts SDL's video. The game takes no typed text, so X's input method needs no table of compose
// sequences: reading the locale's (thousands of them) took a fifth of the start. A table the player
// chose stands, and what the game starts later (a browser for a link) gets the player's own setting.
bool InitVideo() {
#if defined(CRATEWICK_X11)
    const bool composeChosen = std::getenv("XCOMPOSEFILE") != nullptr;
    if (!composeChosen) {
        setenv("XCOMPOSEFILE", "/dev/null", 1);
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!composeChosen) {
        unsetenv("XCOMPOSEFILE");
    }
    return started;
#else
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
#endif
}

}  // namespace

GameWindow::Opened GameWindow::Open(const std::string& title, Vec2 screenShape) {
    return Create([&] {
        float scale = 1;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
            scale = std::min(1.0f, static_cast<float>(usable.h) * displayShare / screenShape.y);
        }
        const int width = static_cast<int>(std::lround(screenShape.x * scale));
        const int height = static_cast<int>(std::lround(screenShape.y * scale));
        SDL_Window* created = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (created) {
            SDL_SetWindowMinimumSize(created, width / 3, height / 3);
            // The taskbar and the window switcher show the menu entry's icon.
            if (SDL_Surface* icon = AppIcon::Picture(64, false)) {
                SDL_SetWindowIcon(created, icon);
                SDL_FreeSurface(icon);
            }
        }
        return created;
    });
}

GameWindow::Opened GameWindow::OpenCanvas(const std::string& title, int width, int height) {
    return Create([&] {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
    });
}

void GameWindow::SetPixelSize(int width, int height) {
    SDL_SetWindowSize(window, width, height);
}

GameWindow::Opened GameWindow::Create(const std::function<SDL_Window*()>& createWindow) {
    // Textures are made at the size they are shown; the few that are scaled (bars, pulses) scale smoothly.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The software renderer hands its pictures straight to the window; through OpenGL (Mesa's software
    // rasteriser on machines without a graphics card) the same copy costs many times more.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Touches arrive as finger events; they must not arrive a second time as mouse clicks.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Without either display the X and Wayland libraries would only print their own complaints first.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        return {nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set"};
    }
    if (!InitVideo()) {
        return {nullptr, SDL_GetError()};
    }
    SDL_Window* window = createWindow();
    if (!window) {
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return {nullptr, error};
    }
    const char* chosenDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool driverChosen = chosenDriver && *chosenDriver;
    // Without a graphics device OpenGL would be drawn in software anyway, after a slow start.
    const bool graphicsDevice = std::filesystem::exists("/dev/dri");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, driverChosen || graphicsDevice ? 0 : SDL_RENDERER_SOFTWARE);
    if (renderer && !driverChosen && DrawsOpenGlInSoftware(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "): drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return {nullptr, error};
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        Log::Info(std::string("Drawing with the ") + info.name + " renderer");
    }
    return {std::unique_ptr<GameWindow>(new GameWindow(window, renderer)), {}};
}

GameWindow::GameWindow(SDL_Window* sdlWindow, SDL_Renderer* sdlRenderer) : window(sdlWindow), renderer(sdlRenderer) {}

GameWindow::~GameWindow() {
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 GameWindow::OutputPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Vec2 GameWindow::WindowPointToPixel(float x, float y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const Vec2 output = OutputPixels();
    return {x * output.x / static_cast<float>(std::max(width, 1)),
            y * output.y / static_cast<float>(std::max(height, 1))};
}

bool GameWindow::Minimised() const {
    return (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void GameWindow::ToggleFullscreen() {
    if (coversDisplay) {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, windowedWidth, windowedHeight);
        SDL_SetWindowPosition(window, windowedX, windowedY);
        coversDisplay = false;
        return;
    }
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        SDL_SetWindowFullscreen(window, 0);
        return;
    }
    if (WindowManagerRuns(window)) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_Rect display;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) != 0) {
        Log::Warning(std::string("No full screen: ") + SDL_GetError());
        return;
    }
    SDL_GetWindowPosition(window, &windowedX, &windowedY);
    SDL_GetWindowSize(window, &windowedWidth, &windowedHeight);
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
    SDL_RaiseWindow(window);
    coversDisplay = true;
}

bool GameWindow::Fullscreen() const {
    return coversDisplay || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

GameWindow::Frame GameWindow::ReadFrame() const {
    const Vec2 output = OutputPixels();
    Frame frame;
    frame.width = static_cast<int>(output.x);
    frame.height = static_cast<int>(output.y);
    frame.rgb.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 3);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, frame.rgb.data(), frame.width * 3) != 0) {
        return {};
    }
    return frame;
}

bool GameWindow::ShowError(const std::string& title, const std::string& message) const {
    // Nothing has been drawn in the window yet: the box stands alone rather than over an empty window.
    SDL_HideWindow(window);
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

bool GameWindow::SavePng(const std::filesystem::path& file, std::string& error) const {
    Frame frame = ReadFrame();
    if (frame.rgb.empty()) {
        error = SDL_GetError();
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame.rgb.data(), frame.width, frame.height, 24,
                                                              frame.width * 3, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!saved) {
        error = IMG_GetError();
    }
    SDL_FreeSurface(surface);
    return saved;
}
