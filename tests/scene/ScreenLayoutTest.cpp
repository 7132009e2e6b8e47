#include <gtest/gtest.h>

#include <string>

#include "platform/ClipRect.h"
#include "scene/BuildingScreenFixture.h"

using namespace GameLayout;

namespace {

class ScreenLayout : public BuildingScreenFixture {
protected:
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
TEST_F(ScreenLayout, NothingOfTheBuildingIsPressedUnderTheStrips) {
    StartBuilding(20);
    const float lift = Find("Floor0").FindChild("LiftShaft")->WorldPosition().x;
    for (const float position : {0.0f, 0.5f, 1.0f}) {
        View().SetVerticalNormalizedPosition(position);
        for (float y = buildingViewTop + 1; y < canvasHeight / 2; y += 5) {
            for (float x = -canvasWidth / 2; x <= canvasWidth / 2; x += 5) {
                ASSERT_FALSE(InBuilding(pointer->HitTest({World(x), World(y)})))
                    << "at " << x << "," << y << " scrolled to " << position;
            }
        }
        for (float y = -canvasHeight / 2; y < buildingViewBottom - 1; y += 5) {
            for (float x = -canvasWidth / 2; x <= canvasWidth / 2; x += 5) {
                ASSERT_FALSE(InBuilding(pointer->HitTest({World(x), World(y)})))
                    << "at " << x << "," << y << " scrolled to " << position;
            }
        }
        // The lift runs the building's height: away from the building's two ends it reaches the view's edges.
        if (position < 1) {
            EXPECT_TRUE(InBuilding(pointer->HitTest({lift, World(buildingViewTop - 1)}))) << position;
        }
        if (position > 0) {
            EXPECT_TRUE(InBuilding(pointer->HitTest({lift, World(buildingViewBottom + 1)}))) << position;
        }
    }
}

// Scrolled to the bottom the whole loading bay shows; to the top, the whole highest floor, with a
// little sky over it and not a view of sky alone.
TEST_F(ScreenLayout, TheScrollLimitsShowTheWholeLoadingBayAndTheTopFloor) {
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
        EXPECT_LT(view.top - top.top, World(floorHeight / 2)) << openFloors << " floors";
    }
}

}  // namespace
