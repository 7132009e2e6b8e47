/*
 * Lists the backups of a folder and exports and imports its saved game. Choosing a backup and
 * choosing an imported game end alike: a complete preference file stands at ChosenFile() and a
 * mark is set, which TakeChosen hands over once. An import has two steps: Answer keeps the values
 * read and leaves a reply for TakeImported, then ChooseImported writes the kept values into a
 * store file. The two choosing methods return an empty text on success and otherwise a short one
 * for the player.
 */
#include "app/FolderSaves.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "app/SaveBackups.h"
#include "app/SaveSummary.h"
#include "engine/Log.h"
#include "store/DataFiles.h"
#include "store/SqlitePreferenceStore.h"
#include "ui/UISaves.h"

static_assert(SaveBackups::kept <= UISaves::listLength, "the list of the saves shows every backup kept");

namespace {

// A line of a note on screen holds about this many characters of a path.
constexpr std::size_t pathLineLength = 36;

SavedGames::Summary Shown(const SaveSummary& summary) {
    return {summary.SavedAtText(), summary.coins, summary.level, summary.openFloors};
}

// SQLite finds its journals by these suffixes on the database's name, so one left behind could be
// taken for part of a new file of that name. Files that do not exist are no trouble, as errors are
// ignored.
void RemoveWithJournals(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::remove(file.string() + suffix, ignored);
    }
}

}  // namespace

FolderSaves::FolderSaves(std::filesystem::path dataFolder) : folder(std::move(dataFolder)) {}

std::vector<SavedGames::Backup> FolderSaves::Backups() const {
    std::vector<Backup> shown;
    for (const SaveBackups::Backup& backup : SaveBackups::List(folder)) {
        // Backups with a problem are left out here and refused in ChooseBackup, so the list offers
        // none that could not be chosen for that reason.
        if (backup.problem.empty()) {
            shown.push_back({backup.number, Shown({backup.savedAtLocalTicks, backup.coins, backup.level,
                                                   backup.openFloors})});
        }
    }
    return shown;
}

std::string FolderSaves::ChooseBackup(int number) {
    // Listed afresh, because the number comes from an earlier list and that backup may have been
    // pushed out since.
    const std::vector<SaveBackups::Backup> backups = SaveBackups::List(folder);
    const auto found = std::find_if(backups.begin(), backups.end(), [number](const SaveBackups::Backup& backup) {
        return backup.number == number && backup.problem.empty();
    });
    if (found == backups.end()) {
        return "That backup is gone.";
    }
    // Copied now: the backup the running game keeps as it quits may push the chosen one out.
    RemoveWithJournals(ChosenFile());
    std::error_code error;
    // Without options copy_file refuses a target that exists; the removal above is what lets a
    // second choice replace the first.
    std::filesystem::copy_file(found->file, ChosenFile(), error);
    if (error) {
        Log::Error("Cannot copy the backup " + found->file.string() + " to put it back: " + error.message());
        return "That backup cannot be copied.";
    }
    chosen = true;
    chosenNotice = "The game saved\n" + SaveSummary{found->savedAtLocalTicks}.SavedAtText() + " is back.";
    return "";
}

// The refusal is set only when nothing is returned: no store is attached, or its "Save" text is
// empty.
std::optional<std::string> FolderSaves::ExportText(std::string& refusal) const {
    if (!running || running->GetString("Save").empty()) {
        refusal = "Nothing to export yet.";
        return std::nullopt;
    }
    return SaveFile::Write(running->Held().Values());
}

std::string FolderSaves::ExportName() {
    return "cratewick-" + DataFiles::TimeStamp() + std::string(SaveFile::extension);
}

std::string FolderSaves::Export() {
    std::string refusal;
    const std::optional<std::string> text = ExportText(refusal);
    if (!text) {
        return refusal;
    }
    const std::filesystem::path exports = folder / exportsFolderName;
    std::error_code error;
    std::filesystem::create_directories(exports, error);
    const std::string name = ExportName();
    std::filesystem::path file = exports / name;
    // Two exports with the same time stamp get different names: the second ends in "-2" before the
    // extension, the third in "-3". If the check itself fails, exists gives false and the loop
    // ends with the name at hand.
    for (int counter = 2; std::filesystem::exists(file, error); ++counter) {
        const std::string_view stem = std::string_view(name).substr(0, name.size() - SaveFile::extension.size());
        file = exports / (std::string(stem) + "-" + std::to_string(counter) + std::string(SaveFile::extension));
    }
    std::string failure;
    if (!DataFiles::WriteAtomically(file, *text, failure)) {
        Log::Error("Cannot export the saved game to " + file.string() + ": " + failure);
        return "The game could not be exported.";
    }
    Log::Info("The saved game was exported to " + file.string());
    // Joining with an empty name adds a closing slash, which shows the path as a folder.
    return "Exported to\n" + ShownPath(exports / "") + "\n" + file.filename().string();
}

