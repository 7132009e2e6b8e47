/*
 * Covers how the game picks the folder for its data and what happens when the saved game found
 * there cannot be read. The first test steers the choice through environment variables, which
 * ScopedEnvironment puts back at the end of each scope. The second writes a broken save, opens the
 * folder, starts a new game on the resulting store, and then checks that the old text and the log
 * message are both still on disk.
 */
#include "app/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>

#include "app/GameSession.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "game/GameManager.h"
#include "services/SilentAudioBackend.h"
#include "store/LogFile.h"
#include "store/TemporaryDirectory.h"

namespace {

// Sets an environment variable (or removes it) for the life of the object.
class ScopedEnvironment {
public:
    // Only the pointer to the name is kept, so that string must outlive the object; string
    // literals do. The old value is copied, since a later setenv may invalidate what getenv
    // returned.
    ScopedEnvironment(const char* variable, const char* value) : name(variable) {
        if (const char* old = std::getenv(name)) {
            previous = old;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnvironment() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name;
    // Empty means the variable was not set, and the destructor then removes it. A variable set to
    // an empty string is a different state and is put back as one.
    std::optional<std::string> previous;
};

TEST(DataFolderTest, ResolvesTheChosenFolderThenXdgDataHomeThenHome) {
    ScopedEnvironment home("HOME", "/home/player");
    {
        ScopedEnvironment dataHome("XDG_DATA_HOME", "/data");
        EXPECT_EQ(DataFolder::Resolve(std::filesystem::path("/chosen")), "/chosen");
        EXPECT_EQ(DataFolder::Resolve(std::nullopt), "/data/cratewick");
    }
    // Unset, empty and relative values all count as no data home, so the folder under HOME is
    // used.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        ScopedEnvironment dataHome("XDG_DATA_HOME", ignored);
        EXPECT_EQ(DataFolder::Resolve(std::nullopt), "/home/player/.local/share/cratewick");
    }
    ScopedEnvironment noDataHome("XDG_DATA_HOME", nullptr);
    ScopedEnvironment noHome("HOME", nullptr);
    EXPECT_EQ(DataFolder::Resolve(std::nullopt), "");
}

TEST(DataFolderTest, ADamagedSaveIsKeptAsideTheLogSaysSoAndANewGameStarts) {
    TemporaryDirectory folder;
    const std::filesystem::path file = folder.Path() / DataFolder::preferenceFileName;
    std::ofstream(file) << "this is not a saved game, but nothing may overwrite it";
    // Created before the open, since that is when the message about the damaged save is logged.
    LogCapture log;
    DataFolder::Opened opened = DataFolder::Open(folder.Path());
    ASSERT_NE(opened.store, nullptr) << opened.error;
    EXPECT_TRUE(std::filesystem::exists(opened.damagedFileKeptAs));
    EXPECT_TRUE(log.ContainsFragment("Your saved game could not be read, so a new game starts."));

    ManualClock clock;
    SilentAudioBackend audio;
    {
        GameSession game(*opened.store, clock, audio, {1});
        game.Start();
        EXPECT_EQ(GameManager::GM->openFloors, 0);
        EXPECT_TRUE(GameManager::GM->panelChooseItem->ActiveSelf()) << "the new game opens the chooser";
        EXPECT_EQ(GameManager::GM->coins, 0);
        game.GetScene().NotifyQuit();
    }
    LogFile::Close();
    std::ifstream logFile(folder.Path() / DataFolder::logFileName);
    const std::string written((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("Your saved game could not be read"), std::string::npos) << "the player's log has it";
    std::ifstream kept(opened.damagedFileKeptAs);
    std::string keptText;
    std::getline(kept, keptText);
    EXPECT_EQ(keptText, "this is not a saved game, but nothing may overwrite it");
}

}  // namespace
