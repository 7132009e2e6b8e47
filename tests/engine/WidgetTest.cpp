/*
 * Drives the image, button, audio source, animator and particle system components through a real
 * Scene and reads their state back. The fixtures build the scene and its components in member
 * initializers, so declaration order is also construction order. Each test then acts through the
 * pointer, a direct call or AdvanceFrame, and checks what the component shows, what the silent
 * audio backend recorded or how far a clock has run. GoogleTest builds a new fixture for each
 * test, so no clicks, plays or animator states carry over from one to the next.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/PointerInput.h"
#include "engine/Scene.h"
#include "services/SilentAudioBackend.h"

namespace {

TEST(ImageWidget, FillAmountStaysBetweenEmptyAndFull) {
    struct Case {
        float set;
        float shown;
    };
    // Values past either end are held at that end: 1.5 gives 1 and -0.25 gives 0. Each number here
    // is exact in binary floating point, which is why EXPECT_EQ can be used without a tolerance.
    const Case cases[] = {{0.5f, 0.5f}, {0, 0}, {1, 1}, {1.5f, 1}, {-0.25f, 0}};
    Scene scene{SceneServices{}};
    Image& bar = scene.CreateObject("ExperienceBar").AddComponent<Image>();
    // An image that has not been given an amount counts as full, not empty.
    EXPECT_EQ(bar.FillAmount(), 1);
    for (const Case& c : cases) {
        bar.SetFillAmount(c.set);
        EXPECT_EQ(bar.FillAmount(), c.shown) << c.set;
    }
}

// One 100 by 40 button with a sprite for each of its three states and a handler that counts
// clicks. All of it is set up before scene.Start(), so the tests begin with a started scene.
class ButtonWidget : public testing::Test {
protected:
    ButtonWidget() {
        button.targetGraphic = &image;
        button.normalSprite = scene.Sprites().Add({"ButtonGreen"});
        button.pressedSprite = scene.Sprites().Add({"ButtonGreenPressed"});
        button.disabledSprite = scene.Sprites().Add({"ButtonGrey"});
        button.onClick.push_back([this] { ++clicks; });
        // The tests press at {0, 0} while the object stays at its default position, so this size
        // has to cover that point.
        object.size = {100, 40};
        scene.Start();
    }
    // Dereferences image.sprite without a check, so call it only when the image has a sprite.
    const std::string& Look() const { return image.sprite->name; }

    // Keep the scene first: pointer and object are made from it, and image and button from object.
    // The constructor body runs after all of these, so it can already use the references.
    Scene scene{SceneServices{}};
    PointerInput pointer{scene};
    SceneObject& object = scene.CreateObject("Buy");
    Image& image = object.AddComponent<Image>();
    Button& button = object.AddComponent<Button>();
    int clicks = 0;
};

TEST_F(ButtonWidget, ShowsTheSpriteOfItsState) {
    pointer.Press({0, 0});
    EXPECT_TRUE(button.Pressed());
    EXPECT_EQ(Look(), "ButtonGreenPressed");
    pointer.Release({0, 0});
    EXPECT_FALSE(button.Pressed());
    EXPECT_EQ(Look(), "ButtonGreen");
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    EXPECT_EQ(Look(), "ButtonGrey");
    // A tap on the disabled button changes neither picture nor count; the 1 below is still the
    // click from the first press and release.
    pointer.Tap({0, 0});
    EXPECT_EQ(Look(), "ButtonGrey");
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(true);
    EXPECT_EQ(Look(), "ButtonGreen");
}

TEST_F(ButtonWidget, PressedButtonMadeNonInteractableShowsDisabledAndDoesNotFire) {
    pointer.Press({0, 0});
    // Disabling the button in mid-press drops the press, so the later release has nothing to
    // complete and no click is counted.
    button.SetInteractable(false);
    EXPECT_FALSE(button.Pressed());
    EXPECT_EQ(Look(), "ButtonGrey");
    pointer.Release({0, 0});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonWidget, ClickRunsEveryHandlerEvenOneAddedByAHandler) {
    // A click runs the handlers present when it began, and one may append to the list meanwhile.
    // The first click counts 1 and adds a +10 handler that does not run yet. The second counts 1,
    // adds another, and runs the earlier one: 1 + 1 + 10 = 12. Running new handlers at once would
    // give 11 after the first click.
    button.onClick.push_back([this] { button.onClick.push_back([this] { clicks += 10; }); });
    button.Click();
    EXPECT_EQ(clicks, 1);
    button.Click();
    EXPECT_EQ(clicks, 12);
}

class AudioWidget : public testing::Test {
protected:
    // The backend comes before the scene, which is given its address: it is then built earlier and
    // destroyed later than the scene.
    SilentAudioBackend audio;
    Scene scene{SceneServices{.audio = &audio}};
    AudioSource& source = scene.CreateObject("Music").AddComponent<AudioSource>();
    const AudioClip* coins = scene.AudioClips().Add({"Coins"});
    const AudioClip* theme = scene.AudioClips().Add({"Theme"});
};

TEST_F(AudioWidget, OneShotsRecordClipVolumeAndPitch) {
    source.SetVolume(0.5f);
    source.SetPitch(2);
    source.PlayOneShot(coins, 0.5f);
    // A null clip leaves no record, so the size of 1 below counts only the play before it.
    source.PlayOneShot(nullptr);
    ASSERT_EQ(audio.Played().size(), 1u);
    const AudioPlay& play = audio.Played()[0];
    EXPECT_EQ(play.clip, coins);
    // The recorded volume is the source's volume times the one given for the shot: 0.5 * 0.5 =
    // 0.25.
    EXPECT_FLOAT_EQ(play.volume, 0.25f);
    EXPECT_FLOAT_EQ(play.pitch, 2);
    EXPECT_TRUE(play.oneShot);
    EXPECT_FALSE(play.loop);
    EXPECT_EQ(play.sourceName, "Music");
    EXPECT_EQ(audio.CountOf("Coins"), 1);
}

TEST_F(AudioWidget, SilenceKeepsTheRecentPlaysAndCountsThemAllWithinABoundedRecord) {
    // A day of a long headless run plays tens of thousands of cues.
    constexpr int plays = 50000;
    // Every fifth play is the theme, which makes 10000 themes and 40000 coins. The last index,
    // 49999, leaves remainder 4 by 5 and 99 by 100, so the newest record must be a coin at volume
    // 0.99.
    for (int i = 0; i < plays; ++i) {
        source.PlayOneShot(i % 5 == 0 ? theme : coins, static_cast<float>(i % 100) / 100);
    }
    // The counts cover all 50000 plays although the record keeps 1000 at most, so they cannot be
    // worked out from the record.
    EXPECT_EQ(audio.CountOf("Coins"), plays / 5 * 4);
    EXPECT_EQ(audio.CountOf("Theme"), plays / 5);
    EXPECT_LE(audio.Played().size(), 1000u) << "only the recent plays are kept";
    ASSERT_FALSE(audio.Played().empty());
    EXPECT_FLOAT_EQ(audio.Played().back().volume, 0.99f) << "the last play is the newest";
    EXPECT_EQ(audio.Played().back().clip, coins);
    audio.Clear();
    EXPECT_TRUE(audio.Played().empty());
    EXPECT_EQ(audio.CountOf("Coins"), 0);
}

TEST_F(AudioWidget, PlayStartsItsOwnClip) {
    source.Play();
    EXPECT_TRUE(audio.Played().empty()) << "nothing to play without a clip";
    source.clip = theme;
    source.loop = true;
    source.Play();
    ASSERT_EQ(audio.Played().size(), 1u);
    EXPECT_TRUE(audio.Played()[0].loop);
    EXPECT_FALSE(audio.Played()[0].oneShot);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioWidget, VolumeStaysBetweenSilentAndFull) {
    const float cases[][2] = {{0.3f, 0.3f}, {-1, 0}, {2, 1}};
    for (const auto& [set, kept] : cases) {
        source.SetVolume(set);
        EXPECT_FLOAT_EQ(source.Volume(), kept) << set;
    }
}

class AnimatorWidget : public testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.AdvanceFrame(1.0 / 60);
        }
    }

    Scene scene{SceneServices{}};
    Animator& animator = scene.CreateObject("LevelUp").AddComponent<Animator>();
};

TEST_F(AnimatorWidget, StateTimeRunsWithScaledTimeAndSpeed) {
    animator.Play("Bounce");
    EXPECT_EQ(animator.CurrentState(), "Bounce");
    Frames(30);
    EXPECT_NEAR(animator.StateTime(), 0.5f, 1e-4f);

    // The animator's speed and the scene's time scale multiply: 15 frames are 0.25 s, times 2 and
    // times 2 is 1 s, on top of the 0.5 s already run. The tolerance allows for the rounding of
    // 1/60 as it is summed.
    animator.speed = 2;
    scene.SetTimeScale(2);
    Frames(15);
    EXPECT_NEAR(animator.StateTime(), 1.5f, 1e-4f);

    animator.SetEnabled(false);
    Frames(10);
    EXPECT_NEAR(animator.StateTime(), 1.5f, 1e-4f) << "a disabled animator holds its pose";
}

TEST_F(AnimatorWidget, PlayRestartsTheStateAndTriggersAreKept) {
    animator.Play("Idle");
    Frames(10);
    animator.Play("Shake");
    EXPECT_EQ(animator.StateTime(), 0);
    EXPECT_EQ(animator.PlayCount(), 2);
    // No state is bound to this trigger, so it is remembered while the current state stays.
    animator.SetTrigger("Open");
    EXPECT_EQ(animator.LastTrigger(), "Open");
    EXPECT_EQ(animator.CurrentState(), "Shake");
}

TEST_F(AnimatorWidget, ABoundTriggerStartsItsStateAgainEachTime) {
    animator.Play("InfoHidden");
    animator.BindTrigger("Show", "InfoShow");
    animator.SetTrigger("Close");
    EXPECT_EQ(animator.CurrentState(), "InfoHidden") << "a trigger bound to nothing only records";
    animator.SetTrigger("Show");
    EXPECT_EQ(animator.CurrentState(), "InfoShow");
    Frames(30);
    // Half a second into the state, the same trigger takes its time back to 0 instead of being
    // ignored because the state is already current.
    animator.SetTrigger("Show");
    EXPECT_EQ(animator.StateTime(), 0) << "the state starts over";
    EXPECT_EQ(animator.LastTrigger(), "Show");
}

TEST(ParticleWidget, ALoopingBurstGoesOnUntilStoppedAndAPlainOneEnds) {
    Scene scene{SceneServices{}};
    auto& plain = scene.CreateObject("Coins").AddComponent<ParticleSystem>();
    auto& looping = scene.CreateObject("Fireworks").AddComponent<ParticleSystem>();
    looping.loop = true;
    for (ParticleSystem* burst : {&plain, &looping}) {
        burst->duration = 0.5f;
        burst->Play();
    }
    // 45 frames are 0.75 s. The plain burst ended at 0.5 s, while the looping one began again
    // there and is 0.75 - 0.5 = 0.25 s old.
    for (int i = 0; i < 45; ++i) {
        scene.AdvanceFrame(1.0 / 60);
    }
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_NEAR(looping.Age(), 0.25f, 1e-3f) << "a new burst began at half a second";
    looping.Stop();
    EXPECT_FALSE(looping.IsPlaying());
}

}  // namespace
