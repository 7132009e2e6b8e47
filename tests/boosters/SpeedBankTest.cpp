#include <gtest/gtest.h>

#include <chrono>

#include "boosters/Timer.h"
#include "boosters/UISpeedBoostBank.h"
#include "boosters/UITimeBehaviorBoost.h"
#include "game/GameManager.h"
#include "monetisation/AdsManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "scene/GameFixture.h"

namespace {

constexpr double hour = 3600;

class SpeedBankTest : public GameFixture {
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
        TapIn("PanelSpeedBank", "AddTime");
        ASSERT_EQ(AdsManager::In->currentVideoType, VideoType::SpeedBoostBank);
        UISpeedBoostBank::In->OnVideoWatched();
        RunFrames(1);
    }
    // The device clock moves on while the game runs (the bank drains in real time).
    void Wait(double seconds) {
        clock.Advance(seconds);
        RunFrames(1);
    }
};

TEST_F(SpeedBankTest, OneUseOfAnEmptyBankShowsFourHoursAndASixthOfTheBarAndHoldsTheTrucksAtDoubleSpeed) {
    StartGameWithFirstFloor();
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
    EXPECT_EQ(ChipTime(), "2h:58m:59s") << "it drains in real time";
    TapIn("PanelSpeedBank", "Close");
    EXPECT_FALSE(Find("PanelSpeedBank").ActiveSelf());
}

TEST_F(SpeedBankTest, TheAddButtonIsPressableUnderTwentyHoursAndNotAtTwenty) {
    StartGameWithFirstFloor();
    OpenPanel();
    for (int use = 1; use <= 4; ++use) {
        AddFourHours();
        EXPECT_TRUE(AddButtonPressable()) << use * 4 << " h banked";
    }
    AddFourHours();
    EXPECT_EQ(ChipTime(), "20h:0m:0s");
    EXPECT_FALSE(AddButtonPressable()) << "one more use would pass 24 hours";
    Wait(1);
    EXPECT_TRUE(AddButtonPressable()) << "the bank drained a second while the panel was open";
}

TEST_F(SpeedBankTest, ABankThatRunsOutSetsTheTrucksBackToNormalInThatFrame) {
    StartGameWithFirstFloor();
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

TEST_F(SpeedBankTest, TheClosedTimeDrainsTheBankAtSetUpButNeverBelowEmpty) {
    struct Case {
        const char* what;
        int banked;  // left by an earlier game of the same run of the program
        double closed;
        const char* shownAfterOneUse;
    };
    const Case cases[] = {
        {"six hours banked, five closed", static_cast<int>(6 * hour), 5 * hour, "5h:0m:0s"},
        {"nothing banked, five hours closed", 0, 5 * hour, "4h:0m:0s"},
        {"a clock set back a day", 0, -24 * hour, "4h:0m:0s"},
    };
    for (const Case& c : cases) {
        StartGameWithFirstFloor();
        RunFrames(2);
        session->GetScene().NotifyPause(true);
        clock.Advance(c.closed);
        BuildGame();
        UITimeBehaviorBoost::closedSeconds = c.banked;
        session->Start();
        RunFrames(1);
        EXPECT_EQ(Bank().timeQuit, c.closed) << c.what;
        OpenPanel();
        AddFourHours();
        EXPECT_EQ(ChipTime(), c.shownAfterOneUse) << c.what;
    }
}

TEST_F(SpeedBankTest, ANewGameCountsItsClosedTimeFromYearOneAndStillBanksEveryUse) {
    StartGameWithFirstFloor();
    EXPECT_GT(Bank().timeQuit, 60.0 * 365 * 24 * hour);
    OpenPanel();
    AddFourHours();
    EXPECT_EQ(ChipTime(), "4h:0m:0s");
}

TEST_F(SpeedBankTest, AnEmptyBankNeverCancelsTheTruckBoosterNorDoesItsEndCancelTheBank) {
    StartGameWithFirstFloor();
    RunFrames(2);
    const auto useTruckBooster = [&] {
        Tap("BoosterTruckSpeed");
        AdsManager::In->selectedBooster->OnClick_Activate();
    };
    auto& truck = *Find("BoosterTruckSpeed").GetComponent<Boosters::Timer>();
    useTruckBooster();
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
    StartGameWithFirstFloor();
    const WorldRect popup = Find("BoosterInfoPanel").WorldBounds();
    for (const char* button : {"AddTime", "Close"}) {
        EXPECT_TRUE(popup.Intersect(FindIn("PanelSpeedBank", button).WorldBounds()).Empty()) << button;
    }
    EXPECT_TRUE(popup.Intersect(FindIn("PanelSpeedBank", "Card").WorldBounds()).Empty())
        << "the pop-up may show while the panel is open: it stays above the card";
}

}  // namespace
