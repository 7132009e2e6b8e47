/*
 * Checks the order and timing of the steps inside one TweenSequence, and what Complete() and
 * Kill() do to the steps that are left. Some tests play the sequence through a TweenPlayer and
 * step the scene by frames; others call Advance() themselves, so the scene's frame count stays 0.
 * Callbacks log their name with that count, so a log entry shows both order and moment.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/TweenPlayer.h"

namespace {

constexpr double kSixtyFps = 1.0 / 60;

class TweenSequenceTest : public testing::Test {
protected:
    TweenSequenceTest() { scene.Start(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.AdvanceFrame(kSixtyFps);
        }
    }
    // A callback that writes its name and the frame it ran in.
    std::function<void()> Mark(std::string name) {
        // The frame count is read when the callback runs, not when it is made.
        return [this, name] { log.push_back(name + "@" + std::to_string(scene.Time().frameCount)); };
    }

    Scene scene{SceneServices{}};
    SceneObject& crate = scene.CreateObject("Crate");
    std::vector<std::string> log;
};

TEST_F(TweenSequenceTest, PlaysItsStepsInOrderWithItsWaits) {
    TweenSequence sequence;
    sequence.AppendCallback(Mark("start"))
        .Append(Tween::Move(crate, {60, 0, 0}, 0.5))
        .AppendCallback(Mark("moved"))
        .AppendInterval(0.25)
        .AppendCallback(Mark("waited"))
        .Append(Tween::Scale(crate, {2, 2, 2}, 0.25))
        .Append(Tween::Scale(crate, {0, 0, 0}, 0.25))
        .AppendCallback(Mark("end"));
    TweenPlayer::Of(crate).Play(std::move(sequence));
    EXPECT_EQ(log, std::vector<std::string>{"start@0"}) << "a callback at the start runs at once";

    // The steps end at 0.5, 0.75, 1 and 1.25 s, which are frames 30, 45, 60 and 75.
    Frames(30);
    EXPECT_EQ(crate.localPosition.x, 60);
    Frames(15);
    EXPECT_EQ(crate.localScale, (Vec3{1, 1, 1})) << "nothing scales during the wait";
    Frames(15);
    EXPECT_EQ(crate.localScale, (Vec3{2, 2, 2}));
    // Frame 67 lies 7 frames into the last 15, so the scale is on its way from 2 to 0.
    Frames(7);
    EXPECT_GT(crate.localScale.x, 0) << "the second scale starts from where the first ended";
    EXPECT_LT(crate.localScale.x, 2);
    Frames(8);
    EXPECT_EQ(crate.localScale, (Vec3{0, 0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"start@0", "moved@30", "waited@45", "end@75"}));
    EXPECT_EQ(TweenPlayer::Of(crate).PlayingCount(), 0u);
}

TEST_F(TweenSequenceTest, AStepThatEndsWithinAFrameHandsTheRestOfItToTheNext) {
    TweenSequence sequence;
    // Linear easing keeps the expected value simple: the default ease-out would already cover 5/9
    // of the way after a third of the time, giving about 16.7 instead of 10.
    sequence.AppendInterval(0.01).Append(Tween::Move(crate, {30, 0, 0}, 0.02).SetEase(Easing::Linear));
    TweenPlayer::Of(crate).Play(std::move(sequence));
    Frames(1);
    // 1/60 s: 0.01 s of waiting, then a third of the move.
    EXPECT_NEAR(crate.localPosition.x, 10, 0.001);
}

TEST_F(TweenSequenceTest, CompletePlaysWhatIsLeftAtOnceAndKillDropsIt) {
    const auto build = [this] {
        TweenSequence sequence;
        sequence.Append(Tween::Move(crate, {60, 0, 0}, 1))
            .AppendCallback(Mark("a"))
            .AppendInterval(5)
            .AppendCallback(Mark("b"));
        return sequence;
    };
    TweenSequence completed = build();
    completed.Advance(0.5);
    // Half a second of the move has passed; the rest of it, the 5 s wait and both callbacks happen
    // inside this call.
    completed.Complete();
    EXPECT_EQ(crate.localPosition.x, 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a@0", "b@0"}));
    EXPECT_TRUE(completed.Ended());

    log.clear();
    // A tween starts from the current value. Left at 60, the second move would have no way to go,
    // and a frozen position would prove nothing.
    crate.localPosition = {};
    TweenSequence killed = build();
    killed.Advance(0.5);
    const float where = crate.localPosition.x;
    killed.Kill();
    // Longer than the 6 s of the whole sequence, so steps that survived the kill would show.
    killed.Advance(10);
    EXPECT_EQ(crate.localPosition.x, where);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(killed.Ended());
}

TEST_F(TweenSequenceTest, CompletedFromItsOwnCallbackItRunsOnToItsEnd) {
    TweenSequence* self = nullptr;
    TweenSequence sequence;
    // Complete() is called while Advance() is still running this step. The single "end" in the log
    // shows that the remaining steps are not run twice.
    sequence.AppendCallback([&] { self->Complete(); })
        .AppendInterval(3)
        .Append(Tween::Move(crate, {5, 0, 0}, 2))
        .AppendCallback(Mark("end"));
    // Set once the sequence is built and before it advances. The sequence must not be moved
    // afterwards, or the callback would reach the wrong object.
    self = &sequence;
    sequence.Advance(0);
    EXPECT_EQ(crate.localPosition.x, 5);
    EXPECT_EQ(log, std::vector<std::string>{"end@0"});
}

TEST_F(TweenSequenceTest, ACallbackCanKillItsOwnSequence) {
    TweenSequence* self = nullptr;
    TweenSequence sequence;
    // The second callback is due at the same moment, so the sequence has to notice the kill
    // between two steps of one Advance().
    sequence.AppendCallback([&] { self->Kill(); }).AppendCallback(Mark("never"));
    self = &sequence;
    sequence.Advance(1);
    EXPECT_TRUE(log.empty());
}

}  // namespace
