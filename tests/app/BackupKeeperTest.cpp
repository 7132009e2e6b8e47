/*
 * Plays the game on a SQLite save in a temporary folder, quits and reopens it, and reads the
 * backups left there. OpenGame and QuitGame stand for one run of the desktop game, and the folder
 * outlives them, so what one run saves the next one loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "app/BackupKeeper.h"
#include "app/DataFolder.h"
#include "app/SaveBackups.h"
#include "app/SavesCommand.h"
#include "scene/GameFixture.h"
#include "store/SqlitePreferenceStore.h"
#include "store/TemporaryDirectory.h"

namespace {

// The real game on a saved game in a data folder, with the keeper of its backups, as the desktop game runs.
class BackupKeeperTest : public GameFixture {
protected:
    void TearDown() override { CloseGame(); }
    // Starts the game on the folder's saved game, designing the first floor of a new one.
    void OpenGame() {
        CloseGame();
        sqlite = SqlitePreferenceStore::Open(folder.Path() / DataFolder::preferenceFileName).store;
        ASSERT_NE(sqlite, nullptr);
        store = sqlite.get();
        BuildGame();
        // The keeper joins the built scene before the session starts, so it is in place from the
        // first frame.
        BackupKeeper::AddTo(GetScene(), *sqlite, folder.Path());
        session->Start();
        RunFrames(1);
        FinishChooser();
        RunFrames(1);
    }
    void QuitGame() {
        // The scene is told of the quit while the session and the store still exist.
        GetScene().NotifyQuit();
        CloseGame();
    }
    void CloseGame() {
        // The session goes before the store it plays on, and the fixture's pointer returns to its
        // own preferences before the SQLite store is destroyed, so it never dangles.
        pointer.reset();
        session.reset();
        store = &preferences;
        sqlite.reset();
    }
    std::vector<double> BackedUpCoins() const {
        std::vector<double> coins;
        for (const SaveBackups::Backup& backup : SaveBackups::List(folder.Path())) {
            EXPECT_EQ(backup.problem, "") << "backup " << backup.number;
            coins.push_back(backup.coins);
        }
        return coins;
    }

    TemporaryDirectory folder;
    std::unique_ptr<SqlitePreferenceStore> sqlite;
};

TEST_F(BackupKeeperTest, AResetKeepsABackupOfTheGameAsItWasThenAndTheResetGameKeepsNone) {
    OpenGame();
    Income::I->ChangeCoins(5000);
    QuitGame();
    const std::vector<double> before = BackedUpCoins();
    ASSERT_EQ(before.size(), 1u);
    EXPECT_GE(before[0], 5000);

    OpenGame();
    Income::I->ChangeCoins(7000);  // played on since the newest backup
    Tap("SettingsButton");
    TapIn("PanelSettings", "ResetButton");
    TapIn("PanelResetConfirm", "ConfirmReset");
    TapIn("PanelResetDone", "QuitNow");
    QuitGame();
    const std::vector<double> after = BackedUpCoins();
    ASSERT_EQ(after.size(), 2u) << "one backup at the reset, none of the reset game";
    EXPECT_GE(after[0], before[0] + 7000) << "the game as it was at the reset";
    // The list runs from the newest backup to the oldest, so the one from the first quit has moved
    // to second place.
    EXPECT_EQ(after[1], before[0]);

    std::ostringstream out;
    std::ostringstream err;
    // The number names the backup, not its place in the list: 2 is the newer one, listed first.
    ASSERT_EQ(RunSavesRestore(folder.Path(), "2", out, err), 0) << err.str();
    OpenGame();
    EXPECT_EQ(GameManager::GM->openFloors, 1);
    EXPECT_EQ(GameManager::GM->coins, after[0]) << "the game from the moment of the reset is back";
}

}  // namespace
