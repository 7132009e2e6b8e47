#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Text.h"
#include "game/GameManager.h"
#include "persistence/SaveManager.h"
#include "persistence/SavedGameFixture.h"
#include "ui/Tutorial.h"

namespace {

class OfflineEarningsTest : public SavedGameFixture {
protected:
    // A saved game earning the rate, saved the given seconds before the clock's present (none: no quit time).
    void WriteGameSavedBefore(std::optional<double> awaySeconds, const std::string& rate) {
        WriteSavedGame(Record("0=0=0=1"), "0,", "0,", "0,");
        preferences.SetString("OfflineEarningsOneSecond", rate);
        if (awaySeconds) {
            ManualClock saved(clock.Now());
            saved.Advance(-*awaySeconds);
            preferences.SetString("QuitTime", std::to_string(SaveManager::DateTimeWord(saved.Now())));
        } else {
            preferences.DeleteKey("QuitTime");
        }
    }
    // Starts the game with the tutorial at the given step and the panel's switch on.
    void StartWithTutorial(Step step) {
        BuildGame();
        auto& tutorial = *Find("Tutorial").GetComponent<Tutorial>();
        tutorial.currentStep = step;
        tutorial.finished = step == Step::FinishTutorial;
        tutorial.openPanelEarnings = true;
        preferences.SetInt("TutorialStep", static_cast<int>(step));
        session->Start();
    }
    SceneObject& Panel() { return *GameManager::GM->panelOfflineEarnings; }
};

TEST_F(OfflineEarningsTest, TheReturnCheckOffersATenthOfTheTimeAwayCappedAtADay) {
    const struct {
        const char* name;
        std::optional<double> awaySeconds;
        const char* rate;
        bool offered;
        double free;
        double video;
        const char* away;  // what the panel says of the time away
    } cases[] = {
        // Not offered: the figures stay those of loading, one second's worth, and tell no time.
        {"179 seconds", 179, "50", false, 5, 10, ""},
        {"180 seconds", 180, "50", true, 900, 1800, "Away 3 min"},
        {"an hour", 3600, "50", true, 18000, 36000, "Away 1 h"},
        {"3 h 12 min 59 s", 11579, "50", true, 57895, 115790, "Away 3 h 12 min"},
        {"a second short of a day", 86399, "50", true, 431995, 863990, "Away 23 h 59 min"},
        {"a day", 86400, "50", true, 432000, 864000, "Away 1 day or more"},
        {"3 days", 3 * 86400, "50", true, 432000, 864000, "Away 1 day or more"},
        {"rate 0", 3 * 86400, "0", false, 0, 0, ""},
        {"clock set back", -3600, "50", false, 5, 10, ""},
        // No quit time counts from 0001-01-01: the one-day cap.
        {"no quit time", std::nullopt, "50", true, 432000, 864000, "Away 1 day or more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        preferences = MemoryPreferenceStore();
        WriteGameSavedBefore(c.awaySeconds, c.rate);
        StartWithTutorial(Step::FinishTutorial);
        EXPECT_EQ(SaveManager::SM->OffersOfflineEarnings(), c.offered);
        EXPECT_EQ(OfflineOffer().freeCoins, c.free);
        EXPECT_EQ(OfflineOffer().adsCoins, c.video);
        EXPECT_EQ(Panel().ActiveSelf(), c.offered);
        RunFrames(1);  // the tutorial opens the panel with whichever figures came last, unless they offer nothing
        EXPECT_EQ(Panel().ActiveSelf(), c.free != 0);
        EXPECT_EQ(Find("AwayTime").GetComponent<Text>()->text, c.away);
        session.reset();
    }
}

TEST_F(OfflineEarningsTest, TheAmountsAreShownOnThePanelsButtons) {
    WriteGameSavedBefore(180, "50");
    StartWithTutorial(Step::FinishTutorial);
    EXPECT_EQ(OfflineOffer().freeButton->text, "900");
    EXPECT_EQ(OfflineOffer().adsButton->text, "1.8K");
}

TEST_F(OfflineEarningsTest, ThePanelOpensByItselfOnlyOnceTheTutorialIsFinishedAndSwitchedOn) {
    WriteGameSavedBefore(3600, "50");
    StartWithTutorial(Step::LvlUp);
    EXPECT_TRUE(SaveManager::SM->OffersOfflineEarnings());
    EXPECT_FALSE(Panel().ActiveSelf());
    session.reset();

    WriteGameSavedBefore(3600, "50");
    BuildGame();
    auto& tutorial = *Find("Tutorial").GetComponent<Tutorial>();
    tutorial.currentStep = Step::FinishTutorial;
    tutorial.openPanelEarnings = false;
    session->Start();
    EXPECT_EQ(OfflineOffer().freeCoins, 18000);
    EXPECT_FALSE(Panel().ActiveSelf()) << "openPanelEarnings is off";
}

// Nothing to offer opens no panel, whichever path would open it: the return check at the start or
// during play, or the finished tutorial when it first runs.
TEST_F(OfflineEarningsTest, AnOfferOfNothingOpensNoPanel) {
    const struct {
        const char* rate;
        bool opens;
        const char* free;  // what the panel would show
    } cases[] = {
        {"0", false, "0"},
        {"1e-9", false, "0"},  // an hour pays 3.6e-7 coins
        {"0.00001", false, "0"},
        {"0.0001", true, "0.04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        preferences = MemoryPreferenceStore();
        WriteGameSavedBefore(3600, c.rate);
        StartWithTutorial(Step::FinishTutorial);
        RunFrames(1);
        EXPECT_EQ(OfflineOffer().freeButton->text, c.free);
        EXPECT_EQ(Panel().ActiveSelf(), c.opens) << "at the start";

        Panel().SetActive(false);
        GetScene().NotifyPause(true);
        clock.Advance(3600);
        GetScene().NotifyPause(false);
        EXPECT_EQ(Panel().ActiveSelf(), c.opens) << "back during play";
        session.reset();
    }
}

TEST_F(OfflineEarningsTest, ABreakDuringPlayIsCountedFromThePauseThatSavedIt) {
    StartWithTutorial(Step::FinishTutorial);
    RunFrames(1);
    FinishChooser();
    RunSeconds(60);  // trucks set the rate
    const double rate = GameManager::GM->offlineEarningsOneSecond;
    ASSERT_GT(rate, 0);
    ASSERT_FALSE(Panel().ActiveSelf()) << "a new game has nothing to offer";

    GetScene().NotifyPause(true);
    clock.Advance(600);
    GetScene().NotifyPause(false);
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(SaveManager::SM->timeDifference).count(), 600);
    EXPECT_DOUBLE_EQ(OfflineOffer().freeCoins, rate * 600 / 10);
    EXPECT_TRUE(Panel().ActiveSelf());

    Panel().SetActive(false);
    GetScene().NotifyPause(true);
    clock.Advance(100);
    GetScene().NotifyPause(false);
    EXPECT_FALSE(SaveManager::SM->OffersOfflineEarnings());
    EXPECT_FALSE(Panel().ActiveSelf());
}

}  // namespace
