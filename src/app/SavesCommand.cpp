/*
 * Carries out the two backup actions of the command line. Add registers them and has the parser
 * fill the members; Run, called after the parse, resolves the folder and goes on to
 * RunSavesRestore or RunSavesList. Listing takes no lock, while restoring holds the folder's lock
 * from before it reads the list until it returns. The status is 0 on success, 2 when the request
 * names nothing that can be used, and 1 when the action itself cannot be done.
 */
#include "app/SavesCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/DataDirOption.h"
#include "app/DataFolder.h"
#include "app/DataFolderLock.h"
#include "app/SaveBackups.h"
#include "app/SaveSummary.h"
#include "format/NumberSystem.h"

namespace {

std::string SavedAt(const SaveBackups::Backup& backup) {
    // Fills just the first member of a summary, the time, to borrow its wording, so a backup
    // without a time reads "(no time)" here too.
    return SaveSummary{backup.savedAtLocalTicks}.SavedAtText();
}

std::string Row(const SaveBackups::Backup& backup) {
    char text[160];
    if (!backup.problem.empty()) {
        std::snprintf(text, sizeof text, "%6d  unreadable: %s", backup.number, backup.problem.c_str());
    } else {
        // The widths line up with the heading that RunSavesList prints; 19 is the length of
        // "2026-06-01 12:04:05". Changing a column means changing both. The other form puts the
        // problem in place of the columns, and snprintf cuts it to the buffer if it is long.
        std::snprintf(text, sizeof text, "%6d  %-19s  %8s  %5d  %6d", backup.number, SavedAt(backup).c_str(),
                      NumberSystem::Output(backup.coins).c_str(), backup.level, backup.openFloors);
    }
    return text;
}

int NoSuchBackup(const std::filesystem::path& dataFolder, int number, std::ostream& err) {
    err << "saves: there is no backup " << number << " in " << (dataFolder / SaveBackups::folderName).string()
        << " (cratewick saves list shows them)\n";
    return 2;
}

}  // namespace

int RunSavesList(const std::filesystem::path& dataFolder, std::ostream& out, std::ostream&) {
    const std::vector<SaveBackups::Backup> backups = SaveBackups::List(dataFolder);
    const std::filesystem::path folder = dataFolder / SaveBackups::folderName;
    // The error_code overloads keep a folder that cannot be examined from throwing; it then counts
    // as absent here. A plain file in its place is told apart from an empty list, because waiting
    // for the next backup would not help.
    if (std::error_code error; std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
        out << folder.string() << " is a file, not a folder: it holds no backups, and the game keeps none.\n";
        return 0;
    }
    if (backups.empty()) {
        out << "No backups in " << folder.string() << " yet: the game keeps one every 10 minutes of play and "
            << "one at every quit, the last " << SaveBackups::kept << ".\n";
        return 0;
    }
    out << "Backups of the saved game in " << folder.string() << ", newest first"
        << " (put one back with: cratewick saves restore NUMBER):\n";
    out << "number  saved at                coins  level  floors\n";
    for (const SaveBackups::Backup& backup : backups) {
        out << Row(backup) << "\n";
    }
    return 0;
}

