/*
 * Plays the real game on a temporary data folder and works its saves panels by taps, then compares
 * what the game, its store and the folder hold with figures read before. Putting a game back takes
 * two steps: the confirm panel takes the player's choice, and StartAgainIfAsked() then builds the
 * game again. Income::I, GameManager::GM and Lvl::LV belong to the running game, so a test copies
 * the figures it wants to compare into locals before that second step and reads the globals afresh
 * after it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/FolderGameFixture.h"
#include "app/SaveBackups.h"
#include "app/SaveFile.h"
#include "engine/AudioSource.h"
#include "engine/Text.h"
#include "store/DataFiles.h"
#include "ui/UISaves.h"

namespace {

class FolderGameTest : public FolderGameFixture {
protected:
    // Makes the running game's level this one; the next change of coins saves it.
    static void ReachLevel(int level) {
        // Setting the level alone saves nothing. The change of zero coins below brings on the save
        // and leaves the sum as it was, so a figure read before still holds.
        Lvl::LV->currentLvl = level;
        Income::I->ChangeCoins(0);
    }
    std::string Shown(const std::string& parent, const std::string& label) {
        // Looks below the parent because label names recur: "Game" is in a backup's row and in the
        // confirm panel too.
        return FindIn(parent, label).GetComponent<Text>()->text;
    }
    std::vector<std::filesystem::path> Exports() const {
        std::vector<std::filesystem::path> files;
        std::error_code ignored;
        // With an error code the iterator does not throw when the folder is missing: it equals the
        // end, and the list comes back empty. Before the first export that is the normal case.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "exports", ignored)) {
            files.push_back(entry.path());
        }
        // Directory order is unspecified, so the tests that take the first file make one export
        // and no more.
        return files;
    }
    void OpenSaves() {
        Tap("SettingsButton");
        TapIn("PanelSettings", "SavesButton");
        ASSERT_TRUE(Find("PanelSaves").ActiveSelf());
    }
};

TEST_F(FolderGameTest, RestoreInTheRunningGamePutsTheBackupInPlaceAndBuildsTheGameAgain) {
    OpenFolderGameWithFirstFloor();
    Income::I->ChangeCoins(5000);
    ReachLevel(7);
    // The exact sum is kept for the comparison after the restore, as the row's text "5.0K" is
    // rounded.
    const double backedUp = GameManager::GM->coins;
    KeepBackup();
    // The player plays on: a second floor, more coins, a higher level.
    OpenNextFloor();
    ReachLevel(12);
    const double played = GameManager::GM->coins;

    // Something has to be playing here, or finding no sound after the start again would prove
    // nothing.
    Find("Music").GetComponent<AudioSource>()->Play();
    OpenSaves();
    EXPECT_EQ(Shown("Backup0", "Game"), "5.0K coins, level 7, 1 floor");
    EXPECT_FALSE(Find("Backup1").ActiveSelf()) << "one backup, one row";
    TapIn("Backup0", "Restore");
    ASSERT_TRUE(Find("PanelRestoreConfirm").ActiveSelf());
    EXPECT_EQ(Shown("PanelRestoreConfirm", "Title"), "PUT THIS GAME BACK?");
    EXPECT_NE(Shown("PanelRestoreConfirm", "Game").find("5.0K coins, level 7, 1 floor"), std::string::npos);
    TapIn("PanelRestoreConfirm", "Confirm");
    // The fixture also makes a new pointer on the new scene here, which later taps need.
    ASSERT_TRUE(StartAgainIfAsked());

    EXPECT_EQ(GameManager::GM->coins, backedUp);
    EXPECT_EQ(GameManager::GM->openFloors, 1);
    EXPECT_EQ(Lvl::LV->currentLvl, 7);
    EXPECT_FALSE(Find("PanelSettings").ActiveSelf()) << "the game starts as at a start";
    EXPECT_TRUE(audio.Playing().empty()) << "the music of the game before plays no more";
    RunFrames(1);
    EXPECT_TRUE(Toast().starts_with("The game saved\n")) << Toast();
    // The game it replaced was kept first, as the newest backup.
    const std::vector<SaveBackups::Backup> backups = SaveBackups::List(folder.Path());
    // One backup comes from KeepBackup(), the other from the start again. The newest is listed
    // first, so index 0 is the game played on to, with two floors and level 12.
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_EQ(backups[0].coins, played);
    EXPECT_EQ(backups[0].openFloors, 2);
    EXPECT_EQ(backups[0].level, 12);
    // Once the choice is carried out its file is gone. A refused import must leave none there
    // either, as a later test checks.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / FolderSaves::chosenFileName));
    // The restored game is the saved game now, at the next start too.
    OpenFolderGame();
    EXPECT_EQ(GameManager::GM->coins, backedUp);
}

TEST_F(FolderGameTest, TheGameHoldsItsFolderWhileItStartsAgain) {
    OpenFolderGameWithFirstFloor();
    KeepBackup();
    OpenSaves();
    TapIn("Backup0", "Restore");
    TapIn("PanelRestoreConfirm", "Confirm");
    ASSERT_TRUE(StartAgainIfAsked());
    // Nothing from outside could put a backup back meanwhile, nor can it now.
    bool running = false;
    std::string error;
    EXPECT_EQ(DataFolderLock::Alone(folder.Path(), running, error), nullptr);
    // A null lock could also come from an error. The flag tells that a running game is what holds
    // the folder.
    EXPECT_TRUE(running);
}

TEST_F(FolderGameTest, TheOldestOfTheBackupsKeptCanBePutBack) {
    OpenFolderGameWithFirstFloor();
    std::vector<double> kept;
    for (std::size_t i = 0; i < SaveBackups::kept; ++i) {
        // The added coins make each game differ from the newest backup, since a game equal to that
        // one is not kept a second time. The first entry of kept is the sum in the oldest backup.
        Income::I->ChangeCoins(1000);
        kept.push_back(GameManager::GM->coins);
        KeepBackup();
    }
    // One more change, so that the running game is itself worth a backup at the start again and
    // the limit is really passed.
    Income::I->ChangeCoins(1000);
    OpenSaves();
    // Row 0 is the newest backup, so with eight kept the oldest stands in Backup7.
    for (int row = 0; row < UISaves::listLength; ++row) {
        EXPECT_TRUE(Find("Backup" + std::to_string(row)).ActiveSelf()) << row;
    }
    // The game played is kept as it starts again, which pushes the oldest out: it was copied before.
    TapIn("Backup7", "Restore");
    TapIn("PanelRestoreConfirm", "Confirm");
    ASSERT_TRUE(StartAgainIfAsked());
    EXPECT_EQ(GameManager::GM->coins, kept.front());
    // One backup came in and one went out, so the count stays at the limit.
    EXPECT_EQ(SaveBackups::List(folder.Path()).size(), SaveBackups::kept);
}

TEST_F(FolderGameTest, KeepLeavesTheGameAsItIs) {
    OpenFolderGameWithFirstFloor();
    KeepBackup();
    // The 777 coins set the running game apart from the backup, so the sum at the end shows which
    // of the two is in play.
    Income::I->ChangeCoins(777);
    const double played = GameManager::GM->coins;
    OpenSaves();
    TapIn("Backup0", "Restore");
    TapIn("PanelRestoreConfirm", "Cancel");
    EXPECT_FALSE(Find("PanelRestoreConfirm").ActiveSelf());
    // Frames run first, so that a choice wrongly left waiting by Cancel would have its chance to
    // show.
    RunFrames(2);
    EXPECT_FALSE(StartAgainIfAsked());
    EXPECT_EQ(GameManager::GM->coins, played);
}

TEST_F(FolderGameTest, ExportThenResetThenImportGivesTheGameBack) {
    OpenFolderGameWithFirstFloor();
    OpenNextFloor();
    ReachLevel(9);
    Tap("SettingsButton");
    TapIn("PanelSettings", "MusicSwitch");  // a switch is part of the game kept
    TapIn("PanelSettings", "SavesButton");
    TapIn("PanelSaves", "Export");
    const std::vector<std::filesystem::path> files = Exports();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".cratewick");
    EXPECT_TRUE(Toast().starts_with("Exported to\n")) << Toast();
    EXPECT_NE(Toast().find(files[0].filename().string()), std::string::npos) << Toast();
    const SaveFile::Opened exported = SaveFile::ReadFile(files[0]);
    ASSERT_TRUE(exported.values) << exported.why;
    EXPECT_EQ(exported.values->Values(), game->Store().Held().Values()) << "every key the game keeps";
    const double coins = GameManager::GM->coins;

    TapIn("PanelSaves", "Close");
    TapIn("PanelSettings", "ResetButton");
    TapIn("PanelResetConfirm", "ConfirmReset");
    TapIn("PanelResetDone", "QuitNow");
    GetScene().NotifyQuit();
    OpenFolderGameWithFirstFloor();
    // Guards the rest of the test: if the reset had not worked, finding two floors after the
    // import would prove nothing.
    ASSERT_EQ(GameManager::GM->openFloors, 1) << "a new game";

    Tap("SettingsButton");
    TapIn("PanelSettings", "SavesButton");
    TapIn("PanelSaves", "Import");
    // An import is answered in a frame, so one has to run before its panel or its toast is looked
    // for.
    RunFrames(1);
    ASSERT_TRUE(Find("PanelRestoreConfirm").ActiveSelf());
    EXPECT_EQ(Shown("PanelRestoreConfirm", "Title"), "IMPORT THIS GAME?");
    TapIn("PanelRestoreConfirm", "Confirm");
    ASSERT_TRUE(StartAgainIfAsked());
    // Compared before another frame runs, since playing on may change the values held.
    EXPECT_EQ(game->Store().Held().Values(), exported.values->Values());
    EXPECT_EQ(GameManager::GM->coins, coins);
    EXPECT_EQ(GameManager::GM->openFloors, 2);
    EXPECT_EQ(Lvl::LV->currentLvl, 9);
    EXPECT_EQ(GetScene().Preferences().GetInt("MusicOn"), 1);
}

TEST_F(FolderGameTest, ADamagedFileIsRefusedAndTouchesNothing) {
    OpenFolderGameWithFirstFloor();
    Income::I->ChangeCoins(300);
    OpenSaves();
    TapIn("PanelSaves", "Import");
    RunFrames(1);
    EXPECT_TRUE(Toast().starts_with("No save file in\n")) << Toast();

    TapIn("PanelSaves", "Export");
    std::string text;
    std::string error;
    ASSERT_TRUE(DataFiles::Read(Exports().at(0), text, error)) << error;
    // "Save " is five characters long, so this is the first digit of the coins: a line "string
    // Save 1300=..." would become "string Save 9300=...". The header's "save" is in lower case and
    // does not match. The file keeps its form, and the checksum is what gives the change away. The
    // sum must not begin with 9 already.
    text[text.find("Save ") + 5] = '9';
    std::ofstream(Exports().at(0), std::ios::binary | std::ios::trunc) << text;
    // Taken after the export and before the import, so that any difference below is the import's
    // doing.
    const PreferenceValues before = game->Store().Held().Values();
    TapIn("PanelSaves", "Import");
    RunFrames(1);
    EXPECT_EQ(Toast(), SaveFile::damaged);
    EXPECT_FALSE(Find("PanelRestoreConfirm").ActiveSelf());
    EXPECT_FALSE(StartAgainIfAsked());
    EXPECT_EQ(game->Store().Held().Values(), before);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / FolderSaves::chosenFileName));
}

TEST_F(FolderGameTest, AFileDroppedOntoTheWindowAsksFirstWhereverThePlayerIs) {
    OpenFolderGameWithFirstFloor();
    OpenSaves();
    TapIn("PanelSaves", "Export");
    TapIn("PanelSaves", "Close");
    TapIn("PanelSettings", "Close");
    const std::filesystem::path file = Exports().at(0);
    const double exported = GameManager::GM->coins;
    // Moves the running game away from the exported one; otherwise the last comparison would hold
    // without an import.
    Income::I->ChangeCoins(50);

    game->Saves().ImportFile(folder.Path() / "no-such-file.cratewick");
    RunFrames(1);
    EXPECT_EQ(Toast(), SaveFile::unreadable);
    game->Saves().ImportFile(file);
    RunFrames(1);
    ASSERT_TRUE(Find("PanelRestoreConfirm").ActiveSelf());
    TapIn("PanelRestoreConfirm", "Confirm");
    ASSERT_TRUE(StartAgainIfAsked());
    EXPECT_EQ(GameManager::GM->coins, exported);
}

TEST_F(FolderGameTest, NothingToExportBeforeTheFirstFloor) {
    OpenFolderGame();
    CloseWelcome();
    // Called directly, as the answer is the returned text itself. The empty list below holds
    // whether or not the exports folder was made.
    EXPECT_EQ(game->Saves().Export(), "Nothing to export yet.");
    EXPECT_TRUE(Exports().empty());
}

}  // namespace
