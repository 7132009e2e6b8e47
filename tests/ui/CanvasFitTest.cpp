#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ScrollView.h"
#include "floor/CarrierFlight.h"
#include "scene/GameFixture.h"
#include "services/FixedScreen.h"
#include "ui/CanvasFit.h"

namespace {

// The canvas as built: 480 units wide, 854 high (16:9).
constexpr Vec2 built{480, 854};

// The canvas keeps its width and takes the screen's shape from 16:9 to about 2.17:1; the notch
// phones' layout comes with screens 2.1 to 2.2 times as tall as wide, whatever the canvas does.
TEST(CanvasShape, FollowsTheScreensShapeFrom16To9UpToAbout2Point17To1) {
    struct Case {
        const char* what;
        int width, height;
        float canvasHeight;
        bool notchPhone;
    };
    const Case cases[] = {
        {"the canvas's own shape", 480, 854, 854, false},
        {"a full HD phone, 16:9, at its pixels", 1080, 1920, 854, false},
        {"the window opened on a small display, rounded to whole pixels", 388, 691, 854, false},
        {"a pixel taller than that", 388, 692, 480.0f * 692 / 388, false},
        {"a tablet, 3:4: bands at the sides", 768, 1024, 854, false},
        {"a landscape window: bands at the sides", 1280, 720, 854, false},
        {"a 2:1 phone", 1080, 2160, 960, false},
        {"2.1 exactly", 480, 1008, 1008, true},
        {"a 390 x 844 phone at 3 pixels a point", 1170, 2532, 480.0f * 2532 / 1170, true},
        {"a 375 x 812 phone", 375, 812, 480.0f * 812 / 375, true},
        {"2.2 exactly: bands above and below", 480, 1056, 1040, true},
        {"a 412 x 915 phone: bands above and below", 412, 915, 1040, false},
        {"a 20:9 phone at its pixels", 1080, 2400, 1040, false},
        {"no screen yet", 0, 0, 854, false},
    };
    for (const Case& c : cases) {
        const CanvasFit::Shape shape = CanvasFit::ShapeFor(built, c.width, c.height);
        EXPECT_FLOAT_EQ(shape.height, c.canvasHeight) << c.what;
        EXPECT_EQ(shape.notchPhone, c.notchPhone) << c.what;
    }
    EXPECT_EQ(CanvasFit::ShapeFor(built, 480, 854).height, 854) << "exactly the canvas as built";
    EXPECT_EQ(CanvasFit::ShapeFor(built, 960, 1708).height, 854);
}

class CanvasFitTest : public GameFixture {
protected:
    float CanvasHeight() { return Find("Canvas").size.y; }
    static float Top(const SceneObject& object) { return object.WorldBounds().top / 0.01f; }
    static float Bottom(const SceneObject& object) { return object.WorldBounds().bottom / 0.01f; }
    // The strips one under the other from the top bar down, the building's view between them and the
    // banner's strip: nothing between them, nothing over another.
    void ExpectStripsStackedFrom(float topBarTop, float bannerTop) {
        EXPECT_NEAR(Top(Find("TopBar")), topBarTop, 0.01f);
        EXPECT_NEAR(Top(Find("BoosterBar")), Bottom(Find("TopBar")), 0.01f);
        EXPECT_NEAR(Top(Find("BoosterStrip")), Bottom(Find("TopBar")), 0.01f);
        EXPECT_NEAR(Top(Find("BuildingView")), Bottom(Find("BoosterStrip")), 0.01f);
        EXPECT_NEAR(Bottom(Find("BuildingView")), bannerTop, 0.01f);
        EXPECT_NEAR(Top(Find("BannerStrip")), bannerTop, 0.01f);
        EXPECT_NEAR(Bottom(Find("BannerStrip")), -CanvasHeight() / 2, 0.01f);
    }

