/*
 * Owns the folder's lock, store, saved games and session, and takes them through start, quit and
 * start again. The session is built on the store and the saves, and the saves are attached to the
 * store, so a restart takes them down in the order session, saves' attachment, store, and
 * StartSession builds them up the other way round.
 */
#include "app/FolderGame.h"

#include <stdexcept>
#include <system_error>

#include "app/BackupKeeper.h"
#include "app/SaveBackups.h"
#include "engine/Log.h"
#include "engine/Scene.h"

FolderGame::FolderGame(const std::filesystem::path& dataFolder, DataFolder::Opened opened,
                       std::unique_ptr<FolderSaves> folderSaves, SessionMaker maker)
    : folder(dataFolder),
      lock(std::move(opened.lock)),
      store(std::move(opened.store)),
      saves(std::move(folderSaves)),
      makeSession(std::move(maker)) {
    StartSession();
}

// Members go in reverse order of declaration: the session before the saves and the store it was
// built on, the lock last.
FolderGame::~FolderGame() = default;

void FolderGame::StartSession() {
    saves->Attach(store.get());
    session = makeSession(*store, *saves);
    // Fetched anew for each session, since it is added to that session's scene, and added before
    // Start.
    keeper = &BackupKeeper::AddTo(session->GetScene(), *store, folder);
    session->Start();
}

bool FolderGame::StartAgainIfAsked() {
    Scene& scene = session->GetScene();
    if (!scene.App().restartRequested) {
        return false;
    }
    // The game quits as when the window closes: it saves, and the keeper keeps it as a backup.
    scene.NotifyQuit();
    // Taking the choice also clears it, so a later restart without a new choice keeps the store as
    // it is.
    const std::filesystem::path chosen = saves->TakeChosen();
    keeper = nullptr;
    session.reset();
    // The saves outlive the store that PutInPlace closes, so they must let go of it first.
    saves->Attach(nullptr);
    if (!chosen.empty()) {
        const std::string failure = PutInPlace(chosen);
        saves->SetNotice(failure.empty() ? saves->ChosenNotice() : "That game could not be put in place.");
    }
    StartSession();
    return true;
}

std::string FolderGame::PutInPlace(const std::filesystem::path& chosen) {
    const std::filesystem::path savedGame = folder / DataFolder::preferenceFileName;
    store.reset();  // the file is replaced while no one has it open; the lock stays held
    SaveBackups::Backup backup;
    backup.file = chosen;
    std::filesystem::path replacedKeptAs;
    const std::string failure = SaveBackups::Restore(backup, folder, replacedKeptAs);
    std::error_code ignored;
    // Removed whether or not the restore worked: it is a copy made for this purpose, and the
    // backup it came from stays.
    std::filesystem::remove(chosen, ignored);
    if (failure.empty()) {
        Log::Info("The chosen game is the saved game now" +
                  (replacedKeptAs.empty() ? std::string() : "; the game it replaced is kept as " + replacedKeptAs.string()));
    } else {
        Log::Error("The chosen game could not be put in place of " + savedGame.string() + ": " + failure);
    }
    // The chosen game, or the saved game as it was when that failed.
    SqlitePreferenceStore::OpenResult reopened = SqlitePreferenceStore::Open(savedGame);
    if (!reopened.store) {
        // The old store is already closed and StartSession dereferences the pointer, so the game
        // cannot go on without one.
        throw std::runtime_error("cannot open the saved game in " + savedGame.string() + " again: " + reopened.error);
    }
    store = std::move(reopened.store);
    return failure;
}
