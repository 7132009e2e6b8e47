#include "app/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "platform/Log.h"

std::filesystem::path DataFolder::Resolve(const std::optional<std::filesystem::path>& chosen) {
    if (chosen) {
        return *chosen;
    }
    // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME");
        dataHome && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / "cratewick";
    }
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
    // Opened first, so that whatever opening the store reports is in the file too.
    if (!Log::OpenFile(folder / logFileName)) {
        Log::Warning("Cannot write the log file " + (folder / logFileName).string() + "; the log goes to stderr only");
    }
    opened.lock = DataFolderLock::ForGame(folder, opened.error);
    if (!opened.lock) {
        return opened;
    }
    SqlitePreferenceStore::OpenResult store = SqlitePreferenceStore::Open(folder / preferenceFileName);
    opened.store = std::move(store.store);
    opened.error = std::move(store.error);
    opened.damagedFileKeptAs = std::move(store.damagedFileKeptAs);
    if (opened.store && !opened.damagedFileKeptAs.empty()) {
        Log::Warning("Your saved game could not be read, so a new game starts. The old file was kept as " +
                     opened.damagedFileKeptAs.string() + ".");
    }
    return opened;
}
