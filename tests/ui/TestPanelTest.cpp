/*
 * Exercises the testers' panel in the running game: the code that opens it, the coin and level
 * buttons, the frame time display and the save slots. Most tests start the game, enter the code
 * and press the panel's buttons as a player would, then read the result from the game's static
 * instances, the drawn labels or the stored preferences. Two stand apart: one checks the frame
 * time text without a game, the other the top bar's placing at the start.
 */
#include <gtest/gtest.h>

#include "engine/Text.h"
#include "game/GameManager.h"
#include "game/Lvl.h"
#include "persistence/DebugSavePanel.h"
#include "scene/GameFixture.h"
#include "ui/FPSDisplay.h"
#include "ui/UIGetCoins.h"

namespace {

class TestPanelTest : public GameFixture {
protected:
    bool PanelOpen() { return Find("PanelTest").ActiveSelf(); }
    // Each digit is pressed on its own button, named Dot and the digit, so "31" taps Dot3 and then
    // Dot1.
    void TapDigits(const std::string& digits) {
        for (const char digit : digits) {
            TapIn("PanelSettings", std::string("Dot") + digit);
        }
    }
    std::string Slot(int i) { return FindIn("DebugSavePanel", "Save" + std::to_string(i)).GetComponent<Text>()->text; }
};

TEST_F(TestPanelTest, OnlyTheRightCodeOpensItAndAWrongDigitKeepsItShutUntilReset) {
    // The code is set before the game starts, so the game begins with the one this test types.
    settings.testPanelCode = "312213";
    StartGameWithFirstFloor();
    Tap("SettingsButton");
    TapDigits("31221");
    EXPECT_FALSE(PanelOpen());
    TapDigits("1");
    EXPECT_FALSE(PanelOpen()) << "312211 is not the code";
    // Digits pile up until a reset: after 312211 these six make 312211312213, which is not the
    // code although it ends with it.
    TapDigits("312213");
    EXPECT_FALSE(PanelOpen()) << "the wrong digits stay in front of the code";
    TapIn("PanelSettings", "Version");
    TapDigits("312213");
    EXPECT_TRUE(PanelOpen()) << "after the reset the code opens it";
    TapIn("PanelTest", "Close");
    EXPECT_FALSE(PanelOpen());
}

TEST_F(TestPanelTest, TheCoinButtonsPayTheNineTestAmounts) {
    StartGameWithFirstFloor();
    EnterTestPanelCode(settings.testPanelCode);
    ASSERT_TRUE(PanelOpen());
    // The captions step by thousands: after T comes aa for 1e15 and then ab for 1e18, so 5e16
    // reads 50aa and 5e20 reads 500ab.
    const double amounts[] = {5e4, 5e7, 5e10, 5e13, 5e16, 5e20, 5e23, 5e26, 5e29};
    const char* captions[] = {"+50K", "+50M", "+50B", "+50T", "+50aa", "+500ab", "+500ac", "+500ad", "+500ae"};
    for (int i = 0; i < 9; ++i) {
        // The balance grows with each press, so each amount is checked as a difference.
        const double before = GameManager::GM->coins;
        SceneObject& button = FindIn("PanelTest", "Coins" + std::to_string(i));
        EXPECT_EQ(button.FindChild("Caption")->GetComponent<Text>()->text, captions[i]);
        pointer->TapObject(button);
        EXPECT_EQ(GameManager::GM->coins - before, amounts[i]) << i;
    }
}

TEST_F(TestPanelTest, TheLevelButtonsRaiseTheLevelAndOfferThatLevelsBonus) {
    StartGameWithFirstFloor();
    EnterTestPanelCode(settings.testPanelCode);
    TapIn("PanelTest", "Levels10");
    // Ten levels on top of the starting level 1 give 11, and the single level below makes it 12.
    EXPECT_EQ(Lvl::LV->currentLvl, 11);
    EXPECT_TRUE(Find("PanelBonusLvlUp").ActiveSelf());
    TapIn("PanelTest", "Levels1");
    EXPECT_EQ(Lvl::LV->currentLvl, 12);
}

TEST_F(TestPanelTest, TheFrameTimeShowsWhileSwitchedOnSmoothedAtSixtyFramesASecond) {
    StartGameWithFirstFloor();
    EnterTestPanelCode(settings.testPanelCode);
    RunFrames(2);
    EXPECT_TRUE(GetScene().GuiPass().Labels().empty()) << "off until a tester switches it on";

    TapIn("PanelTest", "FrameTime");
    // The shown time is smoothed, so it gets three seconds to settle at 1/60 s, which is 16.7 ms.
    RunSeconds(3);
    ASSERT_EQ(GetScene().GuiPass().Labels().size(), 1u);
    const Gui::Label& label = GetScene().GuiPass().Labels()[0];
    EXPECT_EQ(label.text, "16.7 ms (60 fps)");
    EXPECT_EQ(label.position.x, 0);
    EXPECT_EQ(label.position.y, 150);
    EXPECT_EQ(label.size.x, 480);
    EXPECT_EQ(label.size.y, 17) << "854 × 2 / 100, whole";
    EXPECT_EQ(label.fontSize, 34) << "854 × 2 / 50, whole";
    EXPECT_EQ(label.alignment, TextAlignment::Right);
    EXPECT_EQ(label.color.r, 1);
    EXPECT_EQ(label.color.g, 0);

    // The same button switches the display off. Labels are read after one more frame, since they
    // are drawn anew by the GUI pass.
    TapIn("PanelTest", "FrameTime");
    RunFrames(1);
    EXPECT_TRUE(GetScene().GuiPass().Labels().empty());
}

// The text comes from a static function, so no game is needed. For example 1000 / 144 is 6.94 ms,
// shown as 6.9.
TEST(FPSDisplayText, ShowsMillisecondsToATenthAndWholeFramesPerSecond) {
    EXPECT_EQ(FPSDisplay::FrameTimeText(1.0f / 60), "16.7 ms (60 fps)");
    EXPECT_EQ(FPSDisplay::FrameTimeText(0.05f), "50.0 ms (20 fps)");
    EXPECT_EQ(FPSDisplay::FrameTimeText(1.0f / 144), "6.9 ms (144 fps)");
}

TEST_F(TestPanelTest, TheSaveSlotsTakeTheSavedRecordAndCarryItThroughTheClipboard) {
    StartGameWithFirstFloor();
    EnterTestPanelCode(settings.testPanelCode);
    TapIn("PanelTest", "SaveSlots");
    ASSERT_TRUE(Find("DebugSavePanel").ActiveSelf());
    EXPECT_EQ(Find("DebugSavePanel").size.x, GameManager::GM->canvas->size.x) << "as large as the canvas";

    // ShowSave must come before Put2: it fetches the stored record that Put2 then places in slot
    // 2.
    TapIn("DebugSavePanel", "ShowSave");
    const std::string record = preferences.GetString("Save");
    ASSERT_FALSE(record.empty());
    TapIn("DebugSavePanel", "Put2");
    EXPECT_EQ(Slot(2), record);
    EXPECT_EQ(Slot(1), "");
    EXPECT_EQ(Slot(3), "");
    TapIn("DebugSavePanel", "Copy");
    EXPECT_EQ(Device().clipboard.GetText(), record);

    // This text differs from the saved record, so slot 4 can match it just by way of the
    // clipboard.
    Device().clipboard.SetText("5=0=0=1,DELIVERY=0,FLOOR0=3,");
    TapIn("DebugSavePanel", "Paste");
    TapIn("DebugSavePanel", "Put4");
    EXPECT_EQ(Slot(4), "5=0=0=1,DELIVERY=0,FLOOR0=3,");
    EXPECT_EQ(preferences.GetString("Save"), record) << "the slots load and store nothing";

    DebugSavePanel::DS->PutSave2("");
    EXPECT_EQ(Slot(2), "");
    EXPECT_EQ(Slot(4), "5=0=0=1,DELIVERY=0,FLOOR0=3,");
}

TEST_F(TestPanelTest, WithoutANotchTheTopBarStays) {
    // The game is built but not yet started, which leaves room to move the bar before Start places
    // it. The depth of 5 makes its reset to 0 visible.
    BuildGame();
    SceneObject& bar = Find("TopBar");
    bar.localPosition.z = 5;
    const Vec3 placed = bar.localPosition;
    session->Start();
    EXPECT_EQ(bar.localPosition.x, placed.x);
    EXPECT_EQ(bar.localPosition.y, placed.y);
    EXPECT_EQ(bar.localPosition.z, 0) << "only its depth is set";
}

}  // namespace