// Takes the most recently modified save file in the exports folder, whatever its name says. On
// equal times the first one met stays, and a file whose time cannot be read is passed over. A
// missing folder simply yields no entries and gets the same answer as an empty one.
void FolderSaves::Import() {
    const std::filesystem::path exports = folder / exportsFolderName;
    std::filesystem::path newest;
    std::filesystem::file_time_type newestTime;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(exports, error)) {
        std::error_code entryError;
        if (entry.path().extension() != SaveFile::extension || !entry.is_regular_file(entryError)) {
            continue;
        }
        const std::filesystem::file_time_type time = entry.last_write_time(entryError);
        if (!entryError && (newest.empty() || time > newestTime)) {
            newest = entry.path();
            newestTime = time;
        }
    }
    if (newest.empty()) {
        answer = Imported{std::nullopt, "No save file in\n" + ShownPath(exports / "")};
        return;
    }
    ImportFile(newest);
}

void FolderSaves::ImportFile(const std::filesystem::path& file) {
    Answer(SaveFile::ReadFile(file), file.string());
}

// Records the outcome of reading a save file. A refused file also drops the game kept from an
// earlier import, so that ChooseImported cannot put that one in place after the player was told of
// a refusal.
void FolderSaves::Answer(SaveFile::Opened opened, const std::string& from) {
    if (!opened.values) {
        Log::Warning("The save file " + from + " was not imported: " + opened.why);
        imported.reset();
        answer = Imported{std::nullopt, opened.refusal};
        return;
    }
    // The summary is made while opened still holds the values; they are moved away just below.
    const std::optional<SaveSummary> summary = SaveSummary::Of(*opened.values);
    importedGame = Shown(*summary);
    imported = std::move(opened.values);
    Log::Info("The save file " + from + " holds a game to import");
    answer = Imported{importedGame, ""};
}

// Gives each answer once; nothing means that no import has been answered since the last call.
std::optional<SavedGames::Imported> FolderSaves::TakeImported() {
    return std::exchange(answer, std::nullopt);
}

// Works on the values Answer kept: they go into a temporary store, and a snapshot of that becomes
// the chosen file. The running game's store is not touched.
std::string FolderSaves::ChooseImported() {
    if (!imported) {
        return "Import a save file first.";
    }
    // The keys become a preference file of their own, which is put in place like a backup.
    const std::filesystem::path writing = folder / "prefs.sqlite.importing.tmp";
    // Both targets start out empty of earlier attempts, so no key of another game mixes in. The
    // temporary name ends in ".tmp", so DataFolder::ClearLeftovers removes it and its journals if
    // the work is cut short.
    RemoveWithJournals(writing);
    RemoveWithJournals(ChosenFile());
    std::string failure;
    {
        // Lives in a block of its own so that the store is closed before its files are removed
        // below.
        SqlitePreferenceStore::OpenResult store = SqlitePreferenceStore::Open(writing);
        if (store.store) {
            for (const auto& [key, value] : imported->Values()) {
                // Each value goes in through the setter of its own type; what is neither text nor
                // int must be a float, or std::get throws.
                if (const auto* text = std::get_if<std::string>(&value)) {
                    store.store->SetString(key, *text);
                } else if (const auto* whole = std::get_if<int>(&value)) {
                    store.store->SetInt(key, *whole);
                } else {
                    store.store->SetFloat(key, std::get<float>(value));
                }
            }
            store.store->Flush();
            // Changes still pending after the flush mean that some keys did not reach the file, so
            // no snapshot is taken of an incomplete game.
            failure = store.store->PendingChangeCount() > 0 ? "the keys could not be written"
                                                            : store.store->WriteSnapshot(ChosenFile());
        } else {
            failure = store.error;
        }
    }
    RemoveWithJournals(writing);
    if (!failure.empty()) {
        Log::Error("Cannot write the imported game into " + ChosenFile().string() + ": " + failure);
        return "The game could not be imported.";
    }
    chosen = true;
    // importedGame is set together with imported, which was checked at the top, so it holds a
    // value here.
    chosenNotice = "Imported the game saved\n" + importedGame->savedAt + ".";
    return "";
}

// The mark is cleared as it is read: a second call gives an empty path until another game is
// chosen.
std::filesystem::path FolderSaves::TakeChosen() {
    return std::exchange(chosen, false) ? ChosenFile() : std::filesystem::path();
}

std::string FolderSaves::TakeNotice() {
    return std::exchange(notice, std::string());
}

// Makes a path fit a note on screen: the home folder becomes "~", and long text is broken into
// lines after slashes.
std::string FolderSaves::ShownPath(const std::filesystem::path& path) {
    std::string text = path.string();
    if (const char* home = std::getenv("HOME"); home && *home) {
        const std::string prefix = std::filesystem::path(home).lexically_normal().string();
        // The slash test keeps to whole folder names: with a home of /home/me, /home/me/x becomes
        // ~/x but /home/me2/x stays as it is.
        if (text.starts_with(prefix) && text.size() > prefix.size() && text[prefix.size()] == '/') {
            text = "~" + text.substr(prefix.size());
        }
    }
    // Broken after a slash wherever a line would grow too long.
    std::string lines;
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '/') {
            lastBreak = i + 1;
        }
        // Breaks at the last slash once 36 characters have passed. With slashes at 0, 10 and 30 in
        // a text of 50, i = 36 ends the first line after position 30 and the next starts at 31.
        // The second condition asks for a slash within the current line, so a long name without
        // one stays whole instead of giving empty lines.
        if (i - lineStart >= pathLineLength && lastBreak > lineStart) {
            lines += text.substr(lineStart, lastBreak - lineStart) + "\n";
            lineStart = lastBreak;
        }
    }
    return lines + text.substr(lineStart);
}
