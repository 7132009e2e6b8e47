#include "frontend/SpriteArt.h"

#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frontend/GameWindow.h"
#include "frontend/Painter.h"
#include "frontend/ProductArt.h"
#include "frontend/SpriteCache.h"
#include "frontend/SpriteCacheFixture.h"
#include "platform/CallbackQueue.h"
#include "platform/GameSettings.h"
#include "scene/GameFixture.h"
#include "services/HouseAdScreen.h"
#include "services/LocalAdService.h"

namespace {

// A picture drawn from its recipe into memory, as the sprite cache draws it.
struct Drawn {
    bool known = false;
    std::vector<std::uint32_t> pixels;  // cairo's premultiplied ARGB
};

Drawn DrawPicture(std::string_view name, int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    Painter painter(cairo, width, height);
    Drawn drawn;
    drawn.known = SpriteArt::Draw(painter, name);
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    drawn.pixels.resize(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        std::memcpy(&drawn.pixels[static_cast<std::size_t>(y * width)], data + y * stride,
                    static_cast<std::size_t>(width) * 4);
    }
    cairo_surface_destroy(surface);
    return drawn;
}

int CoveredPixels(const Drawn& drawn) {
    int covered = 0;
    for (std::uint32_t pixel : drawn.pixels) {
        covered += (pixel >> 24) > 128 ? 1 : 0;
    }
    return covered;
}

class SceneSprites : public GameFixture {};

// Every picture the game's scene names has a drawing that covers a good part of its area, in every
// look a button can take: a picture added to the scene without art fails here, not on screen.
TEST_F(SceneSprites, EveryPictureTheSceneNamesIsDrawn) {
    StartGame();
    std::set<std::string> names;
    for (const auto& sprite : GetScene().Sprites().All()) {
        names.insert(sprite->name);
    }
    ASSERT_GT(names.size(), 60u);
    // Some pictures are mostly light or shade (a glow, a shine, a shade): they need only be drawn.
    const std::set<std::string> faint{"Glow",   "ButtonShine", "LevelLockShade", "PanelShade",  "RowBack",
                                      "Pocket", "ShadowBelow", "ShadowAbove",    "BoosterTrays"};
    for (const std::string& name : names) {
        const Drawn drawn = DrawPicture(name, 64, 64);
        EXPECT_TRUE(drawn.known) << name;
        if (!faint.contains(name)) {
            EXPECT_GT(CoveredPixels(drawn), 64 * 64 / 8) << name;
        }
    }
}

// The house ads' pictures, in their three sizes for every ad, and the rest of the ad screen.
TEST(SpriteArt, EveryPictureOfTheHouseAdsIsDrawn) {
    CallbackQueue callbacks;
    const GameSettings settings;
    LocalAdService houseAds(callbacks, settings, std::nullopt, 1);
    Scene scene{SceneServices{}};
    SceneObject& screen = scene.CreateObject("Screen");
    houseAds.ShowOn(scene, screen, {});
    std::set<std::string> names;
    for (const auto& sprite : scene.Sprites().All()) {
        names.insert(sprite->name);
    }
    for (int ad = 0; ad < HouseAdScreen::CreativeCount(); ++ad) {
        for (const char* size : {"HouseAd#", "HouseBanner#", "HouseMRec#"}) {
            names.insert(size + HouseAdScreen::Creative(ad).name);
        }
    }
    const std::set<std::string> faint{"AdShade", "AdProgressBack", "AdCountdownRing"};
    for (const std::string& name : names) {
        const Drawn drawn = DrawPicture(name, 64, 64);
        EXPECT_TRUE(drawn.known) << name;
        if (!faint.contains(name)) {
            EXPECT_GT(CoveredPixels(drawn), 64 * 64 / 8) << name;
        }
    }
    EXPECT_FALSE(DrawPicture("HouseAd#NoSuchGame", 64, 64).known);
}

TEST(SpriteArt, TheFortyProductsAreEachTheirOwnPicture) {
    ASSERT_EQ(ProductArt::Count(), 40);
    std::vector<Drawn> products;
    for (int p = 0; p < ProductArt::Count(); ++p) {
        products.push_back(DrawPicture(std::to_string(p), 48, 48));
        ASSERT_TRUE(products.back().known) << p;
        EXPECT_GT(CoveredPixels(products.back()), 48 * 48 / 6) << p;
    }
    // Two pictures differ where a good share of their pixels differ clearly.
    for (std::size_t a = 0; a < products.size(); ++a) {
        for (std::size_t b = a + 1; b < products.size(); ++b) {
            int differing = 0;
            for (std::size_t i = 0; i < products[a].pixels.size(); ++i) {
                const std::uint32_t x = products[a].pixels[i];
                const std::uint32_t y = products[b].pixels[i];
                int distance = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    distance += std::abs(static_cast<int>((x >> shift) & 0xFF) - static_cast<int>((y >> shift) & 0xFF));
                }
                differing += distance > 120 ? 1 : 0;
            }
            EXPECT_GT(differing, 48 * 48 / 8) << "products " << a << " and " << b << " look alike";
        }
    }
}

