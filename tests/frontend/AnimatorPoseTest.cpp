/*
 * Samples poses by state name and time, and compares them with the rest pose or with fixed bounds.
 * Each test asks AnimatorPose::Of directly for a moment, so no animator has to be stepped forward;
 * where a peak matters, the test sweeps the time in small steps.
 */
#include "frontend/AnimatorPose.h"

#include <gtest/gtest.h>

namespace {

bool AtRest(const AnimatorPose& pose) {
    // The comparison is exact, so a pose that has only nearly settled does not count as resting.
    // Swing, scroll and the pivot are not looked at.
    return pose.scaleX == 1 && pose.scaleY == 1 && pose.liftY == 0 && pose.slide == 0 && pose.alpha == 1;
}

TEST(AnimatorPose, TheMachinePressesOnceThenStandsStill) {
    EXPECT_LT(AnimatorPose::Of("Machinery", 0.1f).scaleY, 0.97f);
    EXPECT_EQ(AnimatorPose::Of("Machinery", 0.1f).pivotY, 1) << "it squashes onto its feet";
    EXPECT_TRUE(AtRest(AnimatorPose::Of("Machinery", 2)));
}

TEST(AnimatorPose, ThePackerStampsOnceAPeriodOfItsOwnTime) {
    for (float period : {0.0f, 1.0f, 7.0f}) {
        EXPECT_EQ(AnimatorPose::Of("Packer", period).slide, 0) << period;
        // Equality leaves no room for rounding in 7 + 0.18f, so the slide has to be held at 1
        // around this phase, not just touch it.
        EXPECT_EQ(AnimatorPose::Of("Packer", period + 0.18f).slide, 1) << period;
        EXPECT_EQ(AnimatorPose::Of("Packer", period + 0.8f).slide, 0) << period;
    }
}

TEST(AnimatorPose, TheBeltRunsWithTheTimeItHasRun) {
    // A conveyor played at speed 10 runs ten times as far in the same real time.
    EXPECT_FLOAT_EQ(AnimatorPose::Of("Conveyor", 10).scroll, 10 * AnimatorPose::Of("Conveyor", 1).scroll);
    EXPECT_GT(AnimatorPose::Of("Conveyor", 1).scroll, 0);
}

TEST(AnimatorPose, TheManagerWavesWhenTheTruckComesThenRests) {
    float widest = 0;
    for (float t = 0; t < 1.2f; t += 0.05f) {
        widest = std::max(widest, AnimatorPose::Of("Manager", t).swing);
    }
    EXPECT_GT(widest, 0.8f);
    EXPECT_LT(AnimatorPose::Of("Manager", 3).swing, 0.1f);
}

TEST(AnimatorPose, APressedButtonGivesWaySpringsBackPastItsSizeAndRests) {
    // Both extremes start from the resting size, so a pose that never moves leaves them at 1 and
    // fails both bounds.
    float smallest = 1;
    float largest = 1;
    for (float t = 0; t < 0.35f; t += 0.01f) {
        smallest = std::min(smallest, AnimatorPose::Of("Bounce", t).scaleX);
        largest = std::max(largest, AnimatorPose::Of("Bounce", t).scaleX);
    }
    EXPECT_LT(smallest, 0.95f);
    EXPECT_GT(largest, 1.01f);
    EXPECT_LT(AnimatorPose::Of("Bounce", 0.05f).scaleY, 1) << "it gives way first";
    EXPECT_TRUE(AtRest(AnimatorPose::Of("Bounce", 0.4f)));
}

TEST(AnimatorPose, UnknownStatesStandStill) {
    // The lower-case "machinery" shows that state names are matched by case.
    for (const char* state : {"", "Unknown", "machinery"}) {
        EXPECT_TRUE(AtRest(AnimatorPose::Of(state, 0.3f))) << state;
    }
}

}  // namespace
