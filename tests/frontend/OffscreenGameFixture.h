#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include "frontend/GameWindow.h"
#include "frontend/OffscreenWindow.h"
#include "frontend/SceneRenderer.h"
#include "scene/GameFixture.h"

// The real game in a window of SDL's offscreen driver, drawn by the software renderer: what the
// player sees, without a display. The window is the canvas's own size, 480 × 854 pixels.
class OffscreenGameFixture : public GameFixture {
protected:
    static constexpr int width = OffscreenWindow::width;
    static constexpr int height = OffscreenWindow::height;

    static void SetUpTestSuite() { OffscreenWindow::ChooseDrivers(); }

    void SetUp() override {
        GameWindow::Opened opened = OffscreenWindow::Open();
        ASSERT_TRUE(opened.window) << opened.error;
        window = std::move(opened.window);
        renderer = std::make_unique<SceneRenderer>(window->Renderer());
    }
    void TearDown() override {
        renderer.reset();
        session.reset();
        window.reset();
    }

    // Draws the scene as the window does and reads the picture back.
    GameWindow::Frame Draw() {
        view = SceneRenderer::ViewOf(GetScene(), window->OutputPixels());
        renderer->Draw(GetScene(), view);
        renderer->EndFrame();
        return window->ReadFrame();
    }
    // An object's rectangle on the screen, in pixels.
    SDL_Rect PixelRect(const SceneObject& object) const {
        const Vec3 centre = object.WorldPosition();
        const Vec3 scale = object.WorldScale();
        const Vec2 half{object.size.x * std::abs(scale.x) / 2, object.size.y * std::abs(scale.y) / 2};
        const Vec2 topLeft = view.WorldToPixel({centre.x - half.x, centre.y + half.y});
        const Vec2 bottomRight = view.WorldToPixel({centre.x + half.x, centre.y - half.y});
        return {static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(bottomRight.x - topLeft.x),
                static_cast<int>(bottomRight.y - topLeft.y)};
    }
    // How many pixels of the rectangle (cut to the picture) the test accepts.
    static int CountPixels(const GameWindow::Frame& picture, SDL_Rect area,
                           const std::function<bool(int r, int g, int b)>& accepts) {
        int count = 0;
        for (int y = std::max(area.y, 0); y < std::min(area.y + area.h, picture.height); ++y) {
            for (int x = std::max(area.x, 0); x < std::min(area.x + area.w, picture.width); ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                                        static_cast<std::size_t>(x)) *
                                       3;
                count += accepts(picture.rgb[at], picture.rgb[at + 1], picture.rgb[at + 2]) ? 1 : 0;
            }
        }
        return count;
    }
    static std::filesystem::path ArtifactPath(const std::string& name) {
        std::filesystem::create_directories(CRATEWICK_ARTIFACTS);
        return std::filesystem::path(CRATEWICK_ARTIFACTS) / name;
    }

    std::unique_ptr<GameWindow> window;
    std::unique_ptr<SceneRenderer> renderer;
    Letterbox view;
};
