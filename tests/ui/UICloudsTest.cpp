/*
 * Places a cloud by hand, advances the scene by fixed frames and compares world positions,
 * covering the steady drift and the jump back to the start.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "ui/UIClouds.h"

namespace {

constexpr double kSixtyFps = 1.0 / 60;

// Clouds under a sky scaled as the lead's backdrop may be: the rule is in world units.
class UICloudsTest : public testing::Test {
protected:
    UICloudsTest() {
        // At half scale a drift applied to local coordinates would cover only half the distance in
        // the world, and the first test would fail.
        sky.localScale = {0.5f, 0.5f, 1};
        start.localPosition = {4, 3, 0};
        cloud.startPosition = &start;
        scene.Start();
    }

    Scene scene{SceneServices{}};
    SceneObject& sky = scene.CreateObject("Sky");
    SceneObject& start = sky.AddChild("CloudStart");
    SceneObject& cloudObject = sky.AddChild("Cloud");
    UIClouds& cloud = cloudObject.AddComponent<UIClouds>();
};

TEST_F(UICloudsTest, DriftsLeftBySpeedWorldUnitsASecond) {
    cloudObject.SetWorldPosition({1, 2, 0});
    for (int frame = 0; frame < 60; ++frame) {
        scene.AdvanceFrame(kSixtyFps);
    }
    EXPECT_NEAR(cloudObject.WorldPosition().x, 1 - 0.05f, 1e-5f);
    EXPECT_EQ(cloudObject.WorldPosition().y, 2);
}

TEST_F(UICloudsTest, PastTheLeftEdgeItStartsAgainAtItsStartInTheSameFrame) {
    struct Case {
        float worldX;
        bool startsAgain;
    };
    // A frame moves the cloud about 0.00083 units, so from -11.37 it passes the edge within that
    // frame, while -11.3 only reaches about -11.3008.
    const Case cases[] = {{-11.5f, true}, {-11.3f, false}, {-11.37f, true}};
    for (const Case& c : cases) {
        cloudObject.SetWorldPosition({c.worldX, 2, 0});
        scene.AdvanceFrame(kSixtyFps);
        if (c.startsAgain) {
            EXPECT_EQ(cloudObject.WorldPosition(), start.WorldPosition()) << c.worldX;
        } else {
            EXPECT_LT(cloudObject.WorldPosition().x, c.worldX) << c.worldX;
            EXPECT_GT(cloudObject.WorldPosition().x, -11.37f) << c.worldX;
        }
    }
}

}  // namespace
