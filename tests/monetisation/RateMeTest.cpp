/*
 * Checks when the rating prompt appears and what its answers leave behind. Opening floors raises
 * the prompt, a button on it closes it, and the RatePressed preference decides whether it may
 * return: Later leaves it at 0, while Rate and Never set it to 1. The preferences outlive
 * StartGame, so calling that again within a test stands for the next launch.
 */
#include <gtest/gtest.h>

#include "game/GameManager.h"
#include "monetisation/RateMe.h"
#include "persistence/SaveManager.h"
#include "scene/GameFixture.h"

namespace {

constexpr const char* storePage = "https://play.google.com/store/apps/details?id=com.cratewick.game";

class RateMeTest : public GameFixture {
protected:
    bool PromptShown() { return Find("PanelRateMe").ActiveSelf(); }
    void Answer(const char* button) {
        TapIn("PanelRateMe", button);
        EXPECT_FALSE(PromptShown()) << button << " closes the prompt";
    }
};

TEST_F(RateMeTest, FromTheThirdFloorOnThePromptFollowsEveryDesignUntilNever) {
    StartGameWithFirstFloor();
    EXPECT_FALSE(PromptShown());
    OpenNextFloor();
    EXPECT_FALSE(PromptShown()) << "two floors are not enough";

    audio.Clear();
    // This opens the third floor: one came with the start and one was opened above.
    OpenNextFloor();
    EXPECT_TRUE(PromptShown());
    EXPECT_EQ(audio.CountOf("RateMePanelAppear"), 1);
    Answer("Later");
    EXPECT_EQ(preferences.GetInt("RatePressed"), 0);

    OpenNextFloor();
    EXPECT_TRUE(PromptShown()) << "Later leaves it due";
    Answer("Never");
    EXPECT_EQ(preferences.GetInt("RatePressed"), 1);
    EXPECT_TRUE(Device().urlOpener.Opened().empty());

    OpenNextFloor();
    EXPECT_FALSE(PromptShown());
    StartGame();
    RunFrames(1);
    OpenNextFloor();
    EXPECT_FALSE(PromptShown()) << "the answer is kept across launches";
}

TEST_F(RateMeTest, RateOpensTheGamesStorePageAndEndsThePrompt) {
    StartGameWithFirstFloor();
    OpenNextFloor();
    OpenNextFloor();
    Answer("Rate");
    // The whole list is compared, so a second opened address would fail as well as a wrong one.
    EXPECT_EQ(Device().urlOpener.Opened(), std::vector<std::string>{storePage});
    EXPECT_EQ(preferences.GetInt("RatePressed"), 1);
    OpenNextFloor();
    EXPECT_FALSE(PromptShown());
}

TEST_F(RateMeTest, TheStoreAddressComesFromTheSettings) {
    settings.storeAddress = "https://store.example";
    StartGameWithFirstFloor();
    EXPECT_EQ(RateMe::In->StoreLink(), "https://store.example/store/apps/details?id=com.cratewick.game");
}

TEST_F(RateMeTest, DeletingTheSaveAllowsThePromptAgain) {
    preferences.SetInt("RatePressed", 1);
    StartGameWithFirstFloor();
    // This shows that a stored 1 is honoured at the start, so the false at the end must come from
    // deleting the save.
    EXPECT_TRUE(RateMe::In->IsRateButtonPressedBefore());
    SaveManager::SM->DeleteSave();
    StartGame();
    RunFrames(1);
    EXPECT_FALSE(RateMe::In->IsRateButtonPressedBefore());
}

TEST_F(RateMeTest, TheTestPanelsStoreLinksOpenTheStoreAndLeaveThePromptDue) {
    StartGameWithFirstFloor();
    EnterTestPanelCode(settings.testPanelCode);
    for (int link = 1; link <= 5; ++link) {
        TapIn("PanelTest", "StoreLink" + std::to_string(link));
    }
    // Five equal entries mean that each link opened the page exactly once. Unlike the prompt's
    // Rate button, these links must not record an answer.
    EXPECT_EQ(Device().urlOpener.Opened(), std::vector<std::string>(5, storePage));
    EXPECT_EQ(preferences.GetInt("RatePressed"), 0);
    EXPECT_FALSE(RateMe::In->IsRateButtonPressedBefore());
}

}  // namespace
