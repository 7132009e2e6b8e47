#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Anchor.h"
#include "engine/Scene.h"

namespace {

// A portrait screen scaled into world units as the game's canvas is: a bar pinned to its top, a band
// under the bar, a strip pinned to its bottom, a view stretched between the band and the strip, and
// what the view holds pinned to its bottom.
class AnchorTest : public testing::Test {
protected:
    AnchorTest() {
        screen.size = {480, 854};
        screen.localScale = {0.01f, 0.01f, 1};
        bar.localPosition = {0, 387, 0};
        bar.size = {480, 80};
        band.localPosition = {0, 309, 0};
        band.size = {480, 76};
        strip.localPosition = {0, -399, 0};
        strip.size = {480, 56};
        view.localPosition = {0, -50, 0};
        view.size = {480, 642};
        content.localPosition = {0, -321, 0};
        Tie(bar, Anchor::TopOf(screen), Anchor::TopOf(screen));
        Tie(band, Anchor::BottomOf(bar), Anchor::BottomOf(bar));
        Tie(strip, Anchor::BottomOf(screen), Anchor::BottomOf(screen));
        Tie(view, Anchor::TopOf(strip), Anchor::BottomOf(band));
        Tie(content, Anchor::BottomOf(view), Anchor::BottomOf(view));
    }
    static void Tie(SceneObject& object, Anchor::Line bottom, Anchor::Line top) {
        auto& anchor = object.AddComponent<Anchor>();
        anchor.bottom = bottom;
        anchor.top = top;
    }

    Scene scene{SceneServices{}};
    SceneObject& screen = scene.CreateObject("Screen");
    // Made before the bar it hangs from: an anchor follows its lines whatever the order.
    SceneObject& band = screen.AddChild("Band");
    SceneObject& bar = screen.AddChild("Bar");
    SceneObject& view = screen.AddChild("View");
    SceneObject& content = view.AddChild("Content");
    SceneObject& strip = screen.AddChild("Strip");
};

TEST_F(AnchorTest, ATallerScreenMovesTheEdgesOutAndStretchesWhatLiesBetween) {
    Anchor::ResizeScreen(screen, 1040);
    EXPECT_FLOAT_EQ(bar.localPosition.y, 480);
    EXPECT_FLOAT_EQ(band.localPosition.y, 402);
    EXPECT_FLOAT_EQ(strip.localPosition.y, -492);
    EXPECT_FLOAT_EQ(view.localPosition.y, -50) << "both of its edges moved out as far";
    EXPECT_FLOAT_EQ(view.size.y, 828);
    EXPECT_FLOAT_EQ(content.localPosition.y, -414) << "at the view's bottom, inside the view";
    EXPECT_EQ(bar.size.y, 80);
    EXPECT_EQ(bar.localPosition.x, 0);
}

TEST_F(AnchorTest, WhatAdjustMovesCarriesWhatIsTiedToIt) {
    // A notch: the bar comes down 85 units once the screen is placed.
    Anchor::ResizeScreen(screen, 1040, [&] { bar.localPosition.y -= 85; });
    EXPECT_FLOAT_EQ(bar.localPosition.y, 395);
    EXPECT_FLOAT_EQ(band.localPosition.y, 317);
    EXPECT_FLOAT_EQ(view.size.y, 743);
    // Placed again, the bar starts from where it was built, not from where adjust left it.
    Anchor::ResizeScreen(screen, 1040, [&] { bar.localPosition.y -= 85; });
    EXPECT_FLOAT_EQ(bar.localPosition.y, 395);
    EXPECT_FLOAT_EQ(view.size.y, 743);
}

TEST_F(AnchorTest, BackAtTheBuiltHeightEverythingStandsExactlyAsBuilt) {
    Anchor::ResizeScreen(screen, 854);
    EXPECT_EQ(band.localPosition.y, 309);
    EXPECT_EQ(view.localPosition.y, -50);
    EXPECT_EQ(view.size.y, 642);
    EXPECT_EQ(content.localPosition.y, -321);
    Anchor::ResizeScreen(screen, 997);
    Anchor::ResizeScreen(screen, 854);
    EXPECT_FLOAT_EQ(view.size.y, 642);
    EXPECT_FLOAT_EQ(content.localPosition.y, -321);
    EXPECT_EQ(screen.size.x, 480);
}

TEST_F(AnchorTest, AnAnchorTiedInACircleIsRefused) {
    Tie(screen.AddChild("A"), Anchor::TopOf(view), Anchor::TopOf(view));
    view.GetComponent<Anchor>()->top = Anchor::TopOf(*screen.FindChild("A"));
    EXPECT_THROW(Anchor::ResizeScreen(screen, 900), std::logic_error);
}

}  // namespace
