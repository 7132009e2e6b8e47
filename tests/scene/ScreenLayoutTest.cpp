#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Animator.h"
#include "engine/ClipRect.h"
#include "engine/Image.h"
#include "floor/BoxBehavior.h"
#include "floor/CarrierFlight.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "scene/BuildingScreenFixture.h"
#include "scene/PressableOverlaps.h"
#include "ui/LiftTapFeedback.h"

using namespace GameLayout;

namespace {

class ScreenLayout : public BuildingScreenFixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { PlayOnScreenOfHeight(GetParam()); }
    // The building's view, between the strips, in canvas units from the canvas's centre.
    float ViewTop() { return Find("BuildingView").WorldBounds().top / worldUnitsPerCanvasUnit; }
    float ViewBottom() { return Find("BuildingView").WorldBounds().bottom / worldUnitsPerCanvasUnit; }
    float CanvasHeight() { return Find("Canvas").size.y; }
    bool InBuilding(const SceneObject* object) {
        const SceneObject& view = Find("BuildingView");
        for (; object; object = object->Parent()) {
            if (object == &view) {
                return true;
            }
        }
        return false;
    }
};

// The strips over and under the building (top bar, booster bar, banner) never pass a press to the
// building, wherever it is scrolled; right inside the view's edges the building takes presses.
TEST_P(ScreenLayout, NothingOfTheBuildingIsPressedUnderTheStrips) {
    StartBuilding(20);
    const float lift = Find("Floor0").FindChild("LiftShaft")->WorldPosition().x;
    const float viewTop = ViewTop();
    const float viewBottom = ViewBottom();
    const float notchShare = GetParam() >= 1008 ? 85 + 69 : 0;
    EXPECT_FLOAT_EQ(viewTop - viewBottom, 642 + (CanvasHeight() - canvasHeight) - notchShare)
        << "the extra height goes to the view but for the notch phones' share";
    for (const float position : {0.0f, 0.5f, 1.0f}) {
        View().SetVerticalNormalizedPosition(position);
        for (float y = viewTop + 1; y < CanvasHeight() / 2; y += 5) {
            for (float x = -canvasWidth / 2; x <= canvasWidth / 2; x += 5) {
                ASSERT_FALSE(InBuilding(pointer->HitTest({World(x), World(y)})))
                    << "at " << x << "," << y << " scrolled to " << position;
            }
        }
        for (float y = -CanvasHeight() / 2; y < viewBottom - 1; y += 5) {
            for (float x = -canvasWidth / 2; x <= canvasWidth / 2; x += 5) {
                ASSERT_FALSE(InBuilding(pointer->HitTest({World(x), World(y)})))
                    << "at " << x << "," << y << " scrolled to " << position;
            }
        }
        // The lift runs the building's height: away from the building's two ends it reaches the view's edges.
        if (position < 1) {
            EXPECT_TRUE(InBuilding(pointer->HitTest({lift, World(viewTop - 1)}))) << position;
        }
        if (position > 0) {
            EXPECT_TRUE(InBuilding(pointer->HitTest({lift, World(viewBottom + 1)}))) << position;
        }
    }
}

// Scrolled to the bottom the whole loading bay shows; to the top, the whole highest floor, with a
// little sky over it and not a view of sky alone. A building shorter than a tall view stands on its
// bottom, the sky over it.
TEST_P(ScreenLayout, TheScrollLimitsShowTheWholeLoadingBayAndTheTopFloor) {
    for (const int openFloors : {1, 4, 20}) {
        StartBuilding(openFloors);
        const WorldRect view = Find("BuildingView").WorldBounds();
        View().SetVerticalNormalizedPosition(0);
        const WorldRect bay = Find("LoadingBay").WorldBounds();
        EXPECT_EQ(ClipRect::VisibleBounds(Find("LoadingBay")), bay) << openFloors << " floors";
        EXPECT_NEAR(bay.bottom, view.bottom, World(1)) << openFloors << " floors";
        View().SetVerticalNormalizedPosition(1);
        const WorldRect top = TopFloor().WorldBounds();
        EXPECT_EQ(ClipRect::VisibleBounds(TopFloor()), top) << openFloors << " floors";
        if (View().ScrollRange() > 0) {
            EXPECT_LT(view.top - top.top, World(floorHeight / 2)) << openFloors << " floors";
        } else {
            EXPECT_NEAR(bay.bottom, view.bottom, World(1)) << openFloors << " floors";
        }
    }
}

