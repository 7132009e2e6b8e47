#include "frontend/PointerGestures.h"

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/PointerBlocker.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"

namespace {

// A screen at world scale 0.01, as the game's canvas is: a viewport 100 units tall over content 500
// tall holding a button, and a panel over the screen's right part that stops the pointer.
class Gestures : public ::testing::Test {
protected:
    Gestures() {
        SceneObject& screen = scene.CreateObject("Screen");
        screen.size = {300, 100};
        screen.localScale = {0.01f, 0.01f, 1};
        SceneObject& viewport = scene.CreateObject("View", &screen);
        viewport.size = {300, 100};
        view = &viewport.AddComponent<ScrollView>();
        SceneObject& content = scene.CreateObject("Content", &viewport);
        content.size = {300, 500};
        view->content = &content;
        SceneObject& buttonObject = scene.CreateObject("Button", &content);
        buttonObject.size = {40, 2000};  // tall enough to stay under the pointer while the content moves
        buttonObject.AddComponent<Button>().onClick.push_back([this] { ++clicks; });
        SceneObject& panel = scene.CreateObject("Panel", &screen);
        panel.localPosition = {100, 0, 0};
        panel.size = {100, 100};
        panel.AddComponent<PointerBlocker>();
        scene.Start();
    }
    // A point of the screen, in its units from its centre, as a world point.
    static Vec2 At(float x, float y) { return {x * 0.01f, y * 0.01f}; }
    float Position() const { return view->VerticalNormalizedPosition(); }

    Scene scene{SceneServices{}};
    ScrollView* view = nullptr;
    PointerGestures gestures{scene};
    int clicks = 0;
};

TEST_F(Gestures, TheContentFollowsADragOnceItIsMoreThanAWobble) {
    gestures.Press(At(0, 20));
    gestures.Move(At(0, 14));
    EXPECT_FALSE(gestures.Dragging());
    EXPECT_EQ(Position(), 0);

    gestures.Move(At(0, -20));  // 40 units down: the floors above come into view
    EXPECT_TRUE(gestures.Dragging());
    EXPECT_NEAR(Position(), 40.0f / 400, 1e-4f);
    gestures.Move(At(0, -60));
    EXPECT_NEAR(Position(), 80.0f / 400, 1e-4f);
    gestures.Move(At(0, 0));
    EXPECT_NEAR(Position(), 20.0f / 400, 1e-4f);
    gestures.Release(At(0, 0));
    EXPECT_FALSE(gestures.Dragging());
    gestures.Move(At(0, -90));
    EXPECT_NEAR(Position(), 20.0f / 400, 1e-4f);
}

TEST_F(Gestures, APressIsAClickUnlessItBecameADrag) {
    gestures.Press(At(0, 0));
    gestures.Move(At(0, -5));
    gestures.Release(At(0, -5));
    EXPECT_EQ(clicks, 1);

    gestures.Press(At(0, 0));
    gestures.Move(At(0, -40));
    gestures.Move(At(0, 0));
    gestures.Release(At(0, 0));
    EXPECT_EQ(clicks, 1) << "a drag that ends on the button is no click";
}

TEST_F(Gestures, NothingScrollsThroughAPanel) {
    gestures.Press(At(100, 20));
    gestures.Move(At(100, -40));
    gestures.Release(At(100, -40));
    EXPECT_EQ(Position(), 0);

    gestures.Wheel(At(100, 0), 3);
    EXPECT_EQ(Position(), 0);
    gestures.Wheel(At(-100, 0), 2);
    const float afterTwoNotches = Position();
    EXPECT_GT(afterTwoNotches, 0);
    gestures.Wheel(At(-100, 0), -1);
    EXPECT_NEAR(Position(), afterTwoNotches / 2, 1e-4f);
}

TEST_F(Gestures, AViewDestroyedDuringTheDragIsLetGo) {
    gestures.Press(At(-100, 0));
    scene.Destroy(view->Object());
    scene.AdvanceFrame(1.0 / 60);
    gestures.Move(At(-100, -50));
    EXPECT_FALSE(gestures.Dragging());
    gestures.Release(At(-100, -50));
}

}  // namespace
