/*
 * Runs the program on data folders that are in use, unnamed, badly configured or too deep, and
 * checks the exit status, the messages and the files left behind. The test of two games starts one
 * in the background, waits until the system's lock table shows its lock, and then runs the second
 * against it. A last run of zero seconds reads the save back for comparison with the first game's
 * summary.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "app/DataFolderLock.h"
#include "app/ProgramRun.h"
#include "app/SummaryField.h"
#include "store/TemporaryDirectory.h"

namespace {

// Whether a process holds the folder's lock alone, as the system's lock table tells (looking there takes
// nothing, so it cannot keep a game from starting).
bool GameHolds(const std::filesystem::path& folder) {
    struct stat status {};
    if (::stat((folder / DataFolderLock::fileName).c_str(), &status) != 0) {
        return false;
    }
    std::ifstream locks("/proc/locks");
    // The table writes a file as device numbers and inode joined by colons, with a space after it.
    // Matching both ends keeps inode 123 from being found in 4123 or 1234.
    const std::string inode = ":" + std::to_string(status.st_ino) + " ";
    for (std::string line; std::getline(locks, line);) {
        // FLOCK with WRITE is an exclusive lock; a shared one is listed as READ and does not
        // count.
        if (line.find("FLOCK") != std::string::npos && line.find("WRITE") != std::string::npos &&
            line.find(inode) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A file that cannot be opened reads as an empty text.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DataFolderCommandLine, ASecondGameOnAFolderInUseIsRefusedInOneLineAndTheFirstsSaveStaysWhole) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "a page runs one process, whose file locks hold nothing";
#endif
    const TemporaryDirectory folder;
    const std::string dataDir = " --data-dir " + folder.Path().string();
    // The long stretch of game time keeps this process busy while the second one is started and
    // refused.
    StartedProgram first("simulate --seconds 30000" + dataDir);
    ASSERT_TRUE(first.Started());
    // This limit is in real time, so a first game that never takes its lock fails the test instead
    // of hanging it.
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!GameHolds(folder.Path()) && std::chrono::steady_clock::now() < giveUpAt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Looking again tells a lock that was found from a wait that ran out.
    ASSERT_TRUE(GameHolds(folder.Path()));

    const ProgramRun second = RunProgram("simulate --seconds 600" + dataDir);
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.err, "simulate: the game is already running on " + folder.Path().string() + "\n");
    EXPECT_EQ(second.out, "");

    const ProgramRun firstRun = first.Finish();
    ASSERT_EQ(firstRun.status, 0) << "the first game ran to its end: " << firstRun.err;
    // Zero seconds load the save and print its summary without playing on, so the figures can be
    // compared as they were stored.
    const ProgramRun loaded = RunProgram("simulate --seconds 0" + dataDir);
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_EQ(loaded.err, "") << "it loads without a word";
    for (const char* field : {"coins", "level", "exp", "openFloors"}) {
        EXPECT_EQ(Field(loaded.out, field), Field(firstRun.out, field)) << field << ": the first game's, whole";
    }
    EXPECT_EQ(FileText(folder.Path() / "cratewick.log").find("already running"), std::string::npos)
        << "the refused game writes nothing in the running game's log";
}

TEST(DataFolderCommandLine, AnEmptyDataFolderIsRefusedAsABadArgument) {
    for (const char* command : {"simulate --seconds 1", "saves list", "saves restore 1", "play --frames 1"}) {
        // The pair of quotes passes an argument that is there but empty, unlike leaving the value
        // out.
        const ProgramRun run = RunProgram(std::string(command) + " --data-dir ''");
        EXPECT_EQ(run.status, 2) << command << ": " << run.err;
        EXPECT_NE(run.err.find("--data-dir"), std::string::npos) << command << ": " << run.err;
        EXPECT_NE(run.err.find("must name a folder"), std::string::npos) << command << ": " << run.err;
        EXPECT_EQ(run.out, "") << command;
    }
}

TEST(DataFolderCommandLine, SettingsWithANumberBeyondADoubleStillStartTheGameAndTheLogNamesThePlace) {
    const TemporaryDirectory folder;
    std::ofstream(folder.Path() / "settings.json") << R"({"houseAds": {"rewardedVideoSeconds": 1e400}})";
    const ProgramRun run = RunProgram("simulate --seconds 10 --data-dir " + folder.Path().string());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(FileText(folder.Path() / "cratewick.log").find("the number at /houseAds/rewardedVideoSeconds (byte "),
              std::string::npos);
    // The faulty settings stay as the user wrote them: the game starts without rewriting the file.
    EXPECT_EQ(FileText(folder.Path() / "settings.json"), R"({"houseAds": {"rewardedVideoSeconds": 1e400}})");
}

TEST(DataFolderCommandLine, AFolderWhosePathIsTooLongForSqliteIsToldSo) {
    const TemporaryDirectory folder;
    std::filesystem::path deep = folder.Path();
    // Three names of 200 letters add more than 600 characters to the path, while each stays within
    // the 255 that file systems commonly allow for one name.
    for (int level = 0; level < 3; ++level) {
        deep /= std::string(200, 'a' + static_cast<char>(level));
    }
    const ProgramRun run = RunProgram("simulate --seconds 1 --data-dir " + deep.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("is too long for SQLite, which opens files of paths up to "), std::string::npos)
        << run.err;
}

}  // namespace
