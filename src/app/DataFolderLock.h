#pragma once

#include <filesystem>
#include <memory>
#include <string>

// A lock on the data folder: a game holds it shared for as long as it runs, and what must not run beside
// a game (putting a backup back) holds it alone. It is a lock on the file "cratewick.lock" in the folder,
// which the system lets go of when the process ends, however it ends: a game that was killed holds nothing.
class DataFolderLock {
public:
    static constexpr const char* fileName = "cratewick.lock";

    // Taken by a running game; waits while the folder is held alone (a restore takes a moment). Null,
    // with the reason, when the lock file cannot be opened.
    static std::unique_ptr<DataFolderLock> ForGame(const std::filesystem::path& folder, std::string& error);
    // Taken alone, at once: null when a game holds the folder (running is then set) or the lock file
    // cannot be opened (with the reason).
    static std::unique_ptr<DataFolderLock> Alone(const std::filesystem::path& folder, bool& running,
                                                 std::string& error);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int lockFile) : descriptor(lockFile) {}
    int descriptor;
};