TEST(SpriteArt, NamesWithoutARecipeAreUnknown) {
    for (const char* name : {"", "NoSuchPicture", "40", "-1", "Wall9", "Worker6", "07x"}) {
        EXPECT_FALSE(DrawPicture(name, 16, 16).known) << name;
    }
}

TEST(SpriteArt, EveryMovingPartIsDrawn) {
    for (const char* name : {"Truck", "Manager", "Packer", "Conveyor"}) {
        const SpriteRig* rig = SpriteArt::RigOf(name);
        ASSERT_NE(rig, nullptr) << name;
        EXPECT_TRUE(DrawPicture(rig->body, 64, 64).known) << rig->body;
        for (const RigPart& part : rig->parts) {
            EXPECT_TRUE(DrawPicture(part.sprite, 32, 32).known) << part.sprite;
            EXPECT_GT(part.width, 0);
            EXPECT_LE(part.centreX + part.width / 2, 1.01f) << part.sprite << " reaches past its picture";
        }
    }
    EXPECT_EQ(SpriteArt::RigOf("Coin"), nullptr);
}

class SpriteCacheDrawing : public SpriteCacheFixture {
protected:
    // The picture blended over a plain colour, read back.
    GameWindow::Frame Over(const SpriteCache::Picture& picture, Uint8 shade) {
        SDL_Renderer* renderer = window->Renderer();
        SDL_SetRenderDrawColor(renderer, shade, shade, shade, 255);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
        const SDL_Rect whole{0, 0, picture.width, picture.height};
        SDL_RenderCopy(renderer, picture.texture, &whole, &whole);
        return window->ReadFrame();
    }
};

// A picture's opaque inside is what hides the pictures under it: every pixel of it comes out the same
// over black as over white, and it is as large as its recipe's fully covering pixels let it be.
TEST_F(SpriteCacheDrawing, APicturesOpaqueInsideCoversFullyAndIsAsLargeAsItCanBe) {
    struct Case {
        const char* name;
        int width;
        int height;
        Color tint;
        bool covers;  // has an opaque inside at all
    };
    for (const Case& c :
         {Case{"BoxLift", 42, 31, Colors::White, true}, Case{"LiftShaft", 50, 200, Colors::White, true},
          Case{"PanelCard", 300, 420, Colors::White, true}, Case{"Wall0", 320, 120, Colors::White, true},
          Case{"BoxLift", 42, 31, {1, 1, 1, 0.5f}, false}, Case{"PanelShade", 80, 80, Colors::White, false}}) {
        const SpriteCache::Picture& picture = sprites->Get(c.name, c.width, c.height, c.tint);
        const GameWindow::Frame black = Over(picture, 0);
        const GameWindow::Frame white = Over(picture, 255);
        const auto opaque = [&](int x, int y) {
            const std::size_t at =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(black.width) + static_cast<std::size_t>(x)) * 3;
            return black.rgb[at] == white.rgb[at] && black.rgb[at + 1] == white.rgb[at + 1] &&
                   black.rgb[at + 2] == white.rgb[at + 2];
        };
        const auto allOpaque = [&](const SDL_Rect& area) {
            for (int y = area.y; y < area.y + area.h; ++y) {
                for (int x = area.x; x < area.x + area.w; ++x) {
                    if (!opaque(x, y)) {
                        return false;
                    }
                }
            }
            return true;
        };
        const SDL_Rect inside = picture.opaqueInside;
        const std::string which = std::string(c.name) + (c.covers ? "" : " faded");
        EXPECT_EQ(inside.w * inside.h > 0, c.covers) << which;
        if (inside.w * inside.h <= 0) {
            continue;
        }
        EXPECT_TRUE(allOpaque(inside)) << which;
        // Grown by a row or column on any side, it would take in a pixel that does not cover fully.
        const Drawn drawn = DrawPicture(c.name, c.width, c.height);
        const auto coversFully = [&](const SDL_Rect& area) {
            for (int y = area.y; y < area.y + area.h; ++y) {
                for (int x = area.x; x < area.x + area.w; ++x) {
                    if (drawn.pixels[static_cast<std::size_t>(y * c.width + x)] >> 24 != 255) {
                        return false;
                    }
                }
            }
            return true;
        };
        const SDL_Rect grown[] = {{inside.x - 1, inside.y, 1, inside.h},
                                  {inside.x + inside.w, inside.y, 1, inside.h},
                                  {inside.x, inside.y - 1, inside.w, 1},
                                  {inside.x, inside.y + inside.h, inside.w, 1}};
        for (const SDL_Rect& side : grown) {
            const bool inPicture =
                side.x >= 0 && side.y >= 0 && side.x + side.w <= picture.width && side.y + side.h <= picture.height;
            EXPECT_TRUE(!inPicture || !coversFully(side))
                << which << ": the side at " << side.x << "," << side.y << " covers fully too";
        }
    }
}

}  // namespace
