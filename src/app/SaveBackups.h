#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class SqlitePreferenceStore;

// The rolling backups of the saved game: copies of the preference file in "backups/" of the data folder,
// named "backup-000042.sqlite" by a number that grows with every copy. The last few are kept.
class SaveBackups {
public:
    static constexpr const char* folderName = "backups";
    static constexpr std::size_t kept = 8;

    struct Backup {
        int number = 0;
        std::filesystem::path file;
        std::string problem;  // why it cannot be read; empty when it can
        // What it holds, when it can be read.
        std::optional<std::int64_t> savedAtLocalTicks;  // the moment of its save, in this device's zone
        double coins = 0;
        int level = 0;
        int openFloors = 0;
    };

    // Writes what the store last made durable as the newest backup, atomically (a temporary file, then a
    // rename), and removes all but the last `kept`. A store that holds no saved game, or the same game as the
    // newest backup but for the moment of its save, keeps no new one. Empty, or why not.
    static std::string Take(const SqlitePreferenceStore& store, const std::filesystem::path& dataFolder);
    // Every backup in the folder, newest first.
    static std::vector<Backup> List(const std::filesystem::path& dataFolder);
    // Puts the backup back as the saved game; the saved game it replaces is kept beside it as
    // "prefs.sqlite.replaced-YYYYMMDD-HHMMSS". Nothing may hold the saved game open: a game running on the
    // folder closes its store first (FolderGame), anything else must have the folder to itself
    // (DataFolderLock). Empty, or why not.
    static std::string Restore(const Backup& backup, const std::filesystem::path& dataFolder,
                               std::filesystem::path& replacedKeptAs);
};
