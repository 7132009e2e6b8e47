/*
 * Plays the game by taps up to the moments when it may ask for an interstitial, and counts how
 * many the scripted mediation SDK has shown. An ad is made ready before each chance, so a count
 * that stays put means the game did not ask, not that there was nothing to show. The table-driven
 * tests reset the preferences, write a new save and start a new game for each case, which gives
 * them new ad SDKs and a count from zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "game/UpdateData.h"
#include "monetisation/AdsFixture.h"

namespace {

// Who asks for an interstitial, and when: the level-up, the floor bought with coins, the upgrade panel's close.
class InterstitialCallersTest : public AdsFixture {
protected:
    // A running total for the current SDK object, so a test that stays in one game compares it
    // with an earlier reading.
    int InterstitialsShown() const { return mediation->interstitial.shows; }
    void KeepAnInterstitialReady() { mediation->interstitial.ready = true; }
    // Works through the two panels that follow a level-up, then waits for them to finish before
    // the next level is earned.
    void TakeTheBonus() {
        TapIn("PanelBonusLvlUp", "FreeButton");
        TapIn("PanelReward", "CollectButton");
        RunSeconds(2.5);
    }
};

// The loop variable is the level reached by the tap. Levels 2 and 3 add nothing, 4 and 5 add one
// show each, so the total runs 0, 0, 1, 2.
TEST_F(InterstitialCallersTest, ALevelUpAsksForOneFromLevelFourOn) {
    StartGameWithAdsRunning();
    for (int level = 2; level <= 5; ++level) {
        SCOPED_TRACE(level);
        KeepAnInterstitialReady();
        const int shown = InterstitialsShown();
        // Grants the full experience the current level needs; the table is indexed from zero, so
        // level 1 reads entry 0.
        Lvl::LV->IncreaseExpLvl(Lvl::LV->expUpLvl[static_cast<std::size_t>(Lvl::LV->currentLvl - 1)]);
        ASSERT_TRUE(RunUntil([] { return Lvl::LV->lvlUp->Interactable(); }, 5));
        Tap("LevelUp");
        ASSERT_EQ(Lvl::LV->currentLvl, level);
        EXPECT_EQ(InterstitialsShown(), level >= 4 ? shown + 1 : shown);
        // Called on each pass, also at levels 2 and 3 where no interstitial is up.
        mediation->CloseInterstitial();
        RunFrames(1);
        TakeTheBonus();
    }
}

TEST_F(InterstitialCallersTest, AFloorBoughtWithCoinsWhileThreeAreOpenAsksForOneAndTheVideoRouteNever) {
    const struct {
        const char* name;
        // Floors open before the purchase, so 3 means that the fourth is being bought.
        int openFloors;
        bool byVideo;
        bool asks;
    } cases[] = {
        {"the third floor, with coins", 2, false, false},
        {"the fourth floor, with coins", 3, false, true},
        {"the fourth floor, by video", 3, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        preferences = MemoryPreferenceStore();
        // The design lists name one entry for each open floor and must agree with the count that
        // ends the record.
        const std::string designs = c.openFloors == 2 ? "0,1," : "0,1,2,";
        WriteSavedGame(Record("1000000000=0=0=" + std::to_string(c.openFloors)), designs, designs, designs);
        preferences.SetInt("Lvl", 30);
        preferences.SetInt("TutorialStep", static_cast<int>(Step::FinishTutorial));
        StartGame();
        BringAdsUp();
        ASSERT_FALSE(GameManager::GM->panelOfflineEarnings->ActiveSelf()) << "a game that earns nothing yet";
        KeepAnInterstitialReady();
        if (c.byVideo) {
            direct->FillRewarded();
            RunFrames(1);
        }
        // Covers are indexed from zero, so with 3 floors open entry 3 is the next one for sale.
        SceneObject& cover = *SaveManager::SM->emptyFloors[static_cast<std::size_t>(c.openFloors)];
        ASSERT_TRUE(cover.ActiveSelf());
        SceneObject& button = *cover.FindChild(c.byVideo ? "VideoButton" : "BuyButton");
        // Scrolled to the middle of the screen, as a player drags the building.
        Find("BuildingView").GetComponent<ScrollView>()->ScrollBy(button.WorldPosition().y / 0.01f);
        TapOnceReachable(button);
        if (c.byVideo) {
            // The reward comes before the close, and the half second lets the purchase go through.
            direct->LastRewarded().EarnReward();
            direct->LastRewarded().Close();
            RunSeconds(0.5);
        }
        // Rules out a missed tap, which would also leave the count at 0.
        ASSERT_TRUE(GameManager::GM->panelChooseItem->ActiveSelf()) << "the floor was bought";
        EXPECT_EQ(InterstitialsShown(), c.asks ? 1 : 0);
    }
}

TEST_F(InterstitialCallersTest, ClosingTheUpgradePanelAsksForOneInTenTimesOnceTheUpgradeIsPastLevelTenWithFourFloors) {
    const struct {
        const char* name;
        int floor0Level;
        int openFloors;
        // Bounds on the shows in 200 closes. One in ten gives 20 on average with a spread of about
        // 4.2, so 10 to 35 leaves room for chance; 0 and 0 demand none at all.
        int fewest;
        int most;
    } cases[] = {
        {"level 11, four floors", 11, 4, 10, 35},
        {"level 10, four floors", 10, 4, 0, 0},
        {"level 11, three floors", 11, 3, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        preferences = MemoryPreferenceStore();
        const std::string designs = c.openFloors == 3 ? "0,1,2," : "0,1,2,3,";
        // Sets the level of floor 0 directly. Level 10 is the last that never asks and 11 the
        // first that may.
        WriteSavedGame(Record("0=0=0=" + std::to_string(c.openFloors), {{"FLOOR0", c.floor0Level}}), designs, designs,
                       designs);
        preferences.SetInt("TutorialStep", static_cast<int>(Step::FinishTutorial));
        StartGame();
        BringAdsUp();
        ASSERT_FALSE(GameManager::GM->panelOfflineEarnings->ActiveSelf()) << "a game that earns nothing yet";
        // The panel is closed without buying, so the level stays at the case's value for all 200
        // passes.
        for (int close = 0; close < 200; ++close) {
            KeepAnInterstitialReady();
            TapOnceReachable(Machine(0).Object());
            ASSERT_TRUE(Find("PanelUpdateFloor").ActiveSelf());
            TapIn("PanelUpdateFloor", "Close");
            RunSeconds(0.15);
        }
        EXPECT_GE(InterstitialsShown(), c.fewest);
        EXPECT_LE(InterstitialsShown(), c.most) << "of 200 closes";
    }
}

}  // namespace
