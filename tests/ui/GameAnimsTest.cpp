/*
 * Checks the label counts and icon flights of GameAnims by stepping a bare scene one sixtieth of a
 * second at a time and reading the text, scale and position left after the frames. The count tests
 * follow a label from the call to its completion callback, including a second count that takes
 * over the first. The flight fixture builds on the same scene, adding a bar to aim at and an icon
 * template, and its last test reaches the flights through AnimationHud. Expected moments are given
 * as frame counts, so the fixed step matters to nearly every check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "format/NumberSystem.h"
#include "ui/AnimationHud.h"
#include "ui/GameAnims.h"

namespace {

constexpr double kSixtyFps = 1.0 / 60;

class GameAnimsTest : public testing::Test {
protected:
    GameAnimsTest() {
        scene.Start();
        Frames(1);  // counts take their step from the frame before them
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.AdvanceFrame(kSixtyFps);
        }
    }
    Scene scene{SceneServices{}};
    Text& label = scene.CreateObject("Coins").AddComponent<Text>();
};

TEST_F(GameAnimsTest, ACountFrom100To200OverASecondShowsAValueEachFrameAndEndsExactlyOn200) {
    label.text = "100";
    bool done = false;
    // The callback reads the label itself, which proves the order: the end value must already be
    // written when the completion runs.
    GameAnims::lerpTextLabel(label, 100, 200, 1, [&] {
        EXPECT_EQ(label.text, "200") << "the end value is shown before the completion runs";
        done = true;
    });
    EXPECT_EQ(label.text, "100") << "nothing is written at the call";
    int frames = 0;
    std::vector<std::string> shown;
    // The cap of 100 frames turns a count that never completes into a failed assertion below
    // instead of an endless loop.
    while (!done && frames < 100) {
        Frames(1);
        ++frames;
        shown.push_back(label.text);
    }
    ASSERT_TRUE(done);
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 62);
    // About 60 values between the two, one a frame.
    ASSERT_GE(shown.size(), 60u);
    // The last entry is the end value, written in the frame that completed the count, so it is
    // left out of the values on the way.
    const std::vector<std::string> between(shown.begin(), shown.end() - 1);
    EXPECT_GE(between.size(), 59u);
    EXPECT_LE(between.size(), 61u);
    for (std::size_t i = 1; i < between.size(); ++i) {
        // Shown in whole coins: a frame's worth of 1.67 shows as a step of 1 or 2.
        const double rise = std::stod(between[i]) - std::stod(between[i - 1]);
        EXPECT_TRUE(rise == 1 || rise == 2) << between[i - 1] << " then " << between[i];
    }
    EXPECT_EQ(between.front(), NumberSystem::Output(100 + 100.0 / 60));
    // Entry i is the value after i + 1 steps, so entry 29 follows 30 steps of 100 / 60: 100 + 50 =
    // 150.
    EXPECT_EQ(between[29], NumberSystem::Output(150));
    EXPECT_EQ(shown.back(), "200");
    Frames(30);
    EXPECT_EQ(label.text, "200");
}

TEST_F(GameAnimsTest, ACountEndsOnItsLastValueOneFrameAfterItsDuration) {
    struct Case {
        double timeScale;
        float duration;
        int frames;  // from the call to the end value, at 60 frames a second
    };
    // A count of no length shows only its last value, one frame later; the others take a step a
    // frame while the elapsed time is below the duration (31 steps for 0.51 s), then the last value.
    const Case cases[] = {{1, 0, 1}, {1, 0.51f, 32}, {2, 1.01f, 32}};
    for (const Case& c : cases) {
        scene.SetTimeScale(c.timeScale);
        // A count takes its step from the frame before it, so one frame must run at the new time
        // scale before the count is asked for.
        Frames(1);
        label.text = "start";
        bool done = false;
        GameAnims::lerpTextLabel(label, 1000, 2500, c.duration, [&] { done = true; });
        Frames(c.frames - 1);
        EXPECT_FALSE(done) << "duration " << c.duration << ", time scale " << c.timeScale;
        if (c.duration == 0) {
            EXPECT_EQ(label.text, "start") << "no value on the way";
        }
        Frames(1);
        EXPECT_TRUE(done) << "duration " << c.duration << ", time scale " << c.timeScale;
        EXPECT_EQ(label.text, "2.5K");
    }
}

TEST_F(GameAnimsTest, ACountAskedBeforeAnyFrameStillEnds) {
    // A scene of its own is needed because the fixture's has already run a frame. Here the count
    // has no earlier frame to take its step from, and the loop allows two seconds for a count of
    // one.
    Scene fresh{SceneServices{}};
    Text& early = fresh.CreateObject("Level").AddComponent<Text>();
    bool done = false;
    GameAnims::lerpTextLabel(early, 0, 10, 1, [&] { done = true; });
    for (int frame = 0; frame < 120 && !done; ++frame) {
        fresh.AdvanceFrame(kSixtyFps);
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(early.text, "10");
}

TEST_F(GameAnimsTest, ANewCountOnALabelTakesOverFromTheOneItShows) {
    // A purchase counts a value up over a second; a refresh right after shows the next target at once.
    int firstDone = 0;
    GameAnims::lerpTextLabel(label, 100, 200, 1, [&] { ++firstDone; });
    Frames(10);
    bool secondDone = false;
    GameAnims::lerpTextLabel(label, 300, 300, 0, [&] { secondDone = true; });
    // Both checks come before another frame runs: the second call itself finishes the first count,
    // writing its end value and running its callback. The second count's 300 appears one frame
    // later.
    EXPECT_EQ(firstDone, 1) << "the first count completes at once";
    EXPECT_EQ(label.text, "200");
    Frames(1);
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(label.text, "300");
    // The first count had 50 of its 60 frames left, so 90 frames would reveal a late write or a
    // second completion.
    Frames(90);
    EXPECT_EQ(label.text, "300") << "the first count no longer writes";
    EXPECT_EQ(firstDone, 1);
}

class FlightTest : public GameAnimsTest {
protected:
    SceneObject& hud = scene.CreateObject("Hud");
    SceneObject& gemBar = hud.AddChild("GemBar");
    // The template's name is what FindChild looks for, and its builder gives each copy an Image.
    const ObjectTemplate gem{"Gem", [](SceneObject& copy) { copy.AddComponent<Image>(); }};
};

TEST_F(FlightTest, AnIconGrowsFliesShrinksMakesItsTargetBounceAndGoes) {
    int completions = 0;
    GameAnims::moveLabelAnimation(gem, hud, gemBar, {-100, 0, 0}, {100, 50, 0}, 0.5f, [&] { ++completions; });
    SceneObject* copy = hud.FindChild("Gem");
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetComponent<Image>(), nullptr);
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(copy->localScale, (Vec3{0, 0, 0}));
    EXPECT_EQ(copy->localPosition, (Vec3{-100, 0, 0}));

    // At sixty frames a second the stages are 6 frames of growing (0.1 s), 30 of flight (the 0.5 s
    // passed in), 6 of shrinking and 15 of bounce (0.25 s), 57 in all.
    Frames(6);
    EXPECT_EQ(copy->localScale, (Vec3{1, 1, 1}));
    EXPECT_EQ(copy->localPosition, (Vec3{-100, 0, 0}));
    Frames(30);
    EXPECT_EQ(copy->localPosition, (Vec3{100, 50, 0}));
    Frames(6);
    EXPECT_EQ(copy->localScale, (Vec3{0, 0, 0}));
    EXPECT_EQ(gemBar.localScale, (Vec3{1, 1, 1})) << "the bar waits for the icon";

    // Both extremes start from the resting scale, so the bar must really swell above it and dip
    // below it to pass.
    float highest = 1;
    float lowest = 1;
    for (int frame = 0; frame < 14; ++frame) {
        Frames(1);
        highest = std::max(highest, gemBar.localScale.x);
        lowest = std::min(lowest, gemBar.localScale.x);
    }
    EXPECT_GT(highest, 1.1f);
    EXPECT_LT(lowest, 0.95f);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(gemBar.localScale, (Vec3{1, 1, 1}));
    // The completion runs with the bounce's last frame; the copy is looked for one frame after
    // that.
    Frames(1);
    EXPECT_EQ(hud.FindChild("Gem"), nullptr) << "the copy is destroyed";
}

TEST_F(FlightTest, QuickPurchasesLeaveEveryBarAtItsSizeOnceTheLastFlightEnds) {
    SceneObject& coinBar = hud.AddChild("CoinBar");
    SceneObject& start = hud.AddChild("Start");
    SceneObject& end = hud.AddChild("End");
    start.localPosition = {0, -200, 0};
    end.localPosition = {0, 300, 0};
    auto& animation = hud.AddComponent<AnimationHud>();
    // The two records share the template, start and end and differ in the bar that bounces, so one
    // purchase sends two icons.
    animation.animationsData.push_back({gem, &hud, &gemBar, &start, &end});
    animation.animationsData.push_back({gem, &hud, &coinBar, &start, &end});

    animation.MoveUpgrade();
    EXPECT_EQ(hud.ChildCount(), 6u) << "one icon for each record";
    // The second purchase's bounces begin while the first's are still on.
    Frames(6);
    animation.MoveUpgrade();
    // This samples the bars 50 frames after the first purchase and 44 after the second. The
    // overlap matters because a bounce that took its resting size from a bar still swollen by the
    // previous one would leave it at the wrong size for good.
    Frames(44);
    EXPECT_NE(gemBar.localScale, (Vec3{1, 1, 1})) << "the second bounce is under way";
    Frames(20);
    EXPECT_EQ(gemBar.localScale, (Vec3{1, 1, 1}));
    EXPECT_EQ(coinBar.localScale, (Vec3{1, 1, 1}));
    // The four left are the two bars and the two points; the flights added their icons beside
    // them.
    EXPECT_EQ(hud.ChildCount(), 4u) << "every icon is gone";
}

}  // namespace
