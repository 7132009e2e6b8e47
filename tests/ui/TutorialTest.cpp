#include <gtest/gtest.h>

#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "platform/Button.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "scene/GameFixture.h"
#include "ui/Tutorial.h"

namespace {

class TutorialTest : public GameFixture {
protected:
    static Tutorial& Guide() { return *Tutorial::T; }
    static bool HintShown(Step step) { return Guide().ObjectStep[static_cast<std::size_t>(step)]->ActiveSelf(); }
    bool Scrollable() { return Guide().scrollGame->Enabled() && Find("ScrollArrows").ActiveSelf(); }
    int StoredStep() { return preferences.GetInt("TutorialStep"); }
    // Through the welcome and the chooser, until an upgrade is affordable and its hint shows.
    void PlayToAnAffordableUpgrade() {
        StartGame();
        RunFrames(1);
        FinishChooser();
        Income::I->ChangeCoins(50);
        RunFrames(1);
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
    EXPECT_EQ(StoredStep(), 1);
}

TEST_F(TutorialTest, TheChooserHintFollowsTheTabsAndDoneFinishesIt) {
    StartGame();
    RunFrames(1);
    Tap("WelcomeButton");
    Tap("Next");
    EXPECT_EQ(Guide().stepDescriptionText->text, "Good pick. Hire a worker");
    EXPECT_FALSE(Guide().fingerAnimation->ActiveSelf());
    RunSeconds(3.1);
    EXPECT_TRUE(Guide().fingerAnimation->ActiveSelf()) << "the hand comes back 3 s later";
    Tap("Next");
    EXPECT_EQ(Guide().stepDescriptionText->text, "Choose a design. Press DONE when you are ready.");
    Tap("DONE");
    EXPECT_EQ(Guide().currentStep, Step::AvailableUpgradeFloor);
    EXPECT_FALSE(HintShown(Step::ChoiceTypeFloor));
    EXPECT_FALSE(HintShown(Step::AvailableUpgradeFloor)) << "shown when an upgrade becomes affordable";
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
    GetScene().NotifyQuit();
    StartGame();
    RunFrames(1);
    EXPECT_EQ(Guide().currentStep, Step::ButtonUpgradeFloor);
    EXPECT_FALSE(Find("PanelChooseItem").ActiveSelf());
    EXPECT_FALSE(Scrollable());
}

}  // namespace
