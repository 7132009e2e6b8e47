/*
 * Keeps numbered copies of the saved game and puts one back on request. The file name carries the
 * order: the number is parsed out of it, sorted, and turned into a path again, so no separate
 * index is needed. Taking a backup writes the new copy first, then drops it if it repeats the
 * newest one, and otherwise trims the oldest. Restoring sets the present game aside before it
 * touches anything, then swaps the backup in through a temporary file. Failures come back mostly
 * as text, empty meaning success.
 */
#include "app/SaveBackups.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>

#include "app/DataFolder.h"
#include "app/SaveSummary.h"
#include "store/DataFiles.h"
#include "store/SqlitePreferenceStore.h"

namespace {

constexpr std::string_view namePrefix = "backup-";
constexpr std::string_view nameSuffix = ".sqlite";

std::filesystem::path FolderOf(const std::filesystem::path& dataFolder) {
    return dataFolder / SaveBackups::folderName;
}

std::filesystem::path FileOf(const std::filesystem::path& dataFolder, int number) {
    char name[32];
    // Number 42 gives "backup-000042.sqlite". Numbers past six digits just get longer, and even
    // the ten digits of the largest int fit the buffer.
    std::snprintf(name, sizeof name, "backup-%06d.sqlite", number);
    return FolderOf(dataFolder) / name;
}

// The number in a backup's name; nothing for any other file.
std::optional<int> NumberOf(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    if (!name.starts_with(namePrefix) || !name.ends_with(nameSuffix)) {
        return std::nullopt;
    }
    // The prefix ends in '-' and the suffix starts with '.', so the two cannot overlap in a short
    // name and `last` never lies before `first`.
    const char* first = name.data() + namePrefix.size();
    const char* last = name.data() + name.size() - nameSuffix.size();
    int number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    // The digits must fill the whole gap: "backup-12a.sqlite" stops at the 'a' and is refused, as
    // are an empty gap, zero, and a number too big for int.
    return error == std::errc() && end == last && first != last && number > 0 ? std::optional(number) : std::nullopt;
}

// The backups' numbers, oldest first.
std::vector<int> Numbers(const std::filesystem::path& dataFolder) {
    std::vector<int> numbers;
    std::error_code error;
    // With the error code passed in, a folder that does not exist yet gives an empty list instead
    // of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(dataFolder), error)) {
        if (const std::optional<int> number = NumberOf(entry.path())) {
            numbers.push_back(*number);
        }
    }
    // Directory order is unspecified, and the callers rely on back() being the newest.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// What a backup holds, read from its record, level and quit time.
void Describe(SaveBackups::Backup& backup) {
    std::string error;
    const std::optional<MemoryPreferenceStore> values = SqlitePreferenceStore::ReadCopy(backup.file, error);
    if (!values) {
        // The backup stays in the list with its reason, and the other fields keep their defaults.
        backup.problem = error;
        return;
    }
    const std::optional<SaveSummary> summary = SaveSummary::Of(*values);
    if (!summary) {
        backup.problem = "it holds no saved game";
        return;
    }
    backup.coins = summary->coins;
    backup.level = summary->level;
    backup.openFloors = summary->openFloors;
    backup.savedAtLocalTicks = summary->savedAtLocalTicks;
}

bool SameGame(const std::filesystem::path& first, const std::filesystem::path& second) {
    std::string error;
    const std::optional<MemoryPreferenceStore> one = SqlitePreferenceStore::ReadCopy(first, error);
    const std::optional<MemoryPreferenceStore> other = SqlitePreferenceStore::ReadCopy(second, error);
    // A copy that cannot be read counts as different, so Take keeps the new backup when in doubt.
    return one && other && one->SameAs(*other, "QuitTime");
}

}  // namespace

