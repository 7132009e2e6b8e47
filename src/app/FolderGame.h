#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/DataFolder.h"
#include "app/FolderSaves.h"
#include "app/GameSession.h"

class BackupKeeper;

// The game on the player's data folder: the folder's lock, the saved game's store, the backups kept of
// it, and the session that plays it. When the player chooses a backup or an imported game, the game
// starts again on it without the window closing: the running game quits (it saves, and its backup is
// kept), its store closes, the chosen game is put in place of the saved game, and the scene is built
// again as at a start. The folder's lock is held from the first start to the end.
class FolderGame {
public:
    // Builds a session on the store with the saved games given; the session must use them.
    using SessionMaker = std::function<std::unique_ptr<GameSession>(SqlitePreferenceStore& store, SavedGames& saves)>;

    // Takes the folder (DataFolder::Open) with the saved games it offers, builds the session and starts it.
    FolderGame(const std::filesystem::path& folder, DataFolder::Opened opened, std::unique_ptr<FolderSaves> saves,
               SessionMaker makeSession);
    ~FolderGame();
    FolderGame(const FolderGame&) = delete;
    FolderGame& operator=(const FolderGame&) = delete;

    GameSession& Session() { return *session; }
    SqlitePreferenceStore& Store() { return *store; }
    FolderSaves& Saves() { return *saves; }
    BackupKeeper& Keeper() { return *keeper; }

    // After a frame: when the game asked to start again, it does so, on the game the player chose if
    // there is one. True when it started again (Session() is then another).
    bool StartAgainIfAsked();

private:
    void StartSession();
    // Puts the chosen game in place of the saved game; empty, or why not.
    std::string PutInPlace(const std::filesystem::path& chosen);

    std::filesystem::path folder;
    std::unique_ptr<DataFolderLock> lock;  // first, so that it goes last
    std::unique_ptr<SqlitePreferenceStore> store;
    std::unique_ptr<FolderSaves> saves;
    SessionMaker makeSession;
    std::unique_ptr<GameSession> session;
    BackupKeeper* keeper = nullptr;
};
