/*
 * Presses and releases points in small scenes and checks which object takes them. PointerInput
 * finds the top-most object under a point that accepts input, hands it the press, and later hands
 * the release to that same handler wherever the pointer has gone. The fixture's tap area, buttons
 * and recorder write to one shared log, so a test reads the outcome as a list of strings. The
 * tests that stand outside the fixture build their own scenes to cover clipping and handlers that
 * go away between press and release.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/ClipRect.h"
#include "engine/PointerHandler.h"
#include "engine/PointerInput.h"
#include "engine/Scene.h"
#include "engine/TapArea.h"

namespace {

// Records what the pointer does to it.
class PointerRecorder : public Component, public PointerHandler {
public:
    explicit PointerRecorder(std::vector<std::string>& pointerLog) : log(pointerLog) {}
    void OnPointerDown() override { log.push_back(Object().Name() + " down"); }
    void OnPointerUp(bool releasedOver) override {
        log.push_back(Object().Name() + (releasedOver ? " up over" : " up elsewhere"));
    }

private:
    // Only a reference: the fixture owns the log and must keep it alive as long as the recorder.
    std::vector<std::string>& log;
};

// An upgrade panel with a buy button in its middle and a close button in its corner, and a pop-up
// (hidden at first) drawn over everything.
class PointerInputTest : public testing::Test {
protected:
    // Positions are centres, so Panel spans -200 to 200 both ways, Buy -50 to 50 by -25 to 25, and
    // Close 125 to 175 both ways. The points used in the tests follow from these numbers.
    PointerInputTest() {
        Place(panel, {0, 0}, {400, 400});
        Place(buyObject, {0, 0}, {100, 50});
        Place(closeObject, {150, 150}, {50, 50});
        Place(popup, {0, 0}, {200, 200});
        popup.SetActive(false);
        panelTap.onPress.push_back([this] { log.push_back("panel tapped"); });
        buy.onClick.push_back([this] { log.push_back("buy clicked"); });
        close.onClick.push_back([this] { log.push_back("close clicked"); });
        scene.Start();
    }
    // The position is relative to the parent. Panel sits at the origin unscaled, so for its
    // children local and world coordinates agree.
    static void Place(SceneObject& object, Vec2 position, Vec2 size) {
        object.localPosition = {position.x, position.y, 0};
        object.size = size;
    }
    std::string HitName(Vec2 point) const {
        const SceneObject* hit = pointer.HitTest(point);
        return hit ? hit->Name() : "nothing";
    }

    // Members are built in this order and destroyed in reverse. The log comes first because the
    // recorder keeps a reference to it, and the scene comes before the pointer and the objects
    // made from it.
    std::vector<std::string> log;
    Scene scene{SceneServices{}};
    PointerInput pointer{scene};
    SceneObject& panel = scene.CreateObject("Panel");
    TapArea& panelTap = panel.AddComponent<TapArea>();
    SceneObject& buyObject = panel.AddChild("Buy");
    Button& buy = buyObject.AddComponent<Button>();
    SceneObject& closeObject = panel.AddChild("Close");
    Button& close = closeObject.AddComponent<Button>();
    SceneObject& popup = scene.CreateObject("Popup");
    PointerRecorder& popupRecorder = popup.AddComponent<PointerRecorder>(log);
};

TEST_F(PointerInputTest, PressGoesToTheTopMostObjectThatTakesInput) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        Vec2 point;
        std::string hit;
    };
    // The edge case takes Buy's exact corner, {50, 25}, so edges count as inside. The point {-150,
    // 100} lies on Panel but on neither child. A case that switches Buy off expects the press to
    // fall to Panel behind it, not to vanish.
    const Case cases[] = {
        {"a child over its parent", [] {}, {10, 5}, "Buy"},
        {"the edge of a rectangle", [] {}, {50, 25}, "Buy"},
        {"the parent around its children", [] {}, {-150, 100}, "Panel"},
        {"outside everything", [] {}, {300, 0}, "nothing"},
        {"a later object over an earlier", [this] { popup.SetActive(true); }, {10, 5}, "Popup"},
        {"a non-interactable button lets the press through", [this] { buy.SetInteractable(false); }, {10, 5}, "Panel"},
        {"a disabled button lets the press through", [this] { buy.SetEnabled(false); }, {10, 5}, "Panel"},
        {"a hidden button lets the press through", [this] { buyObject.SetActive(false); }, {10, 5}, "Panel"},
        {"a disabled handler of any kind lets the press through",
         [this] {
             popup.SetActive(true);
             popupRecorder.SetEnabled(false);
         },
         {10, 5},
         "Buy"},
        {"a later sibling over an earlier",
         [this] {
             // Close now spans -15 to 35 by -25 to 25, so both buttons contain {10, 5}. Close was
             // added after Buy and therefore lies on top.
             Place(closeObject, {10, 0}, {50, 50});
         },
         {10, 5},
         "Close"},
        {"a mirrored button still takes the press",
         [this] {
             // A negative scale swaps left and right: the corner at -50 lands at 50. The hit test
             // must still see a rectangle with a positive width.
             buyObject.localScale = {-1, 1, 1};
         },
         {10, 5},
         "Buy"},
    };
    for (const Case& c : cases) {
        c.arrange();
        EXPECT_EQ(HitName(c.point), c.hit) << c.what;
        scene.AdvanceFrame(1.0 / 60);
        // These resets undo what the cases above change. A new case that alters anything else
        // needs its own reset here, or it leaks into the cases after it.
        popup.SetActive(false);
        popupRecorder.SetEnabled(true);
        buy.SetInteractable(true);
        buy.SetEnabled(true);
        buyObject.SetActive(true);
        buyObject.localScale = {1, 1, 1};
        Place(closeObject, {150, 150}, {50, 50});
    }
    // No frame runs between the destruction and the hit test, so the button must stop taking input
    // at once.
    scene.Destroy(buyObject);
    EXPECT_EQ(HitName({10, 5}), "Panel") << "a destroyed button no longer takes the press";
}

TEST_F(PointerInputTest, ButtonFiresOnReleaseOverItselfAndTapAreaOnPress) {
    pointer.Press({10, 5});
    EXPECT_TRUE(log.empty());
    pointer.Release({10, 5});
    EXPECT_EQ(log, std::vector<std::string>{"buy clicked"});

    log.clear();
    // The first pair presses Buy and lets go over Close, the second does the reverse. A click
    // needs both halves on one button.
    pointer.Press({10, 5});
    pointer.Release({160, 160});
    pointer.Press({160, 160});
    pointer.Release({10, 5});
    EXPECT_TRUE(log.empty()) << "a press dragged off a button, or onto it, is no click";

    pointer.Press({-150, 100});
    EXPECT_EQ(log, std::vector<std::string>{"panel tapped"});
    pointer.Release({-150, 100});
    // Taps the object directly, with no point given. The log was not cleared, so the last check
    // also shows that releasing the tap area added nothing.
    pointer.TapObject(closeObject);
    EXPECT_EQ(log, (std::vector<std::string>{"panel tapped", "close clicked"}));
}

TEST_F(PointerInputTest, ReleaseGoesToTheHandlerThatWasPressed) {
    popup.SetActive(true);
    pointer.Press({10, 5});
    // The point is outside all the objects, yet the pop-up still hears the release, told that it
    // happened elsewhere.
    pointer.Release({500, 500});
    pointer.Press({10, 5});
    pointer.Release({20, 20});
    EXPECT_EQ(log, (std::vector<std::string>{"Popup down", "Popup up elsewhere", "Popup down", "Popup up over"}));
}

TEST_F(PointerInputTest, ButtonMadeNonInteractableWhilePressedDoesNotFire) {
    pointer.Press({10, 5});
    // By the release the button is interactable again, so only a press forgotten at the moment of
    // switching off explains the missing click.
    buy.SetInteractable(false);
    buy.SetInteractable(true);
    pointer.Release({10, 5});
    EXPECT_TRUE(log.empty());
}

// A viewport with a button that reaches past its top edge: only the part inside can be pressed, and
// only while the clip is on.
TEST(PointerClip, WhatLiesBelowAClipIsPressedOnlyInsideIt) {
    // The view spans -50 to 50. The button is 40 high with its centre at y 60, so it spans 40 to
    // 80 and only the strip from 40 to 50 shows. The clip sits on the grandparent, so it must
    // reach through Content.
    Scene scene{SceneServices{}};
    PointerInput pointer{scene};
    SceneObject& view = scene.CreateObject("View");
    view.size = {100, 100};
    ClipRect& clip = view.AddComponent<ClipRect>();
    SceneObject& content = view.AddChild("Content");
    SceneObject& button = content.AddChild("Button");
    button.localPosition = {0, 60, 0};
    button.size = {40, 40};
    button.AddComponent<Button>();
    scene.Start();

    EXPECT_EQ(pointer.HitTest({0, 45}), &button);
    EXPECT_EQ(pointer.HitTest({0, 70}), nullptr) << "past the view's edge";
    // The rectangle reads left, bottom, right, top: the full width of the button, cut at the
    // view's edge of 50.
    EXPECT_EQ(ClipRect::VisibleBounds(button), (WorldRect{-20, 40, 20, 50}));
    // Moving the parent by 100 puts the button at 140 to 180, wholly past the view. The point {0,
    // 160} is then its centre, which is hit again only once the clip is off.
    content.localPosition = {0, 100, 0};
    EXPECT_TRUE(ClipRect::VisibleBounds(button).Empty()) << "scrolled out of the view";
    EXPECT_EQ(pointer.HitTest({0, 160}), nullptr);

    clip.SetEnabled(false);
    EXPECT_EQ(pointer.HitTest({0, 160}), &button) << "a clip switched off keeps nothing out";
    EXPECT_EQ(ClipRect::VisibleBounds(button), button.WorldBounds());
}

// Holds a press while the button's object, its parent or the button alone is destroyed.
TEST(PointerRelease, AfterThePressedButtonWentDoesNothing) {
    enum class Removal { Object, Parent, Component };
    for (const Removal removal : {Removal::Object, Removal::Parent, Removal::Component}) {
        Scene scene{SceneServices{}};
        PointerInput pointer{scene};
        SceneObject& panel = scene.CreateObject("Panel");
        SceneObject& object = panel.AddChild("Buy");
        object.size = {100, 100};
        Button& button = object.AddComponent<Button>();
        int clicks = 0;
        button.onClick.push_back([&] { ++clicks; });
        scene.Start();

        pointer.Press({0, 0});
        switch (removal) {
            case Removal::Object:
                scene.Destroy(object);
                break;
            case Removal::Parent:
                scene.Destroy(panel);
                break;
            case Removal::Component:
                scene.DestroyComponent(button);
                break;
        }
        // Destroyed things last until the frame ends. Running one makes sure that the release
        // finds the handler really gone and not just marked.
        scene.AdvanceFrame(1.0 / 60);
        pointer.Release({0, 0});
        EXPECT_EQ(clicks, 0);
    }
}

}  // namespace
