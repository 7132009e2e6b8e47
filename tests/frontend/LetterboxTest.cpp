/*
 * Checks how a world rectangle of fixed shape is fitted into outputs of other shapes, and that
 * points convert between world units and pixels. The parameterised test compares scale, origin and
 * two opposite corners with values worked out by hand; the last test uses a centre away from the
 * world's origin and goes there and back.
 */
#include "frontend/Letterbox.h"

#include <gtest/gtest.h>

namespace {

// A portrait screen 4.8 × 8.54 world units wide and tall, centred on the origin.
constexpr Vec2 screenCentre{0, 0};
// At 480 by 854 pixels this gives 100 pixels per unit both ways, so that window has no bands.
constexpr Vec2 screenSize{4.8f, 8.54f};

struct LetterboxCase {
    const char* name;
    Vec2 output;
    Vec2 expectedOrigin;  // where the screen's top-left corner lands
    float expectedScale;  // pixels per world unit
};

class LetterboxFit : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxFit, KeepsTheScreenShapeAndCentresIt) {
    const LetterboxCase& c = GetParam();
    const Letterbox box(screenCentre, screenSize, c.output);
    EXPECT_NEAR(box.Scale(), c.expectedScale, 1e-3f);
    EXPECT_NEAR(box.ViewOrigin().x, c.expectedOrigin.x, 0.01f);
    EXPECT_NEAR(box.ViewOrigin().y, c.expectedOrigin.y, 0.01f);
    // The corners are half the size from the centre: 2.4 across and 4.27 up or down.
    const Vec2 topLeft = box.WorldToPixel({-2.4f, 4.27f});
    const Vec2 bottomRight = box.WorldToPixel({2.4f, -4.27f});
    EXPECT_NEAR(topLeft.x, c.expectedOrigin.x, 0.01f);
    EXPECT_NEAR(topLeft.y, c.expectedOrigin.y, 0.01f);
    // The far corner must leave the same margin as the near one. At 1920 by 1080 the scale is
    // about 126.46 and the picture about 607 wide, so it runs from about 656.5 to 1263.5.
    EXPECT_NEAR(bottomRight.x, c.output.x - c.expectedOrigin.x, 0.05f);
    EXPECT_NEAR(bottomRight.y, c.output.y - c.expectedOrigin.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxFit,
    ::testing::Values(
        LetterboxCase{"exact", {480, 854}, {0, 0}, 100},
        LetterboxCase{"wide: bands left and right", {1920, 1080}, {(1920 - 4.8f * 1080 / 8.54f) / 2, 0}, 1080 / 8.54f},
        LetterboxCase{"tall: bands above and below", {480, 1200}, {0, (1200 - 854) / 2.0f}, 100},
        LetterboxCase{"high density, twice the pixels", {960, 1708}, {0, 0}, 200}),
    [](const auto& param) {
        std::string name = param.param.name;
        for (char& c : name) {
            // GoogleTest allows only letters, digits and underscores here, so names must still
            // differ after the change. The cast matters because isalnum is undefined for negative
            // values.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(Letterbox, WindowPointsAndWorldPointsMapBothWays) {
    // The height limits the fit here: 700 / 8.54 is about 82 pixels per unit, against about 208
    // for the width.
    const Letterbox box({1.5f, -3}, screenSize, {1000, 700});
    for (const Vec2 world : {Vec2{1.5f, -3}, Vec2{-0.5f, 0.8f}, Vec2{3.2f, -7}}) {
        const Vec2 back = box.PixelToWorld(box.WorldToPixel(world));
        EXPECT_NEAR(back.x, world.x, 1e-4f);
        EXPECT_NEAR(back.y, world.y, 1e-4f);
    }
    // The screen's centre is the window's centre; up in the world is up on the screen.
    const Vec2 centre = box.WorldToPixel({1.5f, -3});
    EXPECT_NEAR(centre.x, 500, 0.01f);
    EXPECT_NEAR(centre.y, 350, 0.01f);
    EXPECT_LT(box.WorldToPixel({1.5f, -2}).y, centre.y);
}

}  // namespace
