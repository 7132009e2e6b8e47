#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "frontend/GameWindow.h"
#include "frontend/OffscreenWindow.h"
#include "frontend/SpriteCache.h"

// A picture cache on an offscreen window drawn by the software renderer, without a game.
class SpriteCacheFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { OffscreenWindow::ChooseDrivers(); }
    void SetUp() override {
        GameWindow::Opened opened = OffscreenWindow::Open();
        ASSERT_TRUE(opened.window) << opened.error;
        window = std::move(opened.window);
        sprites = std::make_unique<SpriteCache>(window->Renderer());
    }
    void TearDown() override {
        sprites.reset();
        window.reset();
    }

    std::unique_ptr<GameWindow> window;
    std::unique_ptr<SpriteCache> sprites;
};
