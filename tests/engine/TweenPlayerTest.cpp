/*
 * Checks how sequences live and die with the object whose player runs them: when they start, what
 * hiding, destroying or killing does to them, and how ids replace one another. The tests build a
 * TweenSequence, hand it to TweenPlayer::Of(object).Play() and step the scene by frames of 1/60 s.
 * Callbacks made by Mark() write to a shared log, which shows which steps ran and in what order. A
 * destroyed object stays readable until the end of the next frame, and some tests rely on that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/TweenPlayer.h"

namespace {

// Seconds per frame, not frames per second: a tween of 0.5 s takes 30 frames.
constexpr double kSixtyFps = 1.0 / 60;

// Plays a sequence from its own frame hook, so the sequence is made before the tween driver's turn.
class FramePlayer : public Component {
public:
    std::function<void()> play;

protected:
    void OnFrame() override {
        // The hook is emptied before it is called, so it runs in one frame only, and a new one
        // assigned during the call would not be wiped afterwards.
        if (play) {
            std::exchange(play, {})();
        }
    }
};

class TweenPlayerTest : public testing::Test {
protected:
    TweenPlayerTest() { scene.Start(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.AdvanceFrame(kSixtyFps);
        }
    }
    // The name is captured by value because the callback runs long after this call has returned.
    std::function<void()> Mark(std::string name) {
        return [this, name] { log.push_back(name); };
    }

    Scene scene{SceneServices{}};
    SceneObject& panel = scene.CreateObject("Panel");
    SceneObject& coin = panel.AddChild("Coin");
    SceneObject& bar = scene.CreateObject("Bar");
    std::vector<std::string> log;
};

TEST_F(TweenPlayerTest, OneObjectHasOnePlayer) {
    EXPECT_EQ(&TweenPlayer::Of(coin), &TweenPlayer::Of(coin));
    EXPECT_NE(&TweenPlayer::Of(coin), &TweenPlayer::Of(bar));
}

TEST_F(TweenPlayerTest, ASequenceMadeDuringAFrameStartsOnTheNext) {
    // The starter's frame hook comes before the driver's, which is made with the first player.
    auto& starter = scene.CreateObject("Starter").AddComponent<FramePlayer>();
    TweenPlayer::Of(bar);
    Frames(1);
    // The move lasts exactly one frame, so a driver that advanced it in the frame of its making
    // would already show x = 1.
    starter.play = [this] { TweenPlayer::Of(coin).Play(Tween::Move(coin, {1, 0, 0}, kSixtyFps)); };
    Frames(1);
    EXPECT_EQ(coin.localPosition.x, 0) << "not moved in the frame it was made";
    Frames(1);
    EXPECT_EQ(coin.localPosition.x, 1);
}

TEST_F(TweenPlayerTest, PlaysOnWhileItsObjectIsHidden) {
    Image& picture = coin.AddComponent<Image>();
    TweenSequence fade;
    fade.Append(Tween::Fade(picture, 0, 0.5)).AppendCallback(Mark("faded"));
    TweenPlayer::Of(coin).Play(std::move(fade));
    // The fade needs 30 frames: 10 while visible and 20 while hidden through the parent. If hiding
    // paused it, the alpha would still be above 0.
    Frames(10);
    panel.SetActive(false);
    Frames(20);
    EXPECT_EQ(picture.color.a, 0);
    EXPECT_EQ(log, std::vector<std::string>{"faded"});
}

TEST_F(TweenPlayerTest, ASequenceEndsWithItsObject) {
    TweenSequence flight;
    flight.Append(Tween::Move(coin, {100, 0, 0}, 1)).AppendCallback(Mark("landed"));
    TweenPlayer& player = TweenPlayer::Of(coin);
    player.Play(std::move(flight));
    Frames(30);
    scene.Destroy(panel);  // the coin goes with its parent
    // The player may still be read here because its object is freed at the end of a frame, and
    // none has passed since Destroy(). After the next Frames() the reference is dead.
    EXPECT_EQ(player.PlayingCount(), 0u) << "stopped at once, before the end of the frame";
    Frames(60);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scene.FindObject("Coin"), nullptr);
}

TEST_F(TweenPlayerTest, ATweenOnAnotherObjectThatIsDestroyedIsSkippedAndTheSequenceGoesOn) {
    SceneObject& gauge = scene.CreateObject("Gauge");
    TweenSequence flight;
    flight.Append(Tween::Move(coin, {100, 0, 0}, 0.5))
        .Append(Tween::PunchScale(gauge, {0.2f, 0.2f, 0.2f}, 0.25, 15, 1))
        .AppendCallback(Mark("done"));
    TweenPlayer::Of(coin).Play(std::move(flight));
    Frames(10);
    scene.Destroy(gauge);
    // The move has 20 frames left and the punch would take 15 more, so 60 frames are enough
    // whether or not the skipped step still uses up its time.
    Frames(60);  // the gauge is freed at the end of the first of these frames
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    EXPECT_EQ(coin.localPosition.x, 100);
}

TEST_F(TweenPlayerTest, AnObjectDestroyedByItsOwnCallbackRunsNothingAfterIt) {
    TweenSequence flight;
    flight.AppendInterval(0.1)
        .AppendCallback([this] {
            // The running sequence and its player belong to the coin, so the object is destroyed
            // from inside its own step. No time lies between this callback and the next, so the
            // sequence must stop within the same advance.
            scene.Destroy(coin);
            log.push_back("destroyed");
        })
        .AppendCallback(Mark("never"));
    TweenSequence other;
    other.AppendInterval(0.2).AppendCallback(Mark("never either"));
    TweenPlayer& player = TweenPlayer::Of(coin);
    player.Play(std::move(flight));
    player.Play(std::move(other));
    // Reaches past the 12 frames of the other sequence, which must have stopped as well.
    Frames(30);
    EXPECT_EQ(log, std::vector<std::string>{"destroyed"});
}

TEST_F(TweenPlayerTest, AScenePulledDownMidSequenceLeavesNothingBehind) {
    auto temporary = std::make_unique<Scene>(SceneServices{});
    SceneObject& gem = temporary->CreateObject("Gem");
    SceneObject& gauge = temporary->CreateObject("Gauge");
    TweenSequence flight;
    // The sequence belongs to gem but also refers to gauge, so tearing down the scene must work
    // whichever of the two objects goes first.
    flight.Append(Tween::Move(gem, {1, 0, 0}, 1)).Append(Tween::PunchScale(gauge, {1, 1, 1}, 1, 15, 1));
    TweenPlayer::Of(gem).Play(std::move(flight));
    temporary->AdvanceFrame(kSixtyFps);
    temporary.reset();  // the sanitizer build sees any use after free
    SUCCEED();
}

TEST_F(TweenPlayerTest, ASequenceWithTheIdOfAPlayingOneCompletesThatOneFirst) {
    const auto count = [this](std::string name, float to, double seconds) {
        TweenSequence sequence;
        sequence.Append(Tween::Move(coin, {to, 0, 0}, seconds)).AppendCallback(Mark(name));
        return sequence;
    };
    TweenPlayer& player = TweenPlayer::Of(coin);
    player.Play(count("first", 100, 1), "count");
    Frames(10);
    // Completing the first sequence moves the coin to 100 and runs its callback inside this call,
    // before any frame. The second then starts from there.
    player.Play(count("second", 50, 0.5), "count");
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_EQ(player.PlayingCount(), 1u);
    // The first sequence would have ended at frame 60, and 10 + 60 frames go past that, so a
    // leftover would show in the position or as a second "first" in the log.
    Frames(60);
    EXPECT_EQ(coin.localPosition.x, 50) << "the first one no longer writes";
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));

    // Without an id, sequences play side by side.
    player.Play(count("third", 0, 1));
    player.Play(count("fourth", 0, 0.5));
    EXPECT_EQ(player.PlayingCount(), 2u);
}

TEST_F(TweenPlayerTest, KillStopsEverySequenceOfTheObject) {
    TweenPlayer& player = TweenPlayer::Of(coin);
    TweenSequence first;
    first.Append(Tween::Move(coin, {10, 0, 0}, 1)).AppendCallback(Mark("first"));
    TweenSequence second;
    second.AppendInterval(0.5).AppendCallback(Mark("second"));
    player.Play(std::move(first));
    player.Play(std::move(second));
    Frames(6);
    player.Kill();
    // A copy, so it keeps the position at the kill; the 90 frames that follow outlast both
    // sequences.
    const Vec3 where = coin.localPosition;
    Frames(90);
    EXPECT_EQ(coin.localPosition, where);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(player.PlayingCount(), 0u);
}

}  // namespace
