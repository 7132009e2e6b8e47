/*
 * Checks the single tweens: that each kind lands exactly on its target, how easing and punches
 * shape the way there, and how length and time scale decide the frame it ends in. The fixture
 * plays them on one box that carries an image and a label, through the box's player. They are
 * played without an id, so they would run side by side; the looped cases therefore let one tween
 * finish before the next begins. Tests set the start values before playing, since a tween sets out
 * from the current ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/TweenPlayer.h"

namespace {

constexpr double kSixtyFps = 1.0 / 60;

class TweenTest : public testing::Test {
protected:
    TweenTest() { scene.Start(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.AdvanceFrame(kSixtyFps);
        }
    }
    void Play(Tween tween) { TweenPlayer::Of(box).Play(std::move(tween)); }

    Scene scene{SceneServices{}};
    // The image and the label are components of the box, so the box must be declared before them.
    SceneObject& box = scene.CreateObject("Box");
    Image& image = box.AddComponent<Image>();
    Text& label = box.AddComponent<Text>();
};

TEST_F(TweenTest, EveryKindEndsExactlyOnItsTargetAndNotBefore) {
    struct Case {
        std::string kind;
        std::function<Tween()> make;
        // Wraps an alpha as the x of a Vec3, so that one comparison serves all kinds.
        std::function<Vec3()> read;
        Vec3 target;
    };
    // Targets that float arithmetic does not reach by adding shares of the way.
    const Case cases[] = {
        {"scale",
         [&] {
             return Tween::Scale(box, {1.3f, 0.7f, 1.1f}, 0.5);
         },
         [&] { return box.localScale; },
         {1.3f, 0.7f, 1.1f}},
        {"move",
         [&] {
             return Tween::Move(box, {-230.4f, -30.3f, 0.1f}, 0.5);
         },
         [&] { return box.localPosition; },
         {-230.4f, -30.3f, 0.1f}},
        {"image fade",
         [&] { return Tween::Fade(image, 0.3f, 0.5); },
         [&] {
             return Vec3{image.color.a, 0, 0};
         },
         {0.3f, 0, 0}},
        {"text fade",
         [&] { return Tween::Fade(label, 0.7f, 0.5); },
         [&] {
             return Vec3{label.color.a, 0, 0};
         },
         {0.7f, 0, 0}},
    };
    for (const Case& c : cases) {
        // Set anew for each case, because the case before may have left a property on its target,
        // and the check at frame 29 could then fail.
        box.localScale = {0.1f, 0.2f, 0.3f};
        box.localPosition = {0.1f, 7.7f, -3.3f};
        image.color.a = 0.9f;
        label.color.a = 0.1f;
        Play(c.make());
        // 0.5 s is 30 frames: after 29 the target must not be reached, and the 30th must hit it
        // exactly, without a tolerance.
        Frames(29);
        EXPECT_NE(c.read(), c.target) << c.kind << " ends early";
        Frames(1);
        EXPECT_EQ(c.read(), c.target) << c.kind;
        Frames(5);
        EXPECT_EQ(c.read(), c.target) << c.kind << " stays";
    }
}

TEST_F(TweenTest, EasesOutByDefaultAndLinearlyWhenAsked) {
    struct Case {
        std::string easing;
        std::function<Tween()> make;
        float quarter;
        float half;
    };
    // Out-quad covers 1 - (1 - p)^2 of the way: 43.75 % at a quarter of the time, 75 % at half.
    const Case cases[] = {
        {"default",
         [&] {
             return Tween::Move(box, {100, 0, 0}, 1);
         },
         43.75f, 75},
        {"OutQuad",
         [&] {
             return Tween::Move(box, {100, 0, 0}, 1).SetEase(Easing::OutQuad);
         },
         43.75f, 75},
        {"Linear",
         [&] {
             return Tween::Move(box, {100, 0, 0}, 1).SetEase(Easing::Linear);
         },
         25, 50},
    };
    for (const Case& c : cases) {
        box.localPosition = {};
        Play(c.make());
        Frames(15);
        EXPECT_NEAR(box.localPosition.x, c.quarter, 0.001f) << c.easing;
        Frames(15);
        EXPECT_NEAR(box.localPosition.x, c.half, 0.001f) << c.easing;
        // Plays the second half of the 1 s move. Without it the old tween would go on writing the
        // position during the next case.
        Frames(30);
    }
}

TEST_F(TweenTest, APunchSwingsOutBackPastItsStartAndSettlesOnIt) {
    struct Case {
        float elasticity;
        float start;
    };
    // Covers a full backward swing, one from a start other than 1, one at half strength and one
    // with none.
    const Case cases[] = {{1, 1}, {1, 0.8f}, {0.5f, 1}, {0, 1}};
    for (const Case& c : cases) {
        box.localScale = {c.start, c.start, c.start};
        Play(Tween::PunchScale(box, {0.2f, 0.2f, 0.2f}, 0.25, 15, c.elasticity));
        float highest = c.start;
        float lowest = c.start;
        // 15 frames are the whole 0.25 s, so the extremes gathered here cover the full punch and
        // the box is at rest when the loop ends.
        for (int frame = 0; frame < 15; ++frame) {
            Frames(1);
            highest = std::max(highest, box.localScale.x);
            lowest = std::min(lowest, box.localScale.x);
            EXPECT_EQ(box.localScale.y, box.localScale.x);
        }
        const std::string name = "elasticity " + std::to_string(c.elasticity) + ", start " + std::to_string(c.start);
        // The punch adds 0.2 at most, and a frame need not fall right on the peak. From a start of
        // 0.8, the highest value seen must lie above 0.95 and no higher than 1.
        EXPECT_GT(highest, c.start + 0.15f) << name;
        EXPECT_LE(highest, c.start + 0.2f) << name;
        // The backward swing reaches elasticity times the size of the forward one at that point.
        if (c.elasticity > 0) {
            // With elasticity 0.5 and a start of 1, the box must dip below 0.95.
            EXPECT_LT(lowest, c.start - 0.1f * c.elasticity) << name;
        } else {
            EXPECT_EQ(lowest, c.start) << name;
        }
        // Compared exactly, so repeated punches cannot make the scale drift.
        EXPECT_EQ(box.localScale, (Vec3{c.start, c.start, c.start})) << name;
    }
}

TEST_F(TweenTest, ATweenOfNoLengthShowsItsEndAtOnceEvenOnAHiddenObject) {
    box.SetActive(false);
    image.color.a = 0;
    // No frame follows, so Play() itself has to write the end value, although the box is hidden.
    Play(Tween::Fade(image, 1, 0));
    EXPECT_EQ(image.color.a, 1);
}

TEST_F(TweenTest, RunsOnTheScaledFrameTime) {
    struct Case {
        double timeScale;
        int frames;
    };
    // The frame count is 60 divided by the time scale: at 0.5 a frame passes 1/120 s, so the 1 s
    // move takes 120 frames.
    const Case cases[] = {{1, 60}, {2, 30}, {0.5, 120}};
    for (const Case& c : cases) {
        scene.SetTimeScale(c.timeScale);
        box.localPosition = {};
        Play(Tween::Move(box, {10, 0, 0}, 1));
        Frames(c.frames - 1);
        EXPECT_LT(box.localPosition.x, 10) << c.timeScale;
        Frames(1);
        EXPECT_EQ(box.localPosition.x, 10) << c.timeScale;
    }
}

}  // namespace
