/*
 * Plays the game offscreen, taps through the settings and checks the drawn result by counting
 * pixels of a given colour inside a rectangle. The small colour predicates decide what counts, and
 * the fixture's Draw() supplies the frame. The tests also save pictures of the panels, and the
 * last one serves mainly to produce these.
 */
#include <gtest/gtest.h>

#include <string>

#include "frontend/OffscreenGameFixture.h"
#include "monetisation/RateMe.h"

namespace {

// Green must lead both other channels by more than 50, so no grey passes however bright: (100,
// 200, 100) counts, (180, 180, 180) does not.
bool Green(int r, int g, int b) {
    return g > 140 && g > r + 50 && g > b + 50;
}

bool Red(int r, int g, int b) {
    return r > 200 && g < 60 && b < 60;
}

// The red bar that strikes a switched-off sound's icon through.
bool StrikeRed(int r, int g, int b) {
    // Looser than Red() in green and blue: (230, 90, 90) counts here but not there.
    return r > 220 && g < 110 && b < 110;
}

class SettingsDrawing : public OffscreenGameFixture {
protected:
    // Call it after Draw(). A picture that cannot be written fails the test but lets it run on.
    void Save(const std::string& name) {
        std::string error;
        EXPECT_TRUE(window->SavePng(ArtifactPath(name), error)) << error;
    }
};

TEST_F(SettingsDrawing, TheMusicSwitchIsDrawnGreenWhileOnAndGreyOnceOff) {
    StartGameWithFirstFloor();
    Tap("SettingsButton");
    const SceneObject& musicSwitch = FindIn("MusicSwitch", "Switch");
    GameWindow::Frame picture = Draw();
    const SDL_Rect area = PixelRect(musicSwitch);
    // More than a quarter of the switch must be green: over 800 pixels for one of 80 by 40.
    EXPECT_GT(CountPixels(picture, area, Green), area.w * area.h / 4);
    Save("settings-panel.png");

    TapIn("PanelSettings", "MusicSwitch");
    picture = Draw();
    // The same rectangle as before the tap, so the two counts compare the same pixels.
    EXPECT_EQ(CountPixels(picture, area, Green), 0);
}

// Beside each switch its icon says the same: struck through in red while off, plain while on.
TEST_F(SettingsDrawing, TheMusicAndSoundIconsAreStruckThroughWhileOff) {
    StartGameWithFirstFloor();
    Tap("SettingsButton");
    Draw();
    for (const char* row : {"MusicSwitch", "SoundSwitch"}) {
        const SDL_Rect icon = PixelRect(FindIn(row, "Icon"));
        // Counted before the tap too: an icon with red of its own would otherwise pass as struck
        // through.
        EXPECT_EQ(CountPixels(Draw(), icon, StrikeRed), 0) << row;
        TapIn("PanelSettings", row);
        EXPECT_GT(CountPixels(Draw(), icon, StrikeRed), icon.w * icon.h / 20) << row;
    }
    Save("settings-muted.png");
    // Starts with both switches off, as the first loop left them, so one tap each turns them on
    // again.
    for (const char* row : {"MusicSwitch", "SoundSwitch"}) {
        TapIn("PanelSettings", row);
        EXPECT_EQ(CountPixels(Draw(), PixelRect(FindIn(row, "Icon")), StrikeRed), 0) << row << " on again";
    }
}

TEST_F(SettingsDrawing, TheFrameTimeIsDrawnInRedAtTheUpperRightBelowTheTopBar) {
    StartGameWithFirstFloor();
    EnterTestPanelCode(settings.testPanelCode);
    TapIn("PanelTest", "FrameTime");
    TapIn("PanelTest", "Close");
    TapIn("PanelSettings", "Close");
    RunSeconds(1);
    const GameWindow::Frame picture = Draw();
    // The label's row: from 150 canvas units down, the right half of the screen.
    EXPECT_GT(CountPixels(picture, {width / 2, 150, width / 2, 40}, Red), 100);
    // The same rows at the left must hold no red, which shows that the count above comes from the
    // label and not from something red across the whole row.
    EXPECT_EQ(CountPixels(picture, {0, 150, width / 4, 40}, Red), 0) << "set against the right edge";
    Save("frame-time.png");
}

TEST_F(SettingsDrawing, TheRatingPromptTheResetQuestionTheTestPanelAndTheSaveSlots) {
    StartGameWithFirstFloor();
    RateMe::In->ShowRatePanel();
    Draw();
    Save("rating-prompt.png");
    // Each panel is dismissed before the next is opened, so that it does not cover the next
    // picture.
    TapIn("PanelRateMe", "Later");

    Tap("SettingsButton");
    TapIn("PanelSettings", "ResetButton");
    Draw();
    Save("reset-question.png");
    TapIn("PanelResetConfirm", "Cancel");

    EnterTestPanelCode(settings.testPanelCode);
    // Stops the test here if the code did not open the panel, since the taps below are made inside
    // it.
    ASSERT_TRUE(Find("PanelTest").ActiveSelf());
    Draw();
    Save("test-panel.png");

    TapIn("PanelTest", "SaveSlots");
    TapIn("DebugSavePanel", "ShowSave");
    TapIn("DebugSavePanel", "Put1");
    Draw();
    Save("save-slots.png");
}

}  // namespace
