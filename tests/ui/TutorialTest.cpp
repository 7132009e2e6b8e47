/*
 * Plays the tutorial as a player would, by tapping named objects and letting frames run, then
 * reads the tutorial's current step, its hint objects and the step number kept in the preferences.
 * The steps run from the welcome through the chooser, the affordable upgrade, the buy button and
 * the level-up to the finish. The fixture's helpers carry a new game to a given step, so a test
 * starts where its subject begins. Frames or seconds are run between a tap and a check wherever
 * the effect arrives later than the tap.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "scene/GameFixture.h"
#include "ui/Tutorial.h"

namespace {

class TutorialTest : public GameFixture {
protected:
    static Tutorial& Guide() { return *Tutorial::T; }
    // Reads the step object's own active flag, so it stays true while a panel covers the hint.
    // HintSeen below asks the other question, whether the bubble is really drawn; a waiting step
    // has the first true and the second false.
    static bool HintShown(Step step) { return Guide().ObjectStep[static_cast<std::size_t>(step)]->ActiveSelf(); }
    // Scrolling counts as unlocked only when the view is enabled and its arrows are active, so a
    // false result doesn't tell which of the two is off.
    bool Scrollable() { return Guide().scrollGame->Enabled() && Find("ScrollArrows").ActiveSelf(); }
    int StoredStep() { return preferences.GetInt("TutorialStep"); }
    // Through the welcome and the chooser, until an upgrade is affordable and its hint shows.
    void PlayToAnAffordableUpgrade() {
        StartGame();
        RunFrames(1);
        FinishChooser();
        // A new game has no coins and FLOOR0's first level costs 50, so this amount is exactly
        // enough. The frame after it lets the tutorial notice the balance and show its hint.
        Income::I->ChangeCoins(50);
        RunFrames(1);
    }
    // On through the first upgrade until the full bar shows the level-up hint.
    void PlayToTheLevelUpHint() {
        PlayToAnAffordableUpgrade();
        Tap("FLOOR0");
        TapIn("PanelUpdateFloor", "BuyButton");
        TapIn("PanelUpdateFloor", "Close");
        // The panel closes a moment after its control is tapped, so these frames pass before the
        // experience is added.
        RunFrames(10);
        Lvl::LV->IncreaseExpLvl(400);
        RunSeconds(2);
        // A fatal assertion leaves only this helper: the calling test carries on after a failure
        // here, and its later messages may be mere consequences.
        ASSERT_TRUE(HintShown(Step::LvlUp));
    }
    // What a player sees of a hint: its bubble, drawn only while nothing covers what it points at.
    bool HintSeen(const char* hint) { return FindIn(hint, "Bubble").ActiveInHierarchy(); }
    // The hint must be visible on entry and the opener reachable by a tap. Both flags are checked
    // while the panel is open: the bubble must vanish, yet the step must neither advance nor
    // switch its hint off, or nothing would come back after the close.
    void ExpectHiddenWhileOpen(const char* hint, Step step, const char* opener, const char* panel) {
        ASSERT_TRUE(HintSeen(hint)) << hint;
        Tap(opener);
        ASSERT_TRUE(Find(panel).ActiveSelf()) << panel;
        RunFrames(1);
        EXPECT_FALSE(HintSeen(hint)) << hint << " under " << panel;
        EXPECT_EQ(Guide().currentStep, step) << panel;
        EXPECT_TRUE(HintShown(step)) << panel << ": the step waits";
        TapIn(panel, "Close");
        // Half a second covers the panel's delayed closing and the hint's return.
        RunSeconds(0.5);
        EXPECT_FALSE(Find(panel).ActiveSelf()) << panel;
        EXPECT_TRUE(HintSeen(hint)) << hint << " comes back once " << panel << " closes";
    }
    // The hand's fingertip (at its top, a little left of its middle) just under the target.
    static bool PointsAt(const SceneObject& hand, const SceneObject& target) {
        const WorldRect finger = hand.WorldBounds();
        const WorldRect aim = target.WorldBounds();
        // The tip lies a sixteenth of the hand's width left of its middle: a hand from 0 to 1.6
        // has its middle at 0.8 and its tip at 0.7. World y grows upwards, so the hand's top must
        // be at or below the target's bottom edge, by less than 0.2 units.
        const float tipX = (finger.left + finger.right) / 2 - (finger.right - finger.left) / 16;
        return hand.ActiveInHierarchy() && tipX > aim.left && tipX < aim.right && finger.top <= aim.bottom &&
               finger.top > aim.bottom - 0.2f;
    }
};

TEST_F(TutorialTest, ANewGameStartsWithTheWelcomeAndALockedBuilding) {
    StartGame();
    RunFrames(1);
    EXPECT_EQ(Guide().currentStep, Step::Welcome);
    EXPECT_TRUE(HintShown(Step::Welcome));
    EXPECT_FALSE(Scrollable());
    Tap("WelcomeButton");
    EXPECT_EQ(Guide().currentStep, Step::ChoiceTypeFloor);
    EXPECT_FALSE(HintShown(Step::Welcome));
    EXPECT_TRUE(HintShown(Step::ChoiceTypeFloor));
    // The step is stored as soon as it is reached, not when the game quits.
    EXPECT_EQ(StoredStep(), 1);
}

TEST_F(TutorialTest, TheChooserHintFollowsTheTabsAndDoneFinishesIt) {
    StartGame();
    RunFrames(1);
    Tap("WelcomeButton");
    Tap("Next");
    EXPECT_EQ(Guide().stepDescriptionText->text, "Good pick. Hire a worker");
    EXPECT_FALSE(Guide().fingerAnimation->ActiveSelf());
    // Slightly more than the three seconds, so that rounding in the frame times can't leave the
    // hand still hidden.
    RunSeconds(3.1);
    EXPECT_TRUE(Guide().fingerAnimation->ActiveSelf()) << "the hand comes back 3 s later";
    Tap("Next");
    EXPECT_EQ(Guide().stepDescriptionText->text, "Choose a design. Press DONE when you are ready.");
    Tap("DONE");
    EXPECT_EQ(Guide().currentStep, Step::AvailableUpgradeFloor);
    EXPECT_FALSE(HintShown(Step::ChoiceTypeFloor));
    EXPECT_FALSE(HintShown(Step::AvailableUpgradeFloor)) << "shown when an upgrade becomes affordable";
}

// In the chooser the hand points at an item of the tab, then, once one is chosen, at what comes next.
TEST_F(TutorialTest, TheChooserHandMovesOnOnceThePointedItemIsChosen) {
    StartGame();
    RunFrames(1);
    Tap("WelcomeButton");
    RunSeconds(3.1);
    const SceneObject& hand = *Guide().fingerAnimation;
    struct Tab {
        const char* item;
        const char* next;
    };
    // One entry per tab, in the order the chooser shows them. The last leads to DONE, which is not
    // tapped here, so there is no further tab to wait for.
    for (const Tab tab : {Tab{"Slot0", "Next"}, Tab{"Slot0", "Next"}, Tab{"Slot1", "DONE"}}) {
        EXPECT_TRUE(PointsAt(hand, FindIn(tab.item, "Picture"))) << "on to " << tab.next;
        TapIn(tab.item, "Picture");
        EXPECT_TRUE(PointsAt(hand, Find(tab.next))) << tab.next;
        if (std::string_view(tab.next) == "Next") {
            Tap("Next");
            EXPECT_FALSE(hand.ActiveSelf()) << "the hand comes back a moment after the tab opens";
            RunSeconds(3.1);
        }
    }
}

// A panel opened over a hint hides it, unless the panel holds what the hint points at; the hint comes
// back when the panel closes, and the tutorial waits on its step meanwhile.
TEST_F(TutorialTest, TheLevelUpHintHidesUnderTheDeliveryUpgradeAndTheSettings) {
    PlayToTheLevelUpHint();
    ExpectHiddenWhileOpen("HintLevelUp", Step::LvlUp, "DELIVERY", "PanelUpdateDelivery");
    ExpectHiddenWhileOpen("HintLevelUp", Step::LvlUp, "SettingsButton", "PanelSettings");
}

TEST_F(TutorialTest, TheUpgradeHintHidesUnderTheTurboBank) {
    PlayToAnAffordableUpgrade();
    ExpectHiddenWhileOpen("HintUpgradeReady", Step::AvailableUpgradeFloor, "SpeedBank", "PanelSpeedBank");
}

TEST_F(TutorialTest, OpeningTheFloorsPanelWhileTheUpgradeHintShowsMovesOnAtOnce) {
    PlayToAnAffordableUpgrade();
    ASSERT_TRUE(HintShown(Step::AvailableUpgradeFloor));
    Tap("FLOOR0");
    EXPECT_EQ(Guide().currentStep, Step::ButtonUpgradeFloor);
    EXPECT_FALSE(HintShown(Step::AvailableUpgradeFloor));
    EXPECT_TRUE(HintShown(Step::ButtonUpgradeFloor));
    EXPECT_FALSE(Scrollable());
}

TEST_F(TutorialTest, ClosingThePanelWithoutBuyingStillMovesOnAndUnlocksScrolling) {
    PlayToAnAffordableUpgrade();
    // Tapping the floor already moves on to the buy button's step, so closing the panel is what
    // carries the tutorial to the level-up.
    Tap("FLOOR0");
    TapIn("PanelUpdateFloor", "Close");
    EXPECT_EQ(Guide().currentStep, Step::LvlUp);
    EXPECT_TRUE(Scrollable());
    EXPECT_EQ(StoredStep(), 4);
}

TEST_F(TutorialTest, TheLevelUpAtItsStepFinishesTheTutorial) {
    PlayToAnAffordableUpgrade();
    Tap("FLOOR0");
    TapIn("PanelUpdateFloor", "BuyButton");
    // The purchase alone reaches this step, while the panel is still open.
    ASSERT_EQ(Guide().currentStep, Step::LvlUp);
    TapIn("PanelUpdateFloor", "Close");
    RunFrames(10);
    Lvl::LV->IncreaseExpLvl(400);
    RunSeconds(2);
    ASSERT_TRUE(HintShown(Step::LvlUp)) << "the full bar shows the level-up hint";
    Tap("LevelUp");
    EXPECT_TRUE(Guide().finished);
    EXPECT_EQ(Guide().currentStep, Step::FinishTutorial);
    EXPECT_EQ(StoredStep(), 5);
}

TEST_F(TutorialTest, AReturningPlayerWithAFloorResumesAtTheBuyButton) {
    PlayToAnAffordableUpgrade();
    ASSERT_EQ(StoredStep(), 2);
    // The quit is announced before the second StartGame, which then plays the returning player.
    // Step 2 was stored, but the game resumes one step later, at the buy button, and the chooser
    // stays closed because a floor exists.
    GetScene().NotifyQuit();
    StartGame();
    RunFrames(1);
    EXPECT_EQ(Guide().currentStep, Step::ButtonUpgradeFloor);
    EXPECT_FALSE(Find("PanelChooseItem").ActiveSelf());
    EXPECT_FALSE(Scrollable());
}

}  // namespace
