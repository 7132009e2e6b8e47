#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/DataFolderLock.h"
#include "store/SqlitePreferenceStore.h"

// The player's data folder: the saved game (the preference store) and the log live there.
class DataFolder {
public:
    static constexpr const char* preferenceFileName = "prefs.sqlite";
    static constexpr const char* logFileName = "cratewick.log";

    // Room left in a path for the longest name the game gives a file in the folder
    // ("backups/backup-000042.sqlite.tmp", "prefs.sqlite.replaced-YYYYMMDD-HHMMSS-2.tmp").
    static constexpr std::size_t longestFileName = 64;

    struct Opened {
        // Held for as long as the game runs on the folder (first, so that it goes last).
        std::unique_ptr<DataFolderLock> lock;
        // Null when the folder cannot hold a store; error then says why.
        std::unique_ptr<SqlitePreferenceStore> store;
        std::string error;
        // Another game holds the folder: error is then "the game is already running on DIR".
        bool alreadyRunning = false;
        // Where a damaged store file was kept before a new game started; empty when none was.
        std::filesystem::path damagedFileKeptAs;
    };

    // The chosen folder when there is one, else $XDG_DATA_HOME/cratewick, else ~/.local/share/cratewick;
    // empty when none of them can be told (no HOME either).
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& chosen);

    // Creates the folder, takes the running game's lock on it, appends the log to its log file, clears what
    // a copy cut short left behind and opens its preference store. A store file that cannot be read has
    // been moved aside by then, and the player is told that a new game starts.
    static Opened Open(const std::filesystem::path& folder);
    // Removes what a copy of the saved game cut short by a kill or a crash leaves in the folder and its
    // backups (a backup's or a restore's temporary files, with their journals) and an empty reminders file
    // never renamed into place. Only while the folder's lock is held alone.
    static void ClearLeftovers(const std::filesystem::path& folder);
};