// The carriers fly over the building's view, past its edges (under the bars and the banner) by a few
// units at most, and appear inside it: a taller view gives them more room, the notch's share none.
TEST_P(ScreenLayout, TheCarriersFlyOverTheViewWhateverItsHeight) {
    StartBuilding(1);
    const float viewMiddle = (ViewTop() + ViewBottom()) / 2;
    const float viewHalf = (ViewTop() - ViewBottom()) / 2;
    EXPECT_NEAR(Find("Carriers").WorldPosition().y / worldUnitsPerCanvasUnit, viewMiddle, 0.01f);
    for (const char* carrier : {"Drone", "WingedBox"}) {
        const Vec2 area = Find(carrier).GetComponent<CarrierFlight>()->flightArea;
        EXPECT_FLOAT_EQ(area.x, canvasWidth / 2.1f) << carrier;
        EXPECT_GE(area.y, viewHalf) << carrier << " reaches the view's edges";
        EXPECT_LE(area.y, viewHalf + 12) << carrier << " flies under the bars";
        // It appears this far above or below the view's middle.
        EXPECT_LE(area.y - 75 + Find(carrier).size.y / 2, viewHalf) << carrier << " appears whole in the view";
    }
}

// A floor's machine, packer and worker stand clear of the scroll arrows' gutter along the right
// edge: the arrows would hide them.
TEST_P(ScreenLayout, EachFloorsPeopleAndMachinesStandClearOfTheScrollArrows) {
    StartBuilding(3);
    const WorldRect arrows = Find("ScrollArrows").WorldBounds();
    for (int floor = 0; floor < 3; ++floor) {
        const SceneObject& floorObject = Find("Floor" + std::to_string(floor));
        for (const char* part : {"Machine", "Packer", "Worker"}) {
            const SceneObject& shown = *floorObject.FindChild(part);
            EXPECT_LE(shown.WorldBounds().right, arrows.left) << PathOf(shown);
        }
    }
}

// The lift stands in full view, wide enough for a finger, with its boxes inside it; a tap on it
// speeds them up and shows: the whole shaft lights up with a click, the boxes stretch with their
// speed, and the light fades again.
TEST_P(ScreenLayout, TheLiftIsInFullViewAndATapOnItShows) {
    StartGameWithFirstFloor();
    SceneObject& lift = *GameManager::GM->liftForAllBoxes;
    ASSERT_TRUE(RunUntil([&] { return lift.ChildCount() > 0; }, 10));
    std::vector<SceneObject*> shafts;
    std::vector<SceneObject*> everything;
    Find("BuildingView").CollectDescendants(everything);
    for (SceneObject* object : everything) {
        if (object->Name() == "LiftShaft" && object->ActiveInHierarchy()) {
            shafts.push_back(object);
        }
    }
    ASSERT_GE(shafts.size(), 2u);
    const WorldRect screen = Find("Canvas").WorldBounds();
    for (const SceneObject* shaft : shafts) {
        const WorldRect shown = ClipRect::VisibleBounds(*shaft).Intersect(screen);
        EXPECT_EQ(shown.Width(), shaft->WorldBounds().Width()) << PathOf(*shaft) << " is cut";
        EXPECT_GE(shown.Width(), World(44)) << PathOf(*shaft);
        for (const auto& box : lift.Children()) {
            const WorldRect boxBounds = box->WorldBounds();
            EXPECT_GE(boxBounds.left, shown.left);
            EXPECT_LE(boxBounds.right, shown.right);
        }
    }

    const int clicks = audio.CountOf("ButtonClick");
    Tap("LiftShaft");
    const auto lights = [&] {
        float least = 1;
        float most = 0;
        for (const SceneObject* shaft : shafts) {
            const float alpha = shaft->FindChild("Light")->GetComponent<Image>()->color.a;
            least = std::min(least, alpha);
            most = std::max(most, alpha);
        }
        return std::pair{least, most};
    };
    EXPECT_EQ(lights().first, 1) << "the whole shaft lights up";
    EXPECT_EQ(audio.CountOf("ButtonClick"), clicks + 1);
    for (const auto& box : lift.Children()) {
        EXPECT_EQ(box->GetComponent<BoxBehavior>()->boxSpeedMove, 3);
        EXPECT_EQ(box->GetComponent<Animator>()->CurrentState(), "Rush");
    }
    RunSeconds(0.3);
    EXPECT_GT(lights().first, 0);
    EXPECT_LT(lights().second, 1) << "fading";
    RunSeconds(0.5);
    EXPECT_EQ(lights().second, 0);
    EXPECT_FALSE(Find("LoadingBay").FindChild("LiftShaft")->GetComponent<LiftTapFeedback>()->Enabled())
        << "nothing runs once the light is out";
}

