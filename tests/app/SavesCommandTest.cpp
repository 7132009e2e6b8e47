/*
 * Plays short runs of the game on a temporary data folder with the simulate command, then lists
 * and restores the backups those runs left. The state under test is the folder itself: each run
 * loads what the one before saved, so the order and the length of the runs decide which backups
 * exist and what numbers they have. Playing for zero seconds serves as a probe, since it loads the
 * saved game and reports its coins. The commands answer with 0 when done, 2 for a number that
 * names no backup and 1 when a restore cannot be carried out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/DataFolderLock.h"
#include "app/SaveBackups.h"
#include "app/SavesCommand.h"
#include "app/SimulateCommand.h"
#include "app/SummaryField.h"
#include "engine/Log.h"
#include "engine/SystemClock.h"
#include "format/NumberText.h"
#include "platform/Clock.h"
#include "store/SqlitePreferenceStore.h"
#include "store/TemporaryDirectory.h"

namespace {

// Runs of the game on a data folder, as a player plays it now and then, and its backups.
class SavesCommandTest : public ::testing::Test {
protected:
    // Plays the game for a while and quits; returns simulate's summary.
    std::string Play(double seconds) {
        SimulateOptions options;
        options.seconds = seconds;
        options.dataDir = folder.Path();
        std::ostringstream out;
        std::ostringstream err;
        // EXPECT_ is used because ASSERT_ returns without a value and so does not compile in a
        // function that returns a string.
        EXPECT_EQ(RunSimulateCommand(options, out, err), 0) << err.str();
        return out.str();
    }
    // The numbers in the order of the list, newest first, so a test compares order and content at
    // once.
    std::vector<int> Numbers() const {
        std::vector<int> numbers;
        for (const SaveBackups::Backup& backup : SaveBackups::List(folder.Path())) {
            numbers.push_back(backup.number);
        }
        return numbers;
    }
    struct Run {
        int status;
        std::string out;
        std::string err;
    };
    // The number stays text, as on a command line, so that a test can also pass what is not a
    // number.
    Run Restore(const std::string& number) const {
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunSavesRestore(folder.Path(), number, out, err);
        return {status, out.str(), err.str()};
    }

    // GoogleTest makes a new fixture for each test, so runs share the folder within a test and not
    // between tests.
    TemporaryDirectory folder;
};

TEST_F(SavesCommandTest, ABackupEveryTenMinutesOfPlayAndAtEveryQuitTheLastEight) {
    // Read before the run begins, as the moment from which the first backup's time is counted.
    const std::int64_t startedAt = SystemClock().Now().LocalTicks();
    const std::string summary = Play(610);  // ten minutes of play, and the quit
    // Backup 1 falls due at 600 seconds and backup 2 is the quit's at 610.
    EXPECT_EQ(Numbers(), (std::vector<int>{2, 1}));
    const std::vector<SaveBackups::Backup> backups = SaveBackups::List(folder.Path());
    ASSERT_EQ(backups.size(), 2u);
    for (const SaveBackups::Backup& backup : backups) {
        EXPECT_EQ(backup.problem, "") << backup.number;
        EXPECT_EQ(backup.level, 1);
        EXPECT_EQ(backup.openFloors, 1);
    }
    EXPECT_EQ(backups[0].coins, Field(summary, "coins")) << "the quit's backup holds the game as it ended";
    EXPECT_GT(backups[0].coins, backups[1].coins);
    // The time may be absent, so this is asserted before it is read. The range allowed below is
    // 585 to 605 seconds after the start, although the run itself takes far less real time.
    ASSERT_TRUE(backups[1].savedAtLocalTicks);
    // The game's clock runs with its frames: the first backup holds the last save before ten minutes.
    EXPECT_NEAR(static_cast<double>(*backups[1].savedAtLocalTicks - startedAt) / LocalDateTime::TicksPerSecond, 595,
                10);

    Play(0);  // started and quit at once: the same game as the newest backup's
    EXPECT_EQ(Numbers(), (std::vector<int>{2, 1}));
    // Two backups and seven more make nine. Eight are kept, so number 1 goes.
    for (int run = 0; run < 7; ++run) {
        Play(30);
    }
    EXPECT_EQ(Numbers(), (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2}));
    // After the first pruning the numbers go on from the newest, never from how many are kept.
    Play(30);
    Play(30);
    // Numbers 10 and 11 came, 2 and 3 went. Counting the eight kept files would have given 9
    // again, the number of a backup still there.
    EXPECT_EQ(Numbers(), (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4}));
    const std::vector<SaveBackups::Backup> kept = SaveBackups::List(folder.Path());
    EXPECT_GT(kept[0].coins, kept[1].coins) << "each backup is the game of its own quit";
    EXPECT_GT(kept[1].coins, kept[2].coins);
}

TEST_F(SavesCommandTest, WhatACopyCutShortLeftIsClearedAtTheNextStartAndAtARestore) {
    // This run is needed for two things: it makes the backups folder, without which the files
    // below could not be written into it, and it leaves backup 1 for the restore.
    Play(30);
    const std::filesystem::path backups = folder.Path() / SaveBackups::folderName;
    // Unfinished copies from each place where one is made, some with the side files SQLite keeps
    // beside a database: -journal, -wal and -shm.
    const std::vector<std::filesystem::path> leftovers = {
        backups / "backup-000007.sqlite.tmp",
        backups / "backup-000007.sqlite.tmp-journal",
        folder.Path() / "prefs.sqlite.replaced-20270105-101010.tmp",
        folder.Path() / "prefs.sqlite.replaced-20270105-101010.tmp-journal",
        folder.Path() / "prefs.sqlite.restoring",
        folder.Path() / "prefs.sqlite.chosen.tmp",
        folder.Path() / "prefs.sqlite.importing.tmp",
        folder.Path() / "prefs.sqlite.importing.tmp-wal",
        folder.Path() / "prefs.sqlite.importing.tmp-shm",
        folder.Path() / "reminders.json.new",
    };
    // The same name as one of the leftovers but without .tmp: a finished copy. Clearing by the
    // beginning of the name would delete a saved game of the player's.
    const std::filesystem::path notALeftover = folder.Path() / "prefs.sqlite.replaced-20270105-101010";
    const auto leave = [&] {
        for (const std::filesystem::path& file : leftovers) {
            std::ofstream(file) << (file.filename() == "reminders.json.new" ? "" : "half a copy");
        }
        std::ofstream(notALeftover) << "a saved game kept aside";
    };
    // Gives the names still there and not just a count, so a failure shows which file was missed.
    const auto left = [&] {
        std::vector<std::string> names;
        for (const std::filesystem::path& file : leftovers) {
            if (std::filesystem::exists(file)) {
                names.push_back(file.filename().string());
            }
        }
        return names;
    };

    leave();
    Play(0);
    EXPECT_EQ(left(), std::vector<std::string>{}) << "cleared at the start";
    // Put back a second time, because the start has just cleared them and the restore has to do it
    // by itself.
    leave();
    const Run restored = Restore("1");
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(left(), std::vector<std::string>{}) << "cleared by the restore";
    // Checked once at the end, which covers the start and the restore together.
    EXPECT_TRUE(std::filesystem::exists(notALeftover));
}

TEST_F(SavesCommandTest, ABackupsFolderThatIsAFileIsToldOnceAndTheGamePlaysOn) {
    // A file under the folder's name makes every attempt at a backup fail from the first one on.
    std::ofstream(folder.Path() / SaveBackups::folderName) << "not a folder";
    LogCapture log;
    const std::string summary = Play(1210);  // two backups due in play and one at the quit
    EXPECT_GT(Field(summary, "coins"), 0);
    const auto told = std::count_if(log.Lines().begin(), log.Lines().end(), [](const LogLine& line) {
        return line.message.find("Could not keep a backup") != std::string::npos;
    });
    // Backups fall due at 600 and 1200 seconds and at the quit, so three attempts fail and one
    // line is logged.
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(log.ContainsFragment("backups is a file, not a folder: no backup can be kept in it"));
    EXPECT_EQ(Field(Play(0), "coins"), Field(summary, "coins")) << "the saved game itself is kept";

    std::ostringstream out;
    std::ostringstream err;
    // A list with nothing to show is still a success, with status 0. The reason goes to the output
    // and not to the error stream.
    EXPECT_EQ(RunSavesList(folder.Path(), out, err), 0);
    EXPECT_NE(out.str().find("backups is a file, not a folder: it holds no backups"), std::string::npos) << out.str();
}

TEST_F(SavesCommandTest, ListShowsEachBackupNewestFirstAndTheUnreadableAsSuch) {
    std::ostringstream none;
    std::ostringstream err;
    EXPECT_EQ(RunSavesList(folder.Path(), none, err), 0);
    EXPECT_NE(none.str().find("No backups"), std::string::npos) << none.str();

    Play(30);
    Play(30);
    const std::vector<SaveBackups::Backup> backups = SaveBackups::List(folder.Path());
    ASSERT_EQ(backups.size(), 2u);
    // The list is newest first, so the last entry is backup 1. Its file stays in place under its
    // name and just its content is ruined.
    std::ofstream(backups.back().file, std::ios::trunc) << "not a saved game";
    // What a backup cut short by a crash leaves is not a backup.
    std::ofstream(folder.Path() / SaveBackups::folderName / "backup-000003.sqlite.tmp") << "half";
    std::ostringstream out;
    EXPECT_EQ(RunSavesList(folder.Path(), out, err), 0);
    const std::string text = out.str();
    // The numbers are searched for with the spaces of their column, so that a 1 or a 2 in a date
    // or a sum does not match.
    EXPECT_LT(text.find("     2  "), text.find("     1  ")) << text;
    EXPECT_NE(text.find("     1  unreadable: "), std::string::npos) << text;
    EXPECT_EQ(text.find("     3"), std::string::npos) << text;
    // Number, the moment of the save, coins, level and open floors.
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(\n +2  \d{4}-\d\d-\d\d \d\d:\d\d:\d\d +[0-9.]+K? +1 +1\n)")))
        << text;
}

TEST_F(SavesCommandTest, RestorePutsABackupBackAndKeepsTheSavedGameItReplaces) {
    Play(610);  // the backup at 10 minutes, and the quit's
    const std::vector<SaveBackups::Backup> backups = SaveBackups::List(folder.Path());
    ASSERT_EQ(backups.size(), 2u);
    // Both sums are read before the restore, as the runs after it may change what the list holds.
    const double older = backups[1].coins;
    const double newer = backups[0].coins;

    const Run restored = Restore("1");
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_NE(restored.out.find("Backup 1 ("), std::string::npos) << restored.out;
    EXPECT_EQ(Field(Play(0), "coins"), older) << "the game loads the backup";

    std::vector<std::filesystem::path> replaced;
    // The kept file has a date and time in its name, so it is found by the beginning of the name.
    // Finding exactly one also shows that the run after the restore set nothing aside.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        if (entry.path().filename().string().starts_with("prefs.sqlite.replaced-")) {
            replaced.push_back(entry.path());
        }
    }
    ASSERT_EQ(replaced.size(), 1u);
    std::string error;
    const auto kept = SqlitePreferenceStore::ReadCopy(replaced[0], error);
    ASSERT_TRUE(kept) << error;
    const std::string record = kept->GetString("Save");
    double keptCoins = 0;
    // The coins are the part of the record before its first equals sign: "12345.5=3=450=2" gives
    // 12345.5.
    ASSERT_TRUE(ParseStoredNumber(record.substr(0, record.find('=')), keptCoins)) << record;
    EXPECT_EQ(keptCoins, newer) << "the saved game it replaced";
}

TEST_F(SavesCommandTest, RestoreRefusesWhatIsNotTheNumberOfABackupAndTouchesNothing) {
    // A well-formed number with no backup behind it gets a message of its own, unlike the
    // malformed ones below, though the status is 2 for both.
    const Run nothingYet = Restore("1");
    EXPECT_EQ(nothingYet.status, 2);
    EXPECT_NE(nothingYet.err.find("there is no backup 1 in "), std::string::npos) << nothingYet.err;

    Play(30);
    ASSERT_EQ(SaveBackups::List(folder.Path()).size(), 1u);
    const double coins = SaveBackups::List(folder.Path())[0].coins;
    // Backups count from 1, so 0 and -1 are out. "1x", "1.5" and " 1" begin with or contain a good
    // number and must not be read as 1, and 99999999999 does not fit an int of 32 bits.
    for (const char* number : {"0", "-1", "abc", "1x", "1.5", "", " 1", "99999999999"}) {
        SCOPED_TRACE(number);
        const Run refused = Restore(number);
        EXPECT_EQ(refused.status, 2);
        EXPECT_NE(refused.err.find("is not the number of a backup"), std::string::npos) << refused.err;
    }
    EXPECT_EQ(Field(Play(0), "coins"), coins) << "the saved game is untouched";
    // Still one, because the zero-second run ended on the same game as the newest backup.
    EXPECT_EQ(SaveBackups::List(folder.Path()).size(), 1u);
}

TEST_F(SavesCommandTest, RestoreRefusesWhileTheGameRunsAndWhatItCannotPutBack) {
    Play(30);
    Play(30);
    {
        bool running = false;
        std::string error;
        // Holding the lock is enough to stand for a running game, even within this one process.
        // The lock ends with the block, without which the restores below would be refused for the
        // same reason.
        const auto game = DataFolderLock::ForGame(folder.Path(), running, error);
        ASSERT_NE(game, nullptr) << error;
        const Run refused = Restore("1");
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("the game is running on"), std::string::npos) << refused.err;
    }
    const std::vector<SaveBackups::Backup> backups = SaveBackups::List(folder.Path());
    ASSERT_EQ(backups.size(), 2u);
    // Copied from the newest backup, which is the saved game as the second run left it.
    const double coins = backups.front().coins;
    EXPECT_EQ(Restore("7").status, 2) << "no such backup";
    std::ofstream(backups.back().file, std::ios::trunc) << "not a saved game";
    // Backup 1 is still listed and its number is good, so the status is 1 for a restore that
    // failed and not 2 for a wrong number.
    const Run unreadable = Restore("1");
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_NE(unreadable.err.find("cannot be read"), std::string::npos) << unreadable.err;
    EXPECT_EQ(Field(Play(0), "coins"), coins) << "the saved game is untouched";
}

}  // namespace
