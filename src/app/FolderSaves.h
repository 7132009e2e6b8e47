#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/SaveFile.h"
#include "platform/SavedGames.h"

class SqlitePreferenceStore;

// The saved games of a data folder: the backups in its "backups/", the files the game is exported to in
// its "exports/", and a file imported from there or dropped onto the window. The game the player chooses
// is written beside the saved game as "prefs.sqlite.chosen.tmp", whole, at once; FolderGame puts it in
// place when the game starts again (a game killed meanwhile forgets the choice: the next start clears it).
class FolderSaves : public SavedGames {
public:
    static constexpr const char* exportsFolderName = "exports";
    static constexpr const char* chosenFileName = "prefs.sqlite.chosen.tmp";

    explicit FolderSaves(std::filesystem::path dataFolder);

    // The store of the running game, whose keys an export writes out.
    void Attach(const SqlitePreferenceStore* store) { running = store; }

    std::vector<Backup> Backups() const override;
    std::string ChooseBackup(int number) override;
    // Into "exports/", as "cratewick-YYYYMMDD-HHMMSS.cratewick".
    std::string Export() override;
    // The newest file in "exports/".
    void Import() override;
    std::optional<Imported> TakeImported() override;
    std::string ChooseImported() override;
    std::string TakeNotice() override;

    // A file to import that the player named (dropped onto the window).
    void ImportFile(const std::filesystem::path& file);
    // The game chosen since the last call, written whole; empty when none was.
    std::filesystem::path TakeChosen();
    // What the player is told once the game has started again.
    void SetNotice(std::string line) { notice = std::move(line); }
    // What the player is told when the chosen game is in place: "The game saved 2026-06-01 12:04:05 is back."
    const std::string& ChosenNotice() const { return chosenNotice; }

protected:
    // The running game's file, or the line that says why there is none to write.
    std::optional<std::string> ExportText(std::string& refusal) const;
    // A file's name for an export made now.
    static std::string ExportName();
    // Takes what was read from a file as the answer to the import.
    void Answer(SaveFile::Opened opened, const std::string& from);
    // A path shown on screen: the home folder as "~", broken at its slashes into lines that fit a note.
    static std::string ShownPath(const std::filesystem::path& path);

    const std::filesystem::path folder;

private:
    std::filesystem::path ChosenFile() const { return folder / chosenFileName; }

    const SqlitePreferenceStore* running = nullptr;
    std::optional<Imported> answer;
    std::optional<MemoryPreferenceStore> imported;
    std::optional<SavedGames::Summary> importedGame;
    bool chosen = false;
    std::string chosenNotice;
    std::string notice;
};