// The delivery's upgrade panel has one row where a floor's has two, and no room left for a second:
// below its row it is laid out as a floor's is below its last.
TEST_P(ScreenLayout, TheDeliveryPanelKeepsNoRoomForASecondRow) {
    StartBuilding(1);
    struct Gaps {
        float rowToMultipliers;
        float buyButtonToFoot;
        float titleToTop;
    };
    const auto gapsOf = [&](const char* panel, const char* lastRow) {
        const WorldRect card = FindIn(panel, "Card").WorldBounds();
        return Gaps{FindIn(panel, lastRow).WorldBounds().bottom - FindIn(panel, "1").WorldBounds().top,
                    FindIn(panel, "BuyButton").WorldBounds().bottom - card.bottom,
                    card.top - FindIn(panel, "Title").WorldBounds().top};
    };
    Tap("FLOOR0");
    ASSERT_TRUE(Find("PanelUpdateFloor").ActiveSelf());
    const Gaps floor = gapsOf("PanelUpdateFloor", "Row1");
    TapIn("PanelUpdateFloor", "Close");
    RunSeconds(0.5);
    Tap("DELIVERY");
    ASSERT_TRUE(Find("PanelUpdateDelivery").ActiveSelf());
    EXPECT_FALSE(FindIn("PanelUpdateDelivery", "Card").FindChild("Row1")) << "one row";
    const Gaps delivery = gapsOf("PanelUpdateDelivery", "Row0");
    EXPECT_NEAR(delivery.rowToMultipliers, floor.rowToMultipliers, World(0.5f));
    EXPECT_NEAR(delivery.buyButtonToFoot, floor.buyButtonToFoot, World(0.5f));
    EXPECT_NEAR(delivery.titleToTop, floor.titleToTop, World(0.5f));
}

// Each tutorial hint points at what the player should press, its fingertip just under it, and hides
// nothing that can be pressed just then, neither that nor the next thing to press.
TEST_P(ScreenLayout, EachTutorialHintPointsAtItsTargetAndHidesNothingToPress) {
    // readAt: the building is as it stands when the hint comes, and the bubble hides none of its texts
    // either (a building scrolled away slides its texts under the bubble).
    const auto expectPlaced = [&](const char* hintName, const SceneObject& target, bool readAt = true) {
        SceneObject& hint = Find(hintName);
        ASSERT_TRUE(hint.ActiveInHierarchy()) << hintName;
        const WorldRect bubble = FindIn(hintName, "Bubble").WorldBounds();
        for (const PressableArea& hidden : PressablesUnder(GetScene(), bubble)) {
            ADD_FAILURE() << hintName << "'s bubble hides " << hidden.path;
        }
        if (readAt) {
            for (const std::string& text : TextsUnder(GetScene(), bubble, hint)) {
                ADD_FAILURE() << hintName << "'s bubble hides " << text;
            }
        }
        const SceneObject& hand = FindIn(hintName, "Hand");
        if (!hand.ActiveInHierarchy()) {
            return;
        }
        const WorldRect finger = hand.WorldBounds();
        const WorldRect aim = target.WorldBounds();
        EXPECT_TRUE(finger.Intersect(aim).Empty()) << hintName << "'s hand covers " << PathOf(target);
        const float tipX = (finger.left + finger.right) / 2 - World(3.5f);
        EXPECT_GT(tipX, aim.left) << hintName;
        EXPECT_LT(tipX, aim.right) << hintName;
        EXPECT_LE(finger.top, aim.bottom) << hintName;
        EXPECT_GT(finger.top, aim.bottom - World(20)) << hintName << "'s hand points from too far";
        EXPECT_GE(finger.bottom, World(ViewBottom())) << hintName << "'s hand lies under the banner";
        // It may lie over the edge of something else, never over the middle a player taps.
        for (const PressableArea& under : PressablesUnder(GetScene(), finger)) {
            const Vec2 middle{(under.bounds.left + under.bounds.right) / 2,
                              (under.bounds.bottom + under.bounds.top) / 2};
            EXPECT_FALSE(finger.Contains(middle)) << hintName << "'s hand hides the middle of " << under.path;
        }
    };
    StartGame();
    RunFrames(1);
    Tap("WelcomeButton");
    RunSeconds(3.5);  // the hand shows a moment after the welcome
    expectPlaced("HintChooser", FindIn("Slot0", "Picture"));
    TapIn("Slot0", "Picture");
    expectPlaced("HintChooser", Find("Next"));
    FinishChooser();
    Income::I->ChangeCoins(50);
    RunFrames(1);
    expectPlaced("HintUpgradeReady", Find("FLOOR0"));
    Tap("FLOOR0");
    expectPlaced("HintBuyButton", FindIn("PanelUpdateFloor", "BuyButton"));
    TapIn("PanelUpdateFloor", "BuyButton");
    TapIn("PanelUpdateFloor", "Close");
    Lvl::LV->IncreaseExpLvl(1e6);
    ASSERT_TRUE(RunUntil([&] { return Find("HintLevelUp").ActiveSelf(); }, 10));
    for (const float position : {0.0f, 0.5f, 1.0f}) {
        View().SetVerticalNormalizedPosition(position);
        expectPlaced("HintLevelUp", Find("LevelUp"), position == 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout, testing::ValuesIn(screenHeights), HeightName);

}  // namespace