std::string SaveBackups::Take(const SqlitePreferenceStore& store, const std::filesystem::path& dataFolder) {
    // A store with no saved game (a new game before its first floor, a game the player reset) would only
    // push a real game out.
    if (store.GetString("Save").empty()) {
        return "";
    }
    std::error_code error;
    if (std::filesystem::exists(FolderOf(dataFolder), error) && !std::filesystem::is_directory(FolderOf(dataFolder), error)) {
        return FolderOf(dataFolder).string() + " is a file, not a folder: no backup can be kept in it";
    }
    std::filesystem::create_directories(FolderOf(dataFolder), error);
    if (error) {
        return "cannot create " + FolderOf(dataFolder).string() + ": " + error.message();
    }
    std::vector<int> numbers = Numbers(dataFolder);
    // Counts on from the highest number and leaves gaps alone: with 3 and 7 present the next is 8,
    // so a higher number still means a newer backup.
    const int next = numbers.empty() ? 1 : numbers.back() + 1;
    if (std::string failure = store.WriteSnapshot(FileOf(dataFolder, next)); !failure.empty()) {
        return failure;
    }
    // A game that did not change since the newest backup but for the moment of its save (started and quit
    // again) would only push an older, different one out.
    if (!numbers.empty() && SameGame(FileOf(dataFolder, next), FileOf(dataFolder, numbers.back()))) {
        std::filesystem::remove(FileOf(dataFolder, next), error);
        return "";
    }
    numbers.push_back(next);
    // Only the last few are kept, the oldest go first.
    for (std::size_t i = 0; i + kept < numbers.size(); ++i) {
        // A failed removal is not reported, since the new backup is already written; the next Take
        // lists the folder again and retries.
        std::filesystem::remove(FileOf(dataFolder, numbers[i]), error);
    }
    return "";
}

std::vector<SaveBackups::Backup> SaveBackups::List(const std::filesystem::path& dataFolder) {
    std::vector<Backup> backups;
    const std::vector<int> numbers = Numbers(dataFolder);
    for (auto number = numbers.rbegin(); number != numbers.rend(); ++number) {
        Backup backup;
        backup.number = *number;
        backup.file = FileOf(dataFolder, *number);
        Describe(backup);
        backups.push_back(std::move(backup));
    }
    return backups;
}

std::string SaveBackups::Restore(const Backup& backup, const std::filesystem::path& dataFolder,
                                 std::filesystem::path& replacedKeptAs) {
    const std::filesystem::path savedGame = dataFolder / DataFolder::preferenceFileName;
    std::error_code error;
    // Without a saved game there is nothing to set aside, and `replacedKeptAs` is left as the
    // caller passed it.
    if (std::filesystem::exists(savedGame, error)) {
        // Opening the saved game takes in what its journal holds; closing it leaves one whole file.
        SqlitePreferenceStore::OpenResult current = SqlitePreferenceStore::Open(savedGame);
        if (!current.store) {
            return "the saved game in " + savedGame.string() + " cannot be opened to keep it: " + current.error;
        }
        // Opening has already put a damaged file aside, so that path is reported and no further
        // copy is made.
        if (!current.damagedFileKeptAs.empty()) {
            replacedKeptAs = current.damagedFileKeptAs;
        } else {
            std::string failure;
            replacedKeptAs = current.store->WriteCopyAside("replaced", failure);
            if (replacedKeptAs.empty()) {
                return "the saved game it replaces could not be kept: " + failure;
            }
        }
    }
    // The copy goes to a name beside the saved game, so one that fails halfway leaves the saved
    // game itself untouched.
    std::filesystem::path written = savedGame;
    written += ".restoring";
    std::filesystem::copy_file(backup.file, written, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        return "cannot copy " + backup.file.string() + ": " + error.message();
    }
    // These belong to the database being replaced. SQLite looks for them by file name and could
    // apply them to the restored file, so they go before it takes that name.
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path file = savedGame;
        file += journal;
        std::filesystem::remove(file, error);
    }
    if (std::string failure; !DataFiles::Commit(written, savedGame, failure)) {
        std::filesystem::remove(written, error);
        return failure;
    }
    return "";
}
