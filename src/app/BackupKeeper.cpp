#include "app/BackupKeeper.h"

#include <algorithm>

#include "app/SaveBackups.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "persistence/SaveManager.h"

BackupKeeper& BackupKeeper::AddTo(Scene& scene, const SqlitePreferenceStore& store,
                                  const std::filesystem::path& dataFolder) {
    auto& keeper = scene.CreateObject("SaveBackups").AddComponent<BackupKeeper>();
    keeper.store = &store;
    keeper.dataFolder = dataFolder;
    return keeper;
}

void BackupKeeper::OnFirstActive() {
    SaveManager::SM->beforeReset.push_back([this] { TakeBackup(); });
}

void BackupKeeper::OnFrame() {
    // Real time, capped per frame as the frame loop caps it: a long pause is not play.
    playedSeconds += std::min(Time().unscaledDeltaTime, Time().maximumDeltaTime);
    if (CountdownReached(nextBackupAt - playedSeconds)) {
        nextBackupAt += intervalSeconds;
        TakeBackup();
    }
}

void BackupKeeper::OnQuit() {
    TakeBackup();
}

void BackupKeeper::TakeBackup() {
    const std::string failure = SaveBackups::Take(*store, dataFolder);
    // A failure that stays (a file where the backups' folder should be) is told once, not every time.
    if (!failure.empty() && failure != lastFailure) {
        Log::Error("Could not keep a backup of the saved game in " + dataFolder.string() + ": " + failure);
    }
    lastFailure = failure;
}
