#include "frontend/SpriteArt.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "frontend/Painter.h"
#include "frontend/ProductArt.h"
#include "platform/CallbackQueue.h"
#include "platform/GameSettings.h"
#include "platform/HouseAdScreen.h"
#include "platform/LocalAdService.h"
#include "scene/GameFixture.h"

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

}  // namespace