    FixedScreen screen{480, 854};
};

// A 390 x 844 phone (3 pixels a point) with its notch above and its home bar below: the canvas fills
// the screen, the top elements stand at (0, -125) and the banner's panel is 480 x 125, and the safe
// area's offset does not come on top of that.
TEST_F(CanvasFitTest, OnANotchPhoneTheTopElementsComeDownAndTheBannerPanelGrowsOnce) {
    screen = FixedScreen(1170, 2532);
    screen.SetSafeArea({0, 102, 1170, 2532 - 141 - 102});
    device.screen = &screen;
    StartGame();
    const float height = 480.0f * 2532 / 1170;
    EXPECT_FLOAT_EQ(CanvasHeight(), height);
    const SceneObject& bar = Find("TopBar");
    EXPECT_EQ(bar.localPosition.x, 0);
    EXPECT_FLOAT_EQ(bar.localPosition.y, height / 2 - 125);
    EXPECT_EQ(Find("BannerStrip").size, (Vec2{480, 125}));
    ExpectStripsStackedFrom(height / 2 - 85, -height / 2 + 125);
    EXPECT_GT((height / 2 - Top(bar)) * 1170 / 480, 141) << "the top bar starts below the notch";
    EXPECT_FLOAT_EQ(Find("BuildingView").size.y, 642 + (height - 854) - 85 - 69);
}

// A 20:9 phone is longer than the canvas goes: bands above and below, 30 pixels each. Its notch
// reaches 90 pixels further, into the canvas, and there the safe area brings the top bar and what
// hangs from it down; the banner's strip keeps its height.
TEST_F(CanvasFitTest, ElsewhereTheSafeAreaBringsTheTopElementsDownBelowTheNotch) {
    screen = FixedScreen(1080, 2400);
    screen.SetSafeArea({0, 48, 1080, 2232});  // 120 pixels of notch at the top, 48 of gesture bar below
    device.screen = &screen;
    StartGame();
    EXPECT_EQ(CanvasHeight(), 1040);
    const float pixelsPerUnit = 1080.0f / 480;
    ExpectStripsStackedFrom(520 - 90 / pixelsPerUnit, -520 + 56);
    EXPECT_EQ(Find("BannerStrip").size, (Vec2{480, 56}));
    EXPECT_FLOAT_EQ(Find("BuildingView").size.y, 642 + (1040 - 854) - 40);
}

// A window made taller: at its next frame the canvas has its new height, the building's view and the
// carriers' flight area with it, and the building stands on the view's bottom as before. Back at its
// first shape, everything stands where it stood.
TEST_F(CanvasFitTest, AResizedScreenIsFittedAtTheNextFrameAndBackAgain) {
    device.screen = &screen;
    StartGame();
    RunFrames(1);
    std::vector<SceneObject*> objects;
    Find("Canvas").CollectDescendants(objects);
    std::map<const SceneObject*, std::pair<Vec3, Vec2>> before;
    for (const SceneObject* object : objects) {
        before[object] = {object->localPosition, object->size};
    }
    ScrollView& view = *Find("BuildingView").GetComponent<ScrollView>();
    const float bayBottom = Bottom(Find("LoadingBay")) - Bottom(Find("BuildingView"));

    screen.SetSize(480, 1000);
    RunFrames(1);
    EXPECT_EQ(CanvasHeight(), 1000);
    EXPECT_FLOAT_EQ(Find("BuildingView").size.y, 642 + 146);
    EXPECT_FLOAT_EQ(Bottom(Find("LoadingBay")) - Bottom(Find("BuildingView")), bayBottom);
    EXPECT_EQ(view.VerticalNormalizedPosition(), 0);
    for (const char* carrier : {"Drone", "WingedBox"}) {
        const Vec2 area = Find(carrier).GetComponent<CarrierFlight>()->flightArea;
        EXPECT_FLOAT_EQ(area.x, 480 / 2.1f) << carrier;
        EXPECT_FLOAT_EQ(area.y, 1000 / 2.1f - 75) << carrier;
    }

    screen.SetSize(480, 854);
    RunFrames(1);
    EXPECT_EQ(CanvasHeight(), 854);
    for (const SceneObject* object : objects) {
        const auto& [position, size] = before.at(object);
        if (object->Name() == "Content") {
            continue;  // the building's, placed by its scroll
        }
        EXPECT_NEAR(object->localPosition.y, position.y, 1e-3f) << object->Name();
        EXPECT_NEAR(object->size.y, size.y, 1e-3f) << object->Name();
    }
}

}  // namespace
