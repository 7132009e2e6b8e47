/*
 * Drives the three boosters through the running game and checks the cycle of their timers:
 * reloading (Timer), ready (WaitingToActivate), running (Activated) and back to reloading. A test
 * usually starts the game with ads, presses a booster, lets the scripted video pay out and then
 * steps frames while it reads the timer, the button, the info panel and the game's multipliers.
 * Effects act on shared state such as the scene's time scale and the GameManager singleton, so the
 * order in which boosters are used matters to the expected numbers. Frame counts rest on 60 frames
 * to a second of unscaled game time.
 */
#include <gtest/gtest.h>

#include <string>

#include "boosters/BoosterBase.h"
#include "boosters/BoosterFixture.h"
#include "boosters/ReloadBoosters.h"
#include "boosters/Timer.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "floor/CarArrivalTime.h"
#include "floor/WorkerMachineryBehavior.h"
#include "game/GameManager.h"
#include "game/Lvl.h"
#include "monetisation/AdsManager.h"
#include "persistence/SaveManager.h"
#include "ui/Tutorial.h"

namespace {

using Boosters::Timer;
using State = Boosters::Timer::State;

// The helpers look objects up by name on each call and keep nothing, so they also work after the
// scene was built anew. A booster's timer and button sit on the object that carries its name,
// while its fireworks and labels are found beneath it.
class BoosterTest : public BoosterFixture {
protected:
    static GameManager& Gm() { return *GameManager::GM; }
    Timer& TimerOf(std::string_view booster) { return *Find(booster).GetComponent<Timer>(); }
    ParticleSystem& FireworksOf(std::string_view booster) {
        return *FindIn(booster, "Fireworks").GetComponent<ParticleSystem>();
    }
    float ButtonOpacity(std::string_view booster) { return TimerOf(booster).buttonImage->color.a; }
    bool ButtonTakesPresses(std::string_view booster) { return Find(booster).GetComponent<Button>()->TakesPointer(); }
    // A player's use of a booster: a press on its button, then its video watched to the end.
    void UseBooster(std::string_view booster) {
        WatchVideoAfter([&] { Tap(booster); });
        // These checks run after the payout, so the ads manager must still hold the video type and
        // the chosen timer at that point. A failed ASSERT leaves only this helper; the calling
        // test goes on.
        ASSERT_EQ(Ads().currentVideoType, VideoType::ReloadBoosters);
        ASSERT_EQ(Ads().selectedBooster, &TimerOf(booster));
    }
    // Frames until the booster is reloading again.
    std::int64_t FramesUntilEffectEnds(std::string_view booster) {
        const std::int64_t start = GetScene().Time().frameCount;
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. The count starts at the call, so call this right after the effect was started or
        // restarted.
        EXPECT_TRUE(RunUntil([&] { return TimerOf(booster).state == State::Timer; }, 200)) << booster;
        return GetScene().Time().frameCount - start;
    }
    // One panel serves all the boosters, so a test that wants to know whether it popped up again
    // compares play counts from before and after.
    Animator& InfoAnimation() { return *Find("BoosterInfoPanel").GetComponent<Animator>(); }
    std::string InfoText() { return FindIn("BoosterInfoPanel", "Description").GetComponent<Text>()->text; }
};

constexpr const char* boosterNames[] = {"BoosterProductionSpeed", "BoosterProfitValue", "BoosterTruckSpeed"};

TEST_F(BoosterTest, EveryBoosterIsReadyInTheSecondFrameOfAStart) {
    StartGame();
    RunFrames(1);
    for (const char* booster : boosterNames) {
        // Even a reload of 0 s is visible as a reload for one frame; the change to ready comes
        // with the second.
        EXPECT_EQ(TimerOf(booster).state, State::Timer) << booster;
        EXPECT_FLOAT_EQ(ButtonOpacity(booster), 0.75f) << booster << " is dimmed while it reloads";
        EXPECT_FALSE(ButtonTakesPresses(booster)) << booster;
        EXPECT_FALSE(FindIn(booster, "Ready").ActiveSelf()) << booster;
    }
    RunFrames(1);
    for (const char* booster : boosterNames) {
        const Timer& timer = TimerOf(booster);
        EXPECT_EQ(timer.state, State::WaitingToActivate) << booster;
        EXPECT_FLOAT_EQ(ButtonOpacity(booster), 1) << booster;
        EXPECT_TRUE(ButtonTakesPresses(booster)) << booster;
        EXPECT_TRUE(FindIn(booster, "Ready").ActiveSelf()) << booster;
        EXPECT_FALSE(FindIn(booster, "BarFrame").ActiveSelf()) << booster << ": the bar's frame is hidden";
        EXPECT_EQ(timer.timerText->text, "") << booster;
        EXPECT_EQ(timer.timerDuration, 0) << booster << ": every reload lasts 0 s";
    }
}

// What each booster changes while it runs, and that its end restores exactly the normal value.
struct EffectCase {
    // Names the scene object and also becomes the suffix of the test's name, so it must consist of
    // characters that GoogleTest accepts there.
    const char* booster;
    bool (*running)(Scene&);
    bool (*stopped)(Scene&);
};

float MusicPitch(Scene& scene) {
    return scene.FindObject("Music")->GetComponent<AudioSource>()->Pitch();
}

// Both components must be enabled for the effect to count as shown: the animator moves it and the
// image draws it.
bool TruckTurboShown(Scene& scene) {
    SceneObject& turbo = *scene.FindObject("TruckTurbo");
    return turbo.GetComponent<Animator>()->Enabled() && turbo.GetComponent<Image>()->Enabled();
}

// Exact float comparison works here because 1, 1.25, 2 and 3 all have exact binary forms, and it
// catches an end that only comes close to the normal value.
const EffectCase effectCases[] = {
    {"BoosterProductionSpeed", [](Scene& s) { return s.Time().timeScale == 2 && MusicPitch(s) == 1.25f; },
     [](Scene& s) { return s.Time().timeScale == 1 && MusicPitch(s) == 1; }},
    {"BoosterProfitValue", [](Scene&) { return GameManager::GM->profitBoost == 3; },
     [](Scene&) { return GameManager::GM->profitBoost == 1; }},
    {"BoosterTruckSpeed", [](Scene& s) { return GameManager::GM->speedBoost == 2 && TruckTurboShown(s); },
     [](Scene& s) { return GameManager::GM->speedBoost == 1 && !TruckTurboShown(s); }},
};

// BoosterTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BoosterEffect : public BoosterTest, public testing::WithParamInterface<EffectCase> {};

TEST_P(BoosterEffect, AWatchedVideoActivatesTheBoosterItWasAskedForUntilItsMinuteIsOver) {
    const char* booster = GetParam().booster;
    StartGameWithAdsRunning();
    // Drops the sounds of the start, so that the count below covers this activation alone.
    audio.Clear();
    UseBooster(booster);
    const Timer& timer = TimerOf(booster);
    EXPECT_EQ(timer.state, State::Activated);
    EXPECT_TRUE(GetParam().running(GetScene()));
    EXPECT_TRUE(FireworksOf(booster).IsPlaying());
    EXPECT_FALSE(FindIn(booster, "Ready").ActiveSelf());
    EXPECT_TRUE(FindIn(booster, "BarFrame").ActiveSelf());
    EXPECT_EQ(audio.CountOf("BoosterActivated"), 1);
    EXPECT_EQ(InfoAnimation().CurrentState(), "InfoShow");
    EXPECT_EQ(InfoText(), Find(booster).GetComponent<Boosters::BoosterBase>()->usedDescription);
    EXPECT_EQ(FindIn("BoosterInfoPanel", "Icon").GetComponent<Image>()->sprite->name, std::string(booster) + "Icon");
    EXPECT_EQ(Gm().statistics.boostersUsed, 1);

    // The remaining time counts down every frame; the bar shows the part of the effect left.
    RunFrames(1);
    // One frame takes the remaining time just under 60 s, and the text rounds down, so 01:00 is
    // already gone.
    EXPECT_EQ(timer.timerText->text, "00:59");
    // At normal speed a frame is 1/60 s, which takes about 0.00028 off the bar. The tolerance of
    // 0.0001 is smaller than that, so a bar that is still full fails.
    EXPECT_NEAR(timer.progressbar->FillAmount(), 1 - GetScene().Time().deltaTime / 60, 1e-4);
    const std::string before = timer.timerText->text;
    // 70 frames are more than a second even at normal speed, so the text has to change whatever
    // the booster.
    RunFrames(70);
    EXPECT_NE(timer.timerText->text, before);

    ASSERT_TRUE(RunUntil(
        [&] {
            // Checked in each frame up to the end, because a remaining time slightly below zero
            // would be written with minus signs, as -0.5 gives -01:-01.
            EXPECT_EQ(timer.timerText->text.find('-'), std::string::npos) << timer.timerText->text;
            return timer.state == State::Timer;
        },
        70));
    // Read in the very frame in which the state changed: the effect must already be undone when
    // the timer reports that it reloads.
    EXPECT_TRUE(GetParam().stopped(GetScene()));
    EXPECT_FALSE(FireworksOf(booster).IsPlaying());
    EXPECT_EQ(timer.timerText->text, "00:00") << "the reload of 0 s";
    RunFrames(2);
    EXPECT_EQ(timer.state, State::WaitingToActivate) << "ready two frames after its effect";
}

INSTANTIATE_TEST_SUITE_P(EachBooster, BoosterEffect, testing::ValuesIn(effectCases),
                         [](const testing::TestParamInfo<EffectCase>& param) {
                             return std::string(param.param.booster);
                         });

TEST_F(BoosterTest, TheEffectLastsSixtySecondsOfGameTimeThirtyRealOnesUnderTheProductionBooster) {
    StartGameWithAdsRunning();
    UseBooster("BoosterProfitValue");
    // The profit booster goes first and runs out before the production booster starts; with both
    // running, its 60 s would pass in fewer frames.
    EXPECT_NEAR(static_cast<double>(FramesUntilEffectEnds("BoosterProfitValue")), 3600, 2);
    UseBooster("BoosterProductionSpeed");
    // The countdown uses scaled time: at double speed each frame takes off 2/60 s, so 60 s are
    // gone after 1800 frames.
    EXPECT_NEAR(static_cast<double>(FramesUntilEffectEnds("BoosterProductionSpeed")), 1800, 2)
        << "its own minute runs at double speed too";
}

TEST_F(BoosterTest, NoVideoOnOfferOrOneClosedEarlyLeavesTheBoosterReady) {
    StartGameWithAdsRunning();
    // No video has been loaded yet, so this press can only leave a line in the log.
    Tap("BoosterProfitValue");
    EXPECT_TRUE(log.Contains("TamarindAds rewardvideo not ready"));
    mediation->FillRewarded();
    RunFrames(1);
    Tap("BoosterProfitValue");
    ASSERT_TRUE(mediation->rewarded.showing);
    // Closed without GrantReward, which is how a player who skips the rest of the video looks to
    // the game. The second that follows gives a late reward time to show up.
    mediation->CloseRewarded();
    RunSeconds(1);
    EXPECT_EQ(TimerOf("BoosterProfitValue").state, State::WaitingToActivate);
    EXPECT_EQ(Gm().profitBoost, 1);
    EXPECT_EQ(Gm().statistics.boostersUsed, 0);
}

TEST_F(BoosterTest, AnotherVideoWhileTheEffectRunsStartsItsMinuteAgainAndActivatesNothingMore) {
    StartGameWithAdsRunning();
    UseBooster("BoosterProfitValue");
    RunSeconds(20);
    const int shown = InfoAnimation().PlayCount();
    // An age that keeps growing past this value proves that the particle system was not started
    // afresh by the second video.
    const float fireworksAge = FireworksOf("BoosterProfitValue").Age();
    audio.Clear();
    UseBooster("BoosterProfitValue");
    // Some 40 s were left after the wait, so adding a minute would give about 100 instead of 60.
    EXPECT_EQ(TimerOf("BoosterProfitValue").currTimer, 60) << "restarted, not added to";
    EXPECT_EQ(InfoAnimation().PlayCount(), shown) << "no second pop-up";
    EXPECT_EQ(audio.CountOf("BoosterActivated"), 0);
    EXPECT_EQ(Gm().statistics.boostersUsed, 1);
    RunFrames(1);
    EXPECT_GT(FireworksOf("BoosterProfitValue").Age(), fireworksAge) << "the fireworks go on, not again";
    EXPECT_NEAR(static_cast<double>(FramesUntilEffectEnds("BoosterProfitValue")), 3600, 2)
        << "80 s in all from the first video";
}

TEST_F(BoosterTest, ProductionAndTruckBoostersTogetherRunTheTrucksCountdownFourTimesAsFast) {
    StartGameWithAdsRunning();
    const auto& countdown = *Find("Countdown").GetComponent<CarArrivalTime>();
    // Starts high enough that the measured fall cannot reach zero, where the countdown would no
    // longer give a clean difference.
    ASSERT_TRUE(RunUntil([&] { return countdown.Enabled() && countdown.countdown > 4; }, 30));
    const auto fallIn = [&](int frames) {
        const double before = countdown.countdown;
        RunFrames(frames);
        return before - countdown.countdown;
    };
    // 30 frames at 1/60 s each make 0.5 s.
    EXPECT_NEAR(fallIn(30), 0.5, 1e-6);
    UseBooster("BoosterTruckSpeed");
    UseBooster("BoosterProductionSpeed");
    // The two videos took frames of their own, so wait again for a countdown with more than the
    // 1.0 s that the next measurement uses up.
    ASSERT_TRUE(RunUntil([&] { return countdown.Enabled() && countdown.countdown > 1.5; }, 10));
    // The truck booster doubles the fall and the time scale doubles it again: 15 frames * 4 / 60 =
    // 1.0 s.
    EXPECT_NEAR(fallIn(15), 1.0, 1e-6) << "a quarter of the frames for the same fall";
}

TEST_F(BoosterTest, TheTutorialsNextStepLeavesARunningProductionBoosterAtDoubleSpeed) {
    StartGameWithAdsRunning();
    UseBooster("BoosterProductionSpeed");
    ASSERT_TRUE(RunUntil([&] { return Find("HintUpgradeReady").ActiveSelf(); }, 30)) << "an upgrade became affordable";
    Tap("FLOOR0");
    ASSERT_EQ(Tutorial::T->currentStep, Step::ButtonUpgradeFloor);
    // The production booster works through the scene's time scale, so a tutorial step that set it
    // back to 1 would cut the effect short.
    EXPECT_EQ(GetScene().Time().timeScale, 2);
    // The booster has to end before the panel closes, so that the step after it is checked against
    // normal speed.
    FramesUntilEffectEnds("BoosterProductionSpeed");
    TapIn("PanelUpdateFloor", "Close");
    ASSERT_EQ(Tutorial::T->currentStep, Step::LvlUp);
    EXPECT_EQ(GetScene().Time().timeScale, 1);
}

TEST_F(BoosterTest, TheProfitBoosterTriplesWhatATruckPaysAndGrantsAndShowsTheBadge) {
    StartGameWithAdsRunning();
    // Keeps this worker from adding to the storage, so that the pay comes from the two boxes set
    // below.
    SaveManager::SM->workersMachinery[0]->GetComponent<WorkerMachineryBehavior>()->SetEnabled(false);
    UseBooster("BoosterProfitValue");
    // Set after the video, whose frames could otherwise change the storage. The box count must
    // agree with the number of profits listed.
    Gm().storageBoxesProfits = {40, 60};
    Gm().amountBoxesStore = 2;
    const double coins = Gm().coins;
    const double experience = Lvl::LV->currentExp;
    ASSERT_TRUE(RunUntil([] { return Gm().statistics.trucks > 0; }, 30));
    // The boxes are worth 40 + 60 = 100, tripled to 300 for coins and experience alike.
    EXPECT_EQ(Gm().coins - coins, 300);
    EXPECT_EQ(Lvl::LV->currentExp - experience, 300);
    // 100 / 5 = 20; a boosted rate would have been 300 / 5 = 60.
    EXPECT_EQ(Gm().offlineEarningsOneSecond, 100.0 / 5) << "the recorded rate is the raw one";
    EXPECT_TRUE(Find("IncomePopup").Child(1)->ActiveSelf());
}

TEST_F(BoosterTest, TheTimeTextHasTwoDigitsOfMinutesAtLeastAndExactlyTwoOfSeconds) {
    // Both parts round down rather than towards zero: 125.5 s gives 2 minutes and 5 seconds, and
    // -0.5 s gives -1 for each part. Minutes do not wrap into hours, so 6000 s reads 100:00.
    const std::pair<float, const char*> cases[] = {{60, "01:00"}, {59.7f, "00:59"},  {6000, "100:00"},
                                                   {0, "00:00"},  {125.5f, "02:05"}, {-0.5f, "-01:-01"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Timer::FloatToTime(seconds), text) << seconds;
    }
}

TEST_F(BoosterTest, ALongerReloadShowsItsProgressOnceASecondAndTheNextReloadLastsNothing) {
    StartGameWithAdsRunning();
    Timer& timer = TimerOf("BoosterTruckSpeed");
    timer.timerDuration = 3;  // as a scene that wanted real reloads would set it
    timer.ResetTimer();
    EXPECT_EQ(timer.timerText->text, "00:03");
    EXPECT_EQ(timer.progressbar->FillAmount(), 0);
    RunFrames(30);
    // 2.5 s are left, which would round down to 00:02 if the text were refreshed each frame as it
    // is during an effect.
    EXPECT_EQ(timer.timerText->text, "00:03") << "not yet a second";
    RunUntil([&] { return timer.timerText->text != "00:03"; }, 2);
    EXPECT_EQ(timer.timerText->text, "00:02");
    // One of three seconds has passed. The bar fills up during a reload, whereas it empties during
    // an effect; the tolerance covers a few frames past the second.
    EXPECT_NEAR(timer.progressbar->FillAmount(), 1.0f / 3, 0.02f);
    // A video's reward that reaches a reloading booster only says what the booster does.
    timer.OnClick_Activate();
    EXPECT_EQ(timer.state, State::Timer);
    EXPECT_EQ(Gm().speedBoost, 1);
    EXPECT_EQ(InfoAnimation().CurrentState(), "InfoShow");
    EXPECT_EQ(InfoText(), timer.booster->infoDescription);
    ASSERT_TRUE(RunUntil([&] { return timer.state == State::WaitingToActivate; }, 4));
    // The longer duration holds for one reload only, which is why the booster used next is ready
    // again two frames after its effect.
    EXPECT_EQ(timer.timerDuration, 0);
    UseBooster("BoosterTruckSpeed");
    FramesUntilEffectEnds("BoosterTruckSpeed");
    RunFrames(2);
    EXPECT_EQ(timer.state, State::WaitingToActivate);
}

// The reload control, as a scene that shows one would have it: lit while any booster reloads.
TEST_F(BoosterTest, TheReloadControlEndsReloadsAndRestartsEffectsAndIsLitOnlyWhileABoosterReloads) {
    // Builds and starts the game in separate steps, because the control must have its image before
    // the session starts.
    BuildGame();
    auto& control = *Find("BoosterBar").GetComponent<Boosters::ReloadBoosters>();
    SceneObject& look = GetScene().CreateObject("ReloadControl", &Find("BoosterBar"));
    control.buttonImage = &look.AddComponent<Image>();
    auto& button = look.AddComponent<Button>();
    session->Start();
    RunFrames(1);
    FinishChooser();
    RunFrames(2);
    // The control dims to the same opacity that a reloading booster's own button has.
    EXPECT_FLOAT_EQ(control.buttonImage->color.a, 0.75f) << "the last reload to end dims it";
    BringAdsUp();
    EXPECT_FALSE(button.Enabled());

    UseBooster("BoosterProfitValue");
    RunSeconds(10);
    Timer& truck = TimerOf("BoosterTruckSpeed");
    // Long enough that the truck booster cannot finish by itself before the control is used.
    truck.timerDuration = 100;
    truck.ResetTimer();
    // Called directly to make the control look at its timers again, now that one of them reloads.
    control.OnBoostTimerEnded();
    EXPECT_FLOAT_EQ(control.buttonImage->color.a, 1);
    EXPECT_TRUE(button.Enabled());

    // One call treats each timer by its state: the running effect goes back from about 50 s to 60,
    // the ready booster is left alone and the reload is cut short.
    control.OnVideoWatched();
    EXPECT_EQ(TimerOf("BoosterProfitValue").currTimer, 60);
    EXPECT_EQ(TimerOf("BoosterProductionSpeed").state, State::WaitingToActivate) << "a ready booster stays ready";
    // The control goes dark at once, before the two frames that the truck booster still needs to
    // become ready.
    EXPECT_FALSE(button.Enabled());
    RunFrames(2);
    EXPECT_EQ(truck.state, State::WaitingToActivate);

    // With an empty list no timer can be reloading, so the control must settle on its dimmed
    // state.
    control.boostersTimers.clear();
    control.OnBoostTimerEnded();
    EXPECT_FLOAT_EQ(control.buttonImage->color.a, 0.75f) << "with no timers it is always dimmed";
    EXPECT_FALSE(button.Enabled());
}

}  // namespace
