#include <gtest/gtest.h>

#include <chrono>

#include "boosters/BoosterFixture.h"
#include "boosters/Timer.h"
#include "boosters/UISpeedBoostBank.h"
#include "boosters/UITimeBehaviorBoost.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/GameManager.h"
#include "monetisation/AdsManager.h"

namespace {

constexpr double hour = 3600;

class SpeedBankTest : public BoosterFixture {
protected:
    static GameManager& Gm() { return *GameManager::GM; }
    UITimeBehaviorBoost& Bank() { return *Find("Bank").GetComponent<UITimeBehaviorBoost>(); }
    std::string ChipTime() { return Bank().timeText->text; }
    std::string PanelTime() { return FindIn("PanelSpeedBank", "Time").GetComponent<Text>()->text; }
    bool AddButtonPressable() { return FindIn("PanelSpeedBank", "AddTime").GetComponent<Button>()->Interactable(); }
    // Opens the bank's panel from its chip in the booster bar.
    void OpenPanel() {
        Tap("SpeedBank");
        ASSERT_TRUE(Find("PanelSpeedBank").ActiveSelf());
    }
    // A press on the panel's +4 HOURS, then the video watched to the end.
    void AddFourHours() {
        WatchVideoAfter([&] { TapIn("PanelSpeedBank", "AddTime"); });
        ASSERT_EQ(Ads().currentVideoType, VideoType::SpeedBoostBank);
        RunFrames(1);
    }
    // The device clock moves on while the game runs (the bank drains in real time).
    void Wait(double seconds) {
        clock.Advance(seconds);
        RunFrames(1);
    }
};

TEST_F(SpeedBankTest, OneUseOfAnEmptyBankShowsFourHoursAndASixthOfTheBarAndHoldsTheTrucksAtDoubleSpeed) {
    StartGameWithAdsRunning();
    RunFrames(1);
    EXPECT_EQ(ChipTime(), "0h:0m:0s");
    EXPECT_EQ(Gm().speedBoost, 1);
    OpenPanel();
    AddFourHours();
    EXPECT_EQ(ChipTime(), "4h:0m:0s");
    EXPECT_EQ(PanelTime(), "4h:0m:0s");
    EXPECT_FLOAT_EQ(Bank().barTime->FillAmount(), 1.0f / 6);
    EXPECT_FLOAT_EQ(FindIn("PanelSpeedBank", "Fill").GetComponent<Image>()->FillAmount(), 1.0f / 6);
    EXPECT_EQ(Gm().speedBoost, 2);
    Wait(hour + 61.5);
    EXPECT_EQ(ChipTime(), "2h:58m:58s") << "it drains in real time";
    TapIn("PanelSpeedBank", "Close");
    EXPECT_FALSE(Find("PanelSpeedBank").ActiveSelf());
}

TEST_F(SpeedBankTest, TheAddButtonIsPressableUnderTwentyHoursAndNotAtTwenty) {
    StartGameWithAdsRunning();
    OpenPanel();
    for (int use = 1; use <= 5; ++use) {
        AddFourHours();
        EXPECT_TRUE(AddButtonPressable()) << use << " uses, drained by the seconds between the videos";
    }
    EXPECT_GT(Bank().closedSeconds - Bank().ElapsedSeconds(), 20 * hour - 60);
    AddFourHours();
    EXPECT_FALSE(AddButtonPressable()) << "one more use would pass 24 hours";
    // At exactly 20 hours banked the next use would reach the ceiling: no more; a second less, and it may.
    UITimeBehaviorBoost::closedSeconds = static_cast<int>(Bank().ElapsedSeconds() + 20 * hour);
    RunFrames(1);
    EXPECT_EQ(ChipTime(), "20h:0m:0s");
    EXPECT_FALSE(AddButtonPressable());
    Wait(1);
    EXPECT_TRUE(AddButtonPressable()) << "the bank drained a second while the panel was open";
}

TEST_F(SpeedBankTest, ABankThatRunsOutSetsTheTrucksBackToNormalInThatFrame) {
    StartGameWithAdsRunning();
    OpenPanel();
    AddFourHours();
    Wait(4 * hour - 1);
    EXPECT_EQ(ChipTime(), "0h:0m:1s");
    EXPECT_EQ(Gm().speedBoost, 2);
    Wait(1);
    EXPECT_EQ(ChipTime(), "0h:0m:0s");
    EXPECT_EQ(Gm().speedBoost, 1);
    // A dry bank owes nothing: time spent empty is not taken from the next use.
    Wait(5 * hour);
    AddFourHours();
    EXPECT_EQ(ChipTime(), "4h:0m:0s");
}

// The bank counts real time: a device clock set back adds nothing, a change of the zone's offset
// (daylight saving, travel) moves nothing, and the bank drains on from the new reading.
TEST_F(SpeedBankTest, AClockSetBackOrAZoneChangeWhileTheGameRunsNeverGrowsTheBank) {
    StartGameWithAdsRunning();
    OpenPanel();
    AddFourHours();
    Wait(hour);
    ASSERT_EQ(ChipTime(), "3h:0m:0s");
    Wait(-10 * hour);
    EXPECT_EQ(ChipTime(), "3h:0m:0s") << "ten hours back gives nothing";
    Wait(60);
    EXPECT_EQ(ChipTime(), "2h:59m:0s") << "it drains on from the clock's new reading";
    for (const std::int32_t offset : {7200 + 3600, 7200, -5 * 3600}) {
        clock.SetOffset(offset);
        RunFrames(1);
        EXPECT_EQ(ChipTime(), "2h:59m:0s") << "zone offset " << offset;
    }
    EXPECT_TRUE(AddButtonPressable());
    AddFourHours();
    EXPECT_NEAR(UITimeBehaviorBoost::totalSecons, 4 * hour + 2 * hour + 59 * 60, 5)
        << "less the seconds the video took";
}

TEST_F(SpeedBankTest, TheClosedTimeDrainsTheBankAtSetUpButNeverBelowEmpty) {
    struct Case {
        const char* what;
        int banked;  // left by an earlier game of the same run of the program
        double closed;
        int left;  // after set-up
    };
    const Case cases[] = {
        {"six hours banked, five closed", static_cast<int>(6 * hour), 5 * hour, static_cast<int>(hour)},
        {"nothing banked, five hours closed", 0, 5 * hour, 0},
        {"a clock set back a day", 0, -24 * hour, 0},
    };
    for (const Case& c : cases) {
        StartGameWithAdsRunning();
        session->GetScene().NotifyPause(true);
        clock.Advance(c.closed);
        BuildGame();
        UITimeBehaviorBoost::closedSeconds = c.banked;
        session->Start();
        RunFrames(1);
        EXPECT_EQ(Bank().timeQuit, c.closed) << c.what;
        EXPECT_EQ(UITimeBehaviorBoost::closedSeconds, c.left) << c.what;
        EXPECT_EQ(ChipTime(), UITimeBehaviorBoost::TimeText(c.left)) << c.what;
        BringAdsUp();
        OpenPanel();
        AddFourHours();
        // What the seconds since set-up drained, and four hours more.
        EXPECT_NEAR(UITimeBehaviorBoost::totalSecons, c.left + 14400, 5) << c.what;
    }
}

TEST_F(SpeedBankTest, ANewGameCountsItsClosedTimeFromYearOneAndStillBanksEveryUse) {
    StartGameWithAdsRunning();
    EXPECT_GT(Bank().timeQuit, 60.0 * 365 * 24 * hour);
    OpenPanel();
    AddFourHours();
    EXPECT_EQ(ChipTime(), "4h:0m:0s");
}

TEST_F(SpeedBankTest, AnEmptyBankNeverCancelsTheTruckBoosterNorDoesItsEndCancelTheBank) {
    StartGameWithAdsRunning();
    auto& truck = *Find("BoosterTruckSpeed").GetComponent<Boosters::Timer>();
    WatchVideoAfter([&] { Tap("BoosterTruckSpeed"); });
    ASSERT_EQ(truck.state, Boosters::Timer::State::Activated);
    for (int i = 0; i < 600; ++i) {
        RunFrames(1);
        ASSERT_EQ(Gm().speedBoost, 2) << "frame " << i << " of the truck booster, the bank empty";
    }
    // The bank runs out while the truck booster runs, and the booster ends while the bank is full.
    OpenPanel();
    AddFourHours();
    Wait(4 * hour);
    EXPECT_EQ(ChipTime(), "0h:0m:0s");
    EXPECT_EQ(Gm().speedBoost, 2) << "the truck booster still runs";
    AddFourHours();
    ASSERT_TRUE(RunUntil([&] {
        EXPECT_EQ(Gm().speedBoost, 2);
        return truck.state == Boosters::Timer::State::Timer;
    }));
    EXPECT_EQ(Gm().speedBoost, 2) << "the bank holds the trucks in the frame the booster ends";
}

TEST_F(SpeedBankTest, TheBoosterPopUpAndTheBankPanelLeaveEachOthersButtonsClear) {
    StartGameWithAdsRunning();
    const WorldRect popup = Find("BoosterInfoPanel").WorldBounds();
    for (const char* button : {"AddTime", "Close"}) {
        EXPECT_TRUE(popup.Intersect(FindIn("PanelSpeedBank", button).WorldBounds()).Empty()) << button;
    }
    EXPECT_TRUE(popup.Intersect(FindIn("PanelSpeedBank", "Card").WorldBounds()).Empty())
        << "the pop-up may show while the panel is open: it stays above the card";
}

}  // namespace
