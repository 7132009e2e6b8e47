#pragma once

#include <filesystem>
#include <string>

#include "engine/Component.h"

class Scene;
class SqlitePreferenceStore;

// Keeps a backup of the saved game every ten minutes of play, when the game quits (after its last save)
// and just before a reset clears it. Play is counted in frame time, so a headless run keeps one every ten
// minutes of its game.
class BackupKeeper : public Component {
public:
    static constexpr double intervalSeconds = 600;

    // Adds the keeper of the store's backups in the data folder to a scene.
    static BackupKeeper& AddTo(Scene& scene, const SqlitePreferenceStore& store,
                               const std::filesystem::path& dataFolder);

    // Keeps one now, of what the store last made durable: a page does as it goes out of sight, since it
    // may never come back.
    void TakeBackup();

protected:
    void OnFirstActive() override;
    void OnFrame() override;
    void OnQuit() override;

private:

    const SqlitePreferenceStore* store = nullptr;
    std::filesystem::path dataFolder;
    double playedSeconds = 0;
    double nextBackupAt = intervalSeconds;
    std::string lastFailure;  // why the last backup could not be kept; empty when it was
};
