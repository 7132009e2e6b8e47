#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../tests/store/TemporaryDirectory.h"
#include "app/GameSession.h"
#include "engine/ManualClock.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "game/UpdateData.h"
#include "persistence/SaveManager.h"
#include "services/SilentAudioBackend.h"
#include "store/MemoryPreferenceStore.h"
#include "store/SqlitePreferenceStore.h"

namespace {

// A late game on the given store: every floor open, upgrades bought, a full store waiting for the truck.
class LateGame {
public:
    explicit LateGame(PreferenceStore& store) : session(store, clock, audio, {1}) {
        session.Start();
        GameManager& gm = *GameManager::GM;
        gm.openFloors = gm.currentAmountFloors;
        gm.coins = 1.23456789012345e42;
        gm.offlineEarningsOneSecond = 9.87654321e38;
        gm.storageBoxesProfits.assign(300, 3.3333e37);
        gm.amountBoxesStore = 300;
        int level = 17;
        for (const auto& [key, update] : UpdateData::updates) {
            update->currentUpdate = level;
            level = (level * 37) % 998;
        }
    }

    // Each save differs from the last, as every truck's does: more coins, a later moment.
    void NextTruck() {
        GameManager::GM->coins += 1.0e30;
        clock.Advance(5);
    }
    Scene& GetScene() { return session.GetScene(); }

private:
    ManualClock clock{LocalDateTime::FromLocalCivil({2026, 6, 1, 12, 0, 0}, 7200)};
    SilentAudioBackend audio;
    GameSession session;
};

// Building the "Save" record alone.
void SaveRecordBuild(benchmark::State& state) {
    MemoryPreferenceStore store;
    LateGame game(store);
    for (auto _ : state) {
        game.NextTruck();
        benchmark::DoNotOptimize(SaveManager::SaveRecord());
    }
}
BENCHMARK(SaveRecordBuild)->Unit(benchmark::kMicrosecond);

// Runs the save on a late game in a store in a data folder, each time after a truck.
template <class SaveOnce>
void TimeSaves(benchmark::State& state, SaveOnce saveOnce) {
    TemporaryDirectory folder;
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(folder.Path() / "prefs.sqlite");
    if (!opened.store) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    LateGame game(*opened.store);
    for (auto _ : state) {
        game.NextTruck();
        saveOnce(game);
    }
    if (opened.store->PendingChangeCount() != 0) {
        state.SkipWithError("a flush failed");
    }
}

// What every truck costs: the record and its companions built and committed to the store in the data
// folder (one SQLite transaction into the write-ahead log, not waiting for the disk).
void SaveWithFlush(benchmark::State& state) {
    TimeSaves(state, [](LateGame&) { SaveManager::SM->Save(); });
}
BENCHMARK(SaveWithFlush)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What a pause costs, and a truck's save once a minute: the same, waiting until the disk holds it.
void SaveWaitingForTheDisk(benchmark::State& state) {
    TimeSaves(state, [](LateGame& game) { game.GetScene().NotifyPause(true); });
}
BENCHMARK(SaveWaitingForTheDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
