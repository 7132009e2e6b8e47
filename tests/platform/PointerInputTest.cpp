/*
 * Checks how presses and releases find their way to the objects of a scene. PointerInput picks the
 * top-most object under a point that has a working handler; that handler keeps the press until the
 * release, wherever the pointer has gone by then. The fixture's handlers write into one shared
 * log, so the tests compare both what fired and in which order. The last test removes the pressed
 * button in several ways between press and release.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/PointerHandler.h"
#include "platform/PointerInput.h"
#include "platform/Scene.h"
#include "platform/TapArea.h"

namespace {

// Records what the pointer does to it.
class PointerRecorder : public Component, public PointerHandler {
public:
    // Keeps a reference, so the vector has to outlive the recorder. The fixture declares its log
    // before the scene for that reason.
    explicit PointerRecorder(std::vector<std::string>& pointerLog) : log(pointerLog) {}
    void OnPointerDown() override { log.push_back(Object().Name() + " down"); }
    void OnPointerUp(bool releasedOver) override {
        log.push_back(Object().Name() + (releasedOver ? " up over" : " up elsewhere"));
    }

private:
    std::vector<std::string>& log;
};

// An upgrade panel with a buy button in its middle and a close button in its corner, and a pop-up
// (hidden at first) drawn over everything.
class PointerInputTest : public testing::Test {
protected:
    PointerInputTest() {
        // Positions are centres relative to the parent. Buy therefore spans -50 to 50 by -25 to
        // 25, Close 125 to 175 both ways, the panel -200 to 200 and the pop-up -100 to 100.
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
    static void Place(SceneObject& object, Vec2 position, Vec2 size) {
        object.localPosition = {position.x, position.y, 0};
        object.size = size;
    }
    std::string HitName(Vec2 point) const {
        const SceneObject* hit = pointer.HitTest(point);
        return hit ? hit->Name() : "nothing";
    }

    std::vector<std::string> log;
    // The order of these members matters: scene and pointer must exist before the objects, and
    // objects made later lie on top. Popup covers Panel, and Close would cover Buy where they
    // overlap.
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
             // Close now spans -15 to 35 by -25 to 25, so both buttons hold the point (10, 5) and
             // the later one wins.
             Place(closeObject, {10, 0}, {50, 50});
         },
         {10, 5},
         "Close"},
        {"a mirrored button still takes the press",
         [this] {
             // The negative scale swaps the left and right edges of the rectangle; a test that
             // took the edges in their unmirrored order would find nothing between them.
             buyObject.localScale = {-1, 1, 1};
         },
         {10, 5},
         "Buy"},
    };
    for (const Case& c : cases) {
        c.arrange();
        // Asked before a frame runs, so whatever the case has switched must count at once.
        EXPECT_EQ(HitName(c.point), c.hit) << c.what;
        scene.AdvanceFrame(1.0 / 60);
        // Puts back whatever any of the cases changes, so that each starts from the same scene. A
        // new case that touches something else needs its own line here.
        popup.SetActive(false);
        popupRecorder.SetEnabled(true);
        buy.SetInteractable(true);
        buy.SetEnabled(true);
        buyObject.SetActive(true);
        buyObject.localScale = {1, 1, 1};
        Place(closeObject, {150, 150}, {50, 50});
    }
    // Comes last because it cannot be undone. No frame follows, so the button must be out of reach
    // as soon as Destroy returns.
    scene.Destroy(buyObject);
    EXPECT_EQ(HitName({10, 5}), "Panel") << "a destroyed button no longer takes the press";
}

TEST_F(PointerInputTest, ButtonFiresOnReleaseOverItselfAndTapAreaOnPress) {
    pointer.Press({10, 5});
    EXPECT_TRUE(log.empty());
    pointer.Release({10, 5});
    EXPECT_EQ(log, std::vector<std::string>{"buy clicked"});

    log.clear();
    pointer.Press({10, 5});
    // (160, 160) lies on Close. The first pair goes from Buy to Close and the second from Close to
    // Buy, so each button sees one half of a click.
    pointer.Release({160, 160});
    pointer.Press({160, 160});
    pointer.Release({10, 5});
    EXPECT_TRUE(log.empty()) << "a press dragged off a button, or onto it, is no click";

    pointer.Press({-150, 100});
    EXPECT_EQ(log, std::vector<std::string>{"panel tapped"});
    // The release adds nothing to the log: a tap area has already fired on the press.
    pointer.Release({-150, 100});
    pointer.TapObject(closeObject);
    EXPECT_EQ(log, (std::vector<std::string>{"panel tapped", "close clicked"}));
}

TEST_F(PointerInputTest, ReleaseGoesToTheHandlerThatWasPressed) {
    popup.SetActive(true);
    pointer.Press({10, 5});
    // The point is outside the pop-up, yet the pop-up still gets the release, told that it did not
    // end over it. (20, 20) in the second round is a different point but still inside.
    pointer.Release({500, 500});
    pointer.Press({10, 5});
    pointer.Release({20, 20});
    EXPECT_EQ(log, (std::vector<std::string>{"Popup down", "Popup up elsewhere", "Popup down", "Popup up over"}));
}

TEST_F(PointerInputTest, ButtonMadeNonInteractableWhilePressedDoesNotFire) {
    pointer.Press({10, 5});
    // Interactable again by the time of the release, the button must still stay silent: switching
    // it off drops the press for good.
    buy.SetInteractable(false);
    buy.SetInteractable(true);
    pointer.Release({10, 5});
    EXPECT_TRUE(log.empty());
}

TEST(PointerRelease, AfterThePressedButtonWentDoesNothing) {
    enum class Removal { Object, Parent, Component };
    // Each removal gets a scene of its own, since a removed object cannot be put back for the next
    // round.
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
            // The button goes along with its parent here, without being named itself.
            case Removal::Parent:
                scene.Destroy(panel);
                break;
            // The object stays under the pointer and only its button goes, so finding the object
            // again at the release is not enough to make a click.
            case Removal::Component:
                scene.DestroyComponent(button);
                break;
        }
        // A frame passes before the release, so the pointer meets a scene that has moved on since
        // the removal and must not call the handler it had pressed.
        scene.AdvanceFrame(1.0 / 60);
        pointer.Release({0, 0});
        EXPECT_EQ(clicks, 0);
    }
}

}  // namespace
