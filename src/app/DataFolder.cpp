/*
 * Finds the player's folder and brings it into use in a fixed order: create it, check its path
 * length, lock it, open the log, clear leftovers, open the store. The steps up to the lock return
 * early with error set and no store. The lock and the store travel together in Opened, so whoever
 * receives it also takes over the hold on the folder.
 */
#include "app/DataFolder.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include "app/LocalServices.h"
#include "app/SaveBackups.h"
#include "engine/Log.h"
#include "store/LogFile.h"

std::filesystem::path DataFolder::Resolve(const std::optional<std::filesystem::path>& chosen) {
    if (chosen) {
        return *chosen;
    }
    // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME");
        dataHome && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / "cratewick";
    }
    // An empty HOME counts as unset; taken as it is, it would give a path relative to the working
    // directory.
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "cratewick";
    }
    return {};
}

DataFolder::Opened DataFolder::Open(const std::filesystem::path& folder) {
    Opened opened;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        opened.error = "cannot create the folder " + folder.string() + ": " + error.message();
        return opened;
    }
    // SQLite opens no file whose whole path is longer than it takes, and would only say "unable to open".
    std::filesystem::path whole = std::filesystem::canonical(folder, error);
    // The canonical path has its symbolic links resolved, so a short link to a deep folder is
    // measured by the deep path. The absolute path stands in when that cannot be had.
    if (error) {
        whole = std::filesystem::absolute(folder, error);
    }
    // With a longest path of 512 bytes, say, a folder of 448 still passes (448 + 64 = 512) and one
    // of 449 is refused.
    if (const std::size_t longest = SqlitePreferenceStore::LongestPath();
        whole.string().size() + longestFileName > longest) {
        opened.error = "its path (" + std::to_string(whole.string().size()) +
                       " bytes) is too long for SQLite, which opens files of paths up to " + std::to_string(longest) +
                       " bytes: choose a folder whose path has at most " + std::to_string(longest - longestFileName);
        return opened;
    }
    opened.lock = DataFolderLock::ForGame(folder, opened.alreadyRunning, opened.error);
    if (!opened.lock) {
        if (opened.alreadyRunning) {
            opened.error = "the game is already running on " + folder.string();
        }
        return opened;
    }
    // Only once the folder is this game's: a game refused above writes nothing in the running game's log.
    if (!LogFile::Open(folder / logFileName)) {
        Log::Warning("Cannot write the log file " + (folder / logFileName).string() + "; the log goes to stderr only");
    }
    // Comes after the lock, because a temporary file still being written looks just like one left
    // behind.
    ClearLeftovers(folder);
    SqlitePreferenceStore::OpenResult store = SqlitePreferenceStore::Open(folder / preferenceFileName);
    opened.store = std::move(store.store);
    opened.error = std::move(store.error);
    opened.damagedFileKeptAs = std::move(store.damagedFileKeptAs);
    // Said only when a store did open; otherwise no new game starts and error carries the reason.
    if (opened.store && !opened.damagedFileKeptAs.empty()) {
        Log::Warning("Your saved game could not be read, so a new game starts. The old file was kept as " +
                     opened.damagedFileKeptAs.string() + ".");
    }
    return opened;
}

void DataFolder::ClearLeftovers(const std::filesystem::path& folder) {
    const auto isLeftover = [](const std::filesystem::directory_entry& entry) {
        const std::string name = entry.path().filename().string();
        std::error_code error;
        // A reminders file with something in it stays; only an empty one is a leftover.
        if (name == std::string(LocalServices::remindersFileName) + ".new") {
            return entry.is_regular_file(error) && entry.file_size(error) == 0;
        }
        return name.ends_with(".tmp") || name.ends_with(".tmp-journal") || name.ends_with(".tmp-wal") ||
               name.ends_with(".tmp-shm") ||
               name == std::string(preferenceFileName) + ".restoring";
    };
    // Gathered first and removed afterwards, since whether a directory iterator notices files
    // removed during its walk is unspecified.
    std::vector<std::filesystem::path> leftovers;
    for (const std::filesystem::path& place : {folder, folder / SaveBackups::folderName}) {
        std::error_code error;
        // When there is no backups folder yet, error is set and the loop has no entries.
        for (const auto& entry : std::filesystem::directory_iterator(place, error)) {
            if (isLeftover(entry)) {
                leftovers.push_back(entry.path());
            }
        }
    }
    for (const std::filesystem::path& leftover : leftovers) {
        // remove gives false for a file that was already gone, so the log names only what was
        // really removed.
        if (std::error_code error; std::filesystem::remove(leftover, error)) {
            Log::Info("Removed " + leftover.string() + ", left by a copy that was cut short");
        }
    }
}
