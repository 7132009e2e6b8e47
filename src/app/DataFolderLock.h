#pragma once

#include <filesystem>
#include <memory>
#include <string>

// A lock on the data folder: a game holds it alone for as long as it runs, so that two games never mix
// their saves in one folder, and so does what must not run beside a game (putting a backup back). It is a
// lock on the file "cratewick.lock" in the folder, which the system lets go of when the process ends,
// however it ends: a game that was killed holds nothing.
//
// A game that starts while a backup is put back waits for that to end rather than being refused: the one
// putting it back also holds "cratewick-restore.lock" alone, and a starting game holds that one shared
// while it takes its own, so that when it finds the folder taken, another game has it.
class DataFolderLock {
public:
    static constexpr const char* fileName = "cratewick.lock";
    static constexpr const char* restoreFileName = "cratewick-restore.lock";

    // Taken by a running game; waits while a backup is put back (a restore takes a moment). Null when
    // another game holds the folder (running is then set) or a lock file cannot be opened (with the reason).
    static std::unique_ptr<DataFolderLock> ForGame(const std::filesystem::path& folder, bool& running,
                                                   std::string& error);
    // Taken to put a backup back, at once: null when a game holds the folder (running is then set) or a
    // lock file cannot be opened (with the reason).
    static std::unique_ptr<DataFolderLock> Alone(const std::filesystem::path& folder, bool& running,
                                                 std::string& error);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    DataFolderLock(int gameLockFile, int restoreLockFile) : gameLock(gameLockFile), restoreLock(restoreLockFile) {}
    int gameLock;
    int restoreLock;  // -1 for a game, which let go of it once it held the folder
};