int RunSavesRestore(const std::filesystem::path& dataFolder, const std::string& numberText, std::ostream& out,
                    std::ostream& err) {
    int number = 0;
    const char* last = numberText.data() + numberText.size();
    // The text must be a number to its last character and at least 1: "2x", "0", "-1" and an empty
    // text all end here, before the folder is looked at.
    if (const auto [end, error] = std::from_chars(numberText.data(), last, number);
        error != std::errc() || end != last || number < 1) {
        err << "saves: \"" << numberText << "\" is not the number of a backup: give one of the numbers that "
            << "cratewick saves list shows (1, 2, ...)\n";
        return 2;
    }
    // A folder that no game kept a backup in has nothing to put back, nor a lock file to take.
    if (std::error_code ignored; !std::filesystem::is_directory(dataFolder / SaveBackups::folderName, ignored)) {
        return NoSuchBackup(dataFolder, number, err);
    }
    bool running = false;
    std::string error;
    // Held in a local, so the lock lasts through the restore and its messages and is let go on
    // each return. When it is not had, running tells a game in progress from another failure,
    // whose words are in error.
    const std::unique_ptr<DataFolderLock> alone = DataFolderLock::Alone(dataFolder, running, error);
    if (!alone) {
        if (running) {
            err << "saves: the game is running on " << dataFolder.string() << "; close it, then put the backup back\n";
        } else {
            err << "saves: " << error << "\n";
        }
        return 1;
    }
    DataFolder::ClearLeftovers(dataFolder);
    // Listed after the lock is taken, so the number is looked up among the backups as they stand
    // while the folder is held, and not as an earlier list showed them.
    const std::vector<SaveBackups::Backup> backups = SaveBackups::List(dataFolder);
    const auto chosen = std::find_if(backups.begin(), backups.end(),
                                     [number](const SaveBackups::Backup& backup) { return backup.number == number; });
    if (chosen == backups.end()) {
        return NoSuchBackup(dataFolder, number, err);
    }
    // A backup that is listed but unreadable is refused here, before Restore could touch the saved
    // game.
    if (!chosen->problem.empty()) {
        err << "saves: backup " << number << " cannot be read (" << chosen->problem << "); choose another\n";
        return 1;
    }
    std::filesystem::path replacedKeptAs;
    // An empty text means success. The path stays empty when no replaced game was kept, and the
    // sentence about it is then left out below.
    if (const std::string failure = SaveBackups::Restore(*chosen, dataFolder, replacedKeptAs); !failure.empty()) {
        err << "saves: backup " << number << " could not be put back: " << failure << "\n";
        return 1;
    }
    out << "Backup " << number << " (saved " << SavedAt(*chosen) << ", " << NumberSystem::Output(chosen->coins)
        << " coins, level " << chosen->level << ", " << chosen->openFloors
        << (chosen->openFloors == 1 ? " floor" : " floors") << ") is the saved game again.";
    if (!replacedKeptAs.empty()) {
        out << " The saved game it replaced is kept as " << replacedKeptAs.string() << ".";
    }
    out << "\n";
    return 0;
}

// The parser keeps references to dataDir and number, so this object must stay where it is until
// the parse is over. Both actions share dataDir, which works because one run chooses a single
// action.
CLI::App* SavesCommandLine::Add(CLI::App& app) {
    command = app.add_subcommand("saves", "List the backups of the saved game, or put one back.");
    // Exactly one action must be given, which is why Run can take "not restore" to mean list.
    command->require_subcommand(1);
    list = command->add_subcommand("list", "List the backups, newest first: number, time, coins, level, floors.");
    DataDirOption::Add(*list, dataDir, "Folder of the saved game (default: $XDG_DATA_HOME/cratewick)");
    restore = command->add_subcommand("restore", "Put backup NUMBER back as the saved game (the game must be closed).");
    restore->add_option("number", number, "The backup's number, as the list shows it")->required();
    DataDirOption::Add(*restore, dataDir, "Folder of the saved game (default: $XDG_DATA_HOME/cratewick)");
    return command;
}

int SavesCommandLine::Run() {
    // An empty option is passed on as no choice at all, which leaves the default folder to
    // Resolve; an empty result means there was none.
    const std::filesystem::path folder =
        DataFolder::Resolve(dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(dataDir));
    if (folder.empty()) {
        std::cerr << "saves: no data folder (HOME is not set); give --data-dir\n";
        return 2;
    }
    if (restore->parsed()) {
        return RunSavesRestore(folder, number, std::cout, std::cerr);
    }
    return RunSavesList(folder, std::cout, std::cerr);
}
