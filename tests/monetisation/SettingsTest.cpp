/*
 * Plays the real game by tapping the settings panel's controls and checks what each tap leaves in
 * the stored preferences, the audio sources, the icons, the feedback mail and the save.
 * OpenSettings starts a game with its panel open; Restart then starts another over the same
 * preferences, so what the second game shows comes from what the first one stored. Components are
 * looked up in the running scene at each use, which lets the same helpers serve before and after a
 * restart. Sounds gather in one list, so a test clears it just before the taps it wants to count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "monetisation/Settings.h"
#include "persistence/SaveManager.h"
#include "platform/SystemInfo.h"
#include "platform/UrlOpener.h"
#include "scene/GameFixture.h"
#include "services/FixedScreen.h"

namespace {

class SettingsTest : public GameFixture {
protected:
    static Settings& Switches() { return *GameManager::GM->GetScene().FindComponent<Settings>(); }
    AudioSource& Music() { return *Find("Music").GetComponent<AudioSource>(); }
    AudioSource& Effects() { return *Find("SoundManager").GetComponent<AudioSource>(); }
    static std::string IconOf(const Image* icon) { return icon->sprite->name; }
    // The picture beside a switch in its row.
    std::string RowIconOf(std::string_view row) { return IconOf(FindIn(row, "Icon").GetComponent<Image>()); }
    // A player's game with its first floor, the settings panel opened from the top bar.
    void OpenSettings() {
        StartGameWithFirstFloor();
        Tap("SettingsButton");
        ASSERT_TRUE(Find("PanelSettings").ActiveSelf());
    }
    // Leaves the preferences alone and does not reopen the panel, so a test that wants a switch
    // again must tap SettingsButton first. The frame lets the game apply the stored switches
    // before the test looks at them.
    void Restart() {
        StartGame();
        RunFrames(1);
    }
};

TEST_F(SettingsTest, AFirstLaunchHasMusicAndSoundOnAtTheScenesVolumes) {
    StartGame();
    // Read before the first frame, while the volume is still the one the scene was built with;
    // read after it, the comparison below would hold whatever the settings did to the source.
    const float sceneMusicVolume = Music().Volume();
    RunFrames(1);
    EXPECT_TRUE(Switches().musicOn);
    EXPECT_TRUE(Switches().soundOn);
    EXPECT_EQ(IconOf(Switches().musicImage), "SwitchOn");
    EXPECT_EQ(IconOf(Switches().soundImage), "SwitchOn");
    EXPECT_EQ(Music().Volume(), sceneMusicVolume) << "a source that is on keeps the scene's volume";
    EXPECT_EQ(Effects().Volume(), 1);
}

// The stored flag is inverted: switching off writes 1, switching on writes 0. Switching on sets a
// fixed 0.6, whatever volume the scene gave the source at the first launch.
TEST_F(SettingsTest, MusicSwitchedOffStaysOffAtTheNextStartAndComesBackAtSixTenths) {
    OpenSettings();
    TapIn("PanelSettings", "MusicSwitch");
    EXPECT_EQ(preferences.GetInt("MusicOn"), 1) << "a stored 1 means off";
    EXPECT_EQ(Music().Volume(), 0);
    EXPECT_EQ(IconOf(Switches().musicImage), "SwitchOff");
    EXPECT_EQ(RowIconOf("MusicSwitch"), "MusicIconOff") << "the note is struck through";
    EXPECT_EQ(Effects().Volume(), 1) << "the sound is a switch of its own";
    EXPECT_EQ(RowIconOf("SoundSwitch"), "SoundIcon");

    Restart();
    EXPECT_FALSE(Switches().musicOn);
    EXPECT_EQ(Music().Volume(), 0);
    EXPECT_EQ(IconOf(Switches().musicImage), "SwitchOff");
    EXPECT_EQ(RowIconOf("MusicSwitch"), "MusicIconOff");
    EXPECT_TRUE(Switches().soundOn);

    Tap("SettingsButton");
    TapIn("PanelSettings", "MusicSwitch");
    EXPECT_EQ(preferences.GetInt("MusicOn"), 0);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.6f);
    EXPECT_EQ(IconOf(Switches().musicImage), "SwitchOn");
    EXPECT_EQ(RowIconOf("MusicSwitch"), "MusicIcon");
}

TEST_F(SettingsTest, SoundSwitchedOffSilencesTheCuesUntilSwitchedOnAgain) {
    OpenSettings();
    TapIn("PanelSettings", "SoundSwitch");
    EXPECT_EQ(preferences.GetInt("SoundOn"), 1);
    EXPECT_EQ(IconOf(Switches().soundImage), "SwitchOff");
    EXPECT_EQ(RowIconOf("SoundSwitch"), "SoundIconOff") << "the loudspeaker is crossed out";
    audio.Clear();
    TapIn("PanelSettings", "Close");
    ASSERT_EQ(audio.CountOf("ClosePanel"), 1);
    EXPECT_EQ(audio.Played().back().volume, 0) << "cues still play, at volume 0";

    Restart();
    EXPECT_EQ(Effects().Volume(), 0);
    EXPECT_EQ(RowIconOf("SoundSwitch"), "SoundIconOff");
    Tap("SettingsButton");
    audio.Clear();
    TapIn("PanelSettings", "SoundSwitch");
    EXPECT_EQ(preferences.GetInt("SoundOn"), 0);
    EXPECT_EQ(Effects().Volume(), 1);
    EXPECT_EQ(RowIconOf("SoundSwitch"), "SoundIcon");
    ASSERT_EQ(audio.CountOf("ButtonClick"), 1);
    // Holds only if the switch raises the volume before it plays its click; the other way round
    // the click would be recorded at 0.
    EXPECT_EQ(audio.Played().back().volume, 1) << "the switch's own click is heard once the sound is on";
}

// Every effect is silent with SOUND off, also those that play through sources of their own: the upgrade
// panel's buy button and the experience bar's chime. The music is a switch of its own.
TEST_F(SettingsTest, SoundOffSilencesEveryEffectAlsoTheBuyButtonAndTheExperienceBar) {
    // Buys a floor level and fills the experience bar from empty (a full one is first taken by a level-up);
    // the loudest of the effects heard.
    const auto playTheEffects = [this] {
        audio.Clear();
        Tap("FLOOR0");
        RunFrames(2);
        Income::I->ChangeCoins(1e6);
        TapIn("PanelUpdateFloor", "BuyButton");
        TapIn("PanelUpdateFloor", "Close");
        RunFrames(2);
        // Without the level-up a bar still full from the call before could not fill again, and
        // BarFull would be missing from the count below.
        if (Lvl::LV->lvlUp->Interactable()) {
            Tap("LevelUp");
        }
        Lvl::LV->IncreaseExpLvl(1e9);
        RunSeconds(2);
        // Silence proves nothing if an effect never played, so each must be in the list exactly
        // once before its volume counts.
        for (const char* effect : {"OpenPanel", "PurchaseClick", "BarFull"}) {
            EXPECT_EQ(audio.CountOf(effect), 1) << effect;
        }
        float loudest = 0;
        for (const AudioPlay& play : audio.Played()) {
            // The music is still on and would otherwise set the maximum. With it left out, a
            // maximum of 0 means that no effect was heard, and a maximum of 1 that at least one
            // played at full volume.
            if (play.clip->name != "Music") {
                loudest = std::max(loudest, play.volume);
            }
        }
        return loudest;
    };
    OpenSettings();
    TapIn("PanelSettings", "SoundSwitch");
    TapIn("PanelSettings", "Close");
    EXPECT_EQ(playTheEffects(), 0) << "nothing of the effects is heard";

    Restart();
    EXPECT_EQ(playTheEffects(), 0) << "still silent at the next start";

    Restart();
    Tap("SettingsButton");
    TapIn("PanelSettings", "SoundSwitch");
    TapIn("PanelSettings", "Close");
    EXPECT_EQ(playTheEffects(), 1) << "heard again once the sound is on";
}

TEST_F(SettingsTest, FeedbackOpensAMailWithTheSystemItRunsOnEscapedForAUrl) {
    const SystemInfo phone{"Android OS 14 / API-34", "Pixel 8 (Google)", "com.cratewick.game"};
    FixedScreen screen(1080, 2400, 120);
    // The device keeps pointers to these two locals, so they must outlive the game's use of them
    // in this test. They are set before the game starts, and their values come back at the end of
    // the mail: 1080, 2400 and 120 as "1080 x 2400 @ 120Hz", escaped.
    device.system = &phone;
    device.screen = &screen;
    OpenSettings();
    // ChangeCoins adds, so the difference to the wanted total is passed: with 100 coins it would
    // add 1134.5. The fraction checks that the mail gives the amount unrounded.
    Income::I->ChangeCoins(1234.5 - GameManager::GM->coins);
    TapIn("PanelSettings", "FeedbackButton");

    ASSERT_EQ(Device().urlOpener.Opened().size(), 1u);
    const std::string& url = Device().urlOpener.Opened()[0];
    const std::string version = Switches().versionText->text;
    EXPECT_EQ(version, "v1.0.0");
    EXPECT_TRUE(
        url.starts_with("mailto:support@cratewick.example?subject=Cratewick%20Feedback%2FBug&body="
                        "Hey%2C%20thank%20you%20for%20sending%20us%20a%20Mail.%20When%20you%20send"))
        << url;
    EXPECT_TRUE(url.ends_with(
        "Thank%20you%20for%20your%20help.%20%F0%9F%98%8D%20(You%20can%20delete%20this%20text%20"
        "now%20)%0A%0A%0A%0A%0ASystem%20info%3AAndroid%20OS%2014%20%2F%20API-34"
        "%0ACoins%3A%201234.5%0AApp%20version%3A" +
        version + "%0ADevice%3APixel%208%20(Google)%0ADevice%20resulution%3A1080%20x%202400%20%40%20120Hz"))
        << url;
    // In a mailto link a plus sign is a literal plus, not a space, so a form-style encoder would
    // fill the mail with plus signs.
    EXPECT_EQ(url.find('+'), std::string::npos);
    EXPECT_EQ(url.find(' '), std::string::npos);
}

// Where no mail program takes the feedback mail, the support address shows instead, beside FEEDBACK,
// long enough to write it down; where one takes it, nothing shows.
TEST_F(SettingsTest, FeedbackWithNoMailProgramShowsTheSupportAddress) {
    const struct {
        UrlOpener::Outcome outcome;
        bool shown;
    } cases[] = {{UrlOpener::Outcome::Failed, true}, {UrlOpener::Outcome::Opened, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown ? "nothing takes the mail" : "a mail program takes it");
        OpenSettings();
        Device().urlOpener.outcome = c.outcome;
        TapIn("PanelSettings", "FeedbackButton");
        RunFrames(1);
        SceneObject& toast = Find("Toast");
        ASSERT_EQ(toast.ActiveInHierarchy(), c.shown);
        if (c.shown) {
            EXPECT_EQ(FindIn("Toast", "Text").GetComponent<Text>()->text, "Write to support@cratewick.example");
            const WorldRect note = toast.WorldBounds();
            const WorldRect button = FindIn("PanelSettings", "FeedbackButton").WorldBounds();
            EXPECT_TRUE(note.Intersect(button).Empty()) << "beside the button, not over it";
            EXPECT_LT(note.bottom - button.top, 0.3f);
            // Brackets the toast's life: still there after 5 seconds and gone after 6.5, each plus
            // the one frame run above.
            RunSeconds(5);
            EXPECT_TRUE(toast.ActiveInHierarchy()) << "time to write it down";
            RunSeconds(1.5);
            EXPECT_FALSE(toast.ActiveInHierarchy());
        }
        EXPECT_TRUE(Find("PanelSettings").ActiveSelf()) << "the panel stays as it is";
    }
}

// EscapeUrlText is static and needs no game, hence a plain TEST. It escapes bytes, not characters:
// the accented letter of the seventh case is the two bytes C3 A9 in UTF-8 and becomes %C3%A9. A
// literal plus has to become %2B, or a reader that takes plus for a space would turn 1+1 into 1 1.
TEST(SettingsUrlText, SpacesBecomePercentTwentyAndOnlyLettersDigitsAndSafeMarksStay) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"a b", "a%20b"},
        {"1+1", "1%2B1"},
        {"(You can delete this text now )", "(You%20can%20delete%20this%20text%20now%20)"},
        {"-_.!~*'", "-_.!~*'"},
        {"a&b=c?d#e", "a%26b%3Dc%3Fd%23e"},
        {"line\nnext", "line%0Anext"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Settings::EscapeUrlText(c.text), c.escaped) << c.text;
    }
}

TEST_F(SettingsTest, ResetAsksFirstAndKeepingLosesNothing) {
    OpenSettings();
    const std::string saved = preferences.GetString("Save");
    // With nothing stored, the equality below would hold even if the first tap had deleted the
    // save.
    ASSERT_FALSE(saved.empty());
    TapIn("PanelSettings", "ResetButton");
    EXPECT_TRUE(Find("PanelResetConfirm").ActiveSelf());
    EXPECT_EQ(preferences.GetString("Save"), saved) << "one tap deletes nothing";
    TapIn("PanelResetConfirm", "Cancel");
    EXPECT_FALSE(Find("PanelResetConfirm").ActiveSelf());
    EXPECT_TRUE(Find("PanelSettings").ActiveSelf());
    // Changing the coins changes the record and makes the game save, so a differing text shows
    // that cancelling left saving on.
    Income::I->ChangeCoins(10);
    EXPECT_NE(preferences.GetString("Save"), saved) << "the game still saves";
}

TEST_F(SettingsTest, AConfirmedResetDeletesTheSaveAndTheNextStartIsANewGame) {
    OpenSettings();
    Income::I->ChangeCoins(500);
    TapIn("PanelSettings", "ResetButton");
    TapIn("PanelResetConfirm", "ConfirmReset");
    EXPECT_EQ(preferences.GetString("Save"), "");
    // Deleting alone would not last: the running game still holds its coins and floors in memory,
    // and its next save would write them back. The block stops that for the rest of this run.
    EXPECT_TRUE(SaveManager::SM->saveBlocked);
    EXPECT_GT(preferences.FlushCount(), 0);
    EXPECT_FALSE(Find("PanelSettings").ActiveSelf());
    EXPECT_TRUE(Find("PanelResetDone").ActiveSelf());
    Income::I->ChangeCoins(500);
    EXPECT_EQ(preferences.GetString("Save"), "") << "nothing is saved after the reset";

    TapIn("PanelResetDone", "QuitNow");
    EXPECT_TRUE(GetScene().App().quitRequested);

    Restart();
    EXPECT_EQ(GameManager::GM->openFloors, 0);
    EXPECT_TRUE(Find("PanelChooseItem").ActiveSelf()) << "a new game designs its first floor";
}

TEST_F(SettingsTest, QuitGameQuits) {
    OpenSettings();
    TapIn("PanelSettings", "QuitButton");
    EXPECT_TRUE(GetScene().App().quitRequested);
}

}  // namespace
