#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Vector.h"

struct SDL_Window;
struct SDL_Renderer;

// The game's window and its renderer: resizable, drawn at the window's full pixel size (sharp
// on high-density screens), full screen on request.
class GameWindow {
public:
    struct Opened {
        std::unique_ptr<GameWindow> window;
        std::string error;  // why there is no window, when there is none
    };
    // What the renderer has drawn, as rows of red, green and blue bytes from the top.
    struct Frame {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgb;
    };

    // Opens a window for a screen of that shape, as tall as the display comfortably allows.
    static Opened Open(const std::string& title, Vec2 screenShape);
    // In a web page: a canvas of exactly these pixels, which the page shows at a size of its own (sharp
    // where a CSS pixel has several screen pixels). SetPixelSize follows the page when that size changes.
    static Opened OpenCanvas(const std::string& title, int width, int height);
    void SetPixelSize(int width, int height);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* Window() const { return window; }
    SDL_Renderer* Renderer() const { return renderer; }
    // The size of what is drawn, in pixels.
    Vec2 OutputPixels() const;
    // Where a point in window coordinates (as mouse events give them) falls in the drawn pixels.
    Vec2 WindowPointToPixel(float x, float y) const;
    bool Minimised() const;
    // Full screen, or back to the window as it was. Without a window manager to do it (a bare X
    // server), the window itself is made to cover the display: the system's full screen would change
    // only what SDL believes the window's size to be.
    void ToggleFullscreen();
    bool Fullscreen() const;

    // Reads what has been drawn since the last present.
    Frame ReadFrame() const;
    // Writes what has been drawn since the last present as a PNG; false with the reason when it cannot.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;
    // Tells the player something that ends the game before it begins, in the system's message box in place
    // of the window, and waits until it is closed; false where no box can be shown.
    bool ShowError(const std::string& title, const std::string& message) const;

private:
    GameWindow(SDL_Window* window, SDL_Renderer* renderer);
    // Sets SDL up, makes the window with createWindow and gives it a renderer.
    static Opened Create(const std::function<SDL_Window*()>& createWindow);

    SDL_Window* window;
    SDL_Renderer* renderer;
    // While the window covers the display by itself: where it stood before, to go back there.
    bool coversDisplay = false;
    int windowedX = 0;
    int windowedY = 0;
    int windowedWidth = 0;
    int windowedHeight = 0;
};
