#pragma once

#include <memory>
#include <string>

#include "app/BackupKeeper.h"
#include "app/DataFolder.h"
#include "app/DataFolderLock.h"
#include "app/FolderGame.h"
#include "app/FolderSaves.h"
#include "engine/Text.h"
#include "scene/GameFixture.h"
#include "store/SqlitePreferenceStore.h"
#include "store/TemporaryDirectory.h"

// The real game on a data folder, as the window plays it: its lock, its store, its backups, its saves in
// the settings, and its start again on a game the player chose.
class FolderGameFixture : public GameFixture {
protected:
    void TearDown() override {
        pointer.reset();
        game.reset();
    }
    GameSession& Running() override { return game ? game->Session() : *session; }

    // Starts the game on the folder's saved game, as the window does.
    void OpenFolderGame() {
        pointer.reset();
        game.reset();
        DataFolder::Opened opened;
        opened.lock = DataFolderLock::ForGame(folder.Path(), opened.alreadyRunning, opened.error);
        ASSERT_NE(opened.lock, nullptr) << opened.error;
        SqlitePreferenceStore::OpenResult saved =
            SqlitePreferenceStore::Open(folder.Path() / DataFolder::preferenceFileName);
        ASSERT_NE(saved.store, nullptr) << saved.error;
        opened.store = std::move(saved.store);
        game = std::make_unique<FolderGame>(folder.Path(), std::move(opened),
                                            std::make_unique<FolderSaves>(folder.Path()),
                                            [this](SqlitePreferenceStore& gameStore, SavedGames& saves) {
                                                GameSession::Options options(1);
                                                options.callbacks = &callbacks;
                                                options.device = device;
                                                options.device.savedGames = &saves;
                                                options.settings = &settings;
                                                return std::make_unique<GameSession>(gameStore, clock, audio,
                                                                                     options);
                                            });
        pointer = std::make_unique<PointerInput>(GetScene());
    }
    // A new game on the folder with its first floor designed.
    void OpenFolderGameWithFirstFloor() {
        OpenFolderGame();
        RunFrames(1);
        FinishChooser();
        RunFrames(1);
    }
    // What the window does after each frame; true when the game started again.
    bool StartAgainIfAsked() {
        if (!game->StartAgainIfAsked()) {
            return false;
        }
        pointer = std::make_unique<PointerInput>(GetScene());
        return true;
    }
    // The game as it stands, flushed and kept as the newest backup.
    void KeepBackup() {
        GetScene().NotifyPause(true);
        GetScene().NotifyPause(false);
        game->Keeper().TakeBackup();
    }
    // The text of the toast shown now; empty when none is.
    std::string Toast() {
        SceneObject& note = FindIn("ToastLayer", "Toast");
        return note.ActiveSelf() ? FindIn("ToastLayer", "Text").GetComponent<Text>()->text : "";
    }

    TemporaryDirectory folder;
    std::unique_ptr<FolderGame> game;
};
