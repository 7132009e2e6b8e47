/*
 * Checks the energy store that taps on the first floor's machine fill and that then empties by
 * itself, one step of 0.1 each second. The fixture starts a game and steps one frame, taps go
 * through the fixture's pointer, and durations are read from the scene's frame counter. The tests
 * follow the store from filling and draining to its cap and its bar, then check taps that must not
 * reach it.
 */
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "floor/MachineryAcceleration.h"
#include "game/GameManager.h"
#include "scene/GameFixture.h"

namespace {

class TapAccelerationTest : public GameFixture {
protected:
    void SetUp() override {
        StartGameWithFirstFloor();
        RunFrames(1);
    }
    // Looked up afresh on each call and dereferenced unchecked, so the first floor must already
    // exist, which SetUp sees to.
    SceneObject& Machine() { return *GameManager::GM->rootFloors->Child(0)->FindChild("Machine"); }
    MachineryAcceleration& Energy() { return *Machine().GetComponent<MachineryAcceleration>(); }
    void TapMachine(int times) {
        for (int i = 0; i < times; ++i) {
            pointer->TapObject(Machine());
        }
    }
    // Game seconds until the accelerator runs dry.
    double SecondsOfAcceleration() {
        const std::int64_t start = GetScene().Time().frameCount;
        // EXPECT rather than ASSERT, because ASSERT can only be used in functions returning void.
        // After a timeout the test goes on with the frames counted so far.
        EXPECT_TRUE(RunUntil([&] { return Energy().acceleration == 0; }, 60));
        return static_cast<double>(GetScene().Time().frameCount - start) / 60.0;
    }
};

TEST_F(TapAccelerationTest, EachTapBuysAboutASecondAndTheVeryFirstIsDrainedAtOnce) {
    TapMachine(1);
    EXPECT_EQ(Energy().acceleration, 0.5f);
    EXPECT_TRUE(Energy().Enabled());
    EXPECT_LT(SecondsOfAcceleration(), 0.05) << "the first drain comes on the next frame";
    TapMachine(1);
    EXPECT_NEAR(SecondsOfAcceleration(), 1.0, 0.02);
    TapMachine(5);
    // Five drains of 0.1 in single precision may leave a residue, which keeps it on one step longer;
    // each step comes in the frame that takes the timer to zero or below.
    const double five = SecondsOfAcceleration();
    EXPECT_GE(five, 5);
    EXPECT_LE(five, 6.15);
    EXPECT_FALSE(Energy().Enabled()) << "an empty store stops draining";
}

TEST_F(TapAccelerationTest, TheStoreDrainsOneStepEverySecondOnTheFrameThatReachesIt) {
    TapMachine(20);
    // Frame numbers of the first four drains. Four drains give three gaps, and only the gaps are
    // checked, since the first drain follows the taps at once.
    std::vector<std::int64_t> drainedAt;
    float last = Energy().currentVolumeAcceleration;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Energy().currentVolumeAcceleration != last) {
                last = Energy().currentVolumeAcceleration;
                drainedAt.push_back(GetScene().Time().frameCount);
            }
            return drainedAt.size() == 4;
        },
        10));
    for (std::size_t i = 1; i < drainedAt.size(); ++i) {
        EXPECT_EQ(drainedAt[i] - drainedAt[i - 1], 60) << "1 s of 1/60 s frames, in single precision";
    }
}

TEST_F(TapAccelerationTest, TwentyTapsFillTheStoreAndMoreAreLost) {
    TapMachine(1);
    // Lets the immediate first drain pass, so that it does not take a step out of the twenty taps
    // below: 20 * 0.1 = 2.0.
    RunFrames(1);
    TapMachine(20);
    EXPECT_FLOAT_EQ(Energy().currentVolumeAcceleration, 2.0f);
    EXPECT_EQ(Energy().barVolumeAcceleration->FillAmount(), 1.0f);
    TapMachine(10);
    EXPECT_FLOAT_EQ(Energy().currentVolumeAcceleration, 2.0f);
    const double full = SecondsOfAcceleration();
    // Twenty steps, of which the first may come after less than a whole second, hence 19. A
    // rounding residue can add one more step, hence just over 21.
    EXPECT_GE(full, 19);
    EXPECT_LE(full, 21.1);
}

TEST_F(TapAccelerationTest, ABarWithAHigherFullMarkNeverFills) {
    // The cap on the store does not follow this mark: 30 taps still stop at 2, and 2 / 4 fills
    // half the bar.
    Energy().maxVolumeAcceleration = 4;
    TapMachine(30);
    EXPECT_FLOAT_EQ(Energy().barVolumeAcceleration->FillAmount(), 0.5f);
    Energy().maxVolumeAcceleration = 1;
    // Leaves 2 - 0.5 = 1.5 in the store, still above the new mark of 1.
    Energy().AddEnergy(-0.5f);
    EXPECT_FLOAT_EQ(Energy().barVolumeAcceleration->FillAmount(), 1.0f) << "above its mark the bar stays full";
}

TEST_F(TapAccelerationTest, TappingTheFloorsBadgeOpensTheUpgradePanelNotTheAccelerator) {
    // Drops the sounds of the start-up, so the count below belongs to this tap alone.
    audio.Clear();
    Tap("FLOOR0");
    EXPECT_EQ(Energy().currentVolumeAcceleration, 0);
    EXPECT_TRUE(Find("PanelUpdateFloor").ActiveSelf());
    EXPECT_EQ(audio.CountOf("OpenPanel"), 1);
}

TEST_F(TapAccelerationTest, ALockedFloorTakesNoTaps) {
    // The second floor, which SetUp leaves locked. Energy() looks at the first floor, so the
    // component is fetched from this machine directly.
    SceneObject& lockedMachine = *GameManager::GM->rootFloors->Child(1)->FindChild("Machine");
    pointer->TapObject(lockedMachine);
    EXPECT_EQ(lockedMachine.GetComponent<MachineryAcceleration>()->currentVolumeAcceleration, 0)
        << "the cover lies over the floor";
}

}  // namespace
