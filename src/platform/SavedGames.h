#pragma once

#include <optional>
#include <string>
#include <vector>

// The copies of the saved game a player can go back to or carry away: the backups the game keeps, and a
// file the game is exported to and imported from. Choosing one replaces the running game: the game then
// asks the application to start it again (Application::restartRequested), which puts the chosen game in
// place, keeping the one it replaces as a backup first.
class SavedGames {
public:
    // What a saved game holds, as a list shows it.
    struct Summary {
        std::string savedAt;  // "2026-06-01 12:04:05"
        double coins = 0;
        int level = 0;
        int openFloors = 0;
    };
    struct Backup {
        int number = 0;
        Summary game;
    };
    // What came of asking for a file to import: a game to take, or the line that says why not.
    struct Imported {
        std::optional<Summary> game;
        std::string refusal;
    };

    virtual ~SavedGames() = default;

    // The backups that can be put back, newest first.
    virtual std::vector<Backup> Backups() const = 0;
    // The backup of that number is to replace the running game when it starts again; empty, or the line
    // that says why it cannot.
    virtual std::string ChooseBackup(int number) = 0;
    // Writes the running game out as a file; returns the line that tells the player where it went.
    virtual std::string Export() = 0;
    // Asks for a file to import. The answer may come later (a page's file picker): see TakeImported.
    virtual void Import() = 0;
    // The answer to an import that came since the last call, once.
    virtual std::optional<Imported> TakeImported() = 0;
    // The game of the file last imported is to replace the running game when it starts again; empty, or
    // the line that says why it cannot.
    virtual std::string ChooseImported() = 0;
    // A line to show the player once, such as what came of the last restart; empty when there is none.
    virtual std::string TakeNotice() = 0;
};
