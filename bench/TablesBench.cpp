// Start-up's table build (21 upgrades of 999 levels) and the whole start of a new game.
#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "game/Economy.h"
#include "game/UpdateData.h"
#include "scene/GameScene.h"
#include "services/SilentAudioBackend.h"
#include "store/MemoryPreferenceStore.h"

namespace {

void BM_BuildUpgradeTables(benchmark::State& state) {
    for (auto _ : state) {
        UpdateData::updates.Clear();
        UpdateData::BuildTables(Economy(), GameLayout::floorCount, nullptr, {});
        benchmark::DoNotOptimize(UpdateData::updates.Size());
    }
    UpdateData::updates.Clear();
}
BENCHMARK(BM_BuildUpgradeTables)->Unit(benchmark::kMicrosecond);

// Building every object of the scene, then start-up: floors, tables, level tables and loading.
void BM_StartNewGame(benchmark::State& state) {
    Log::SetStderrLevel(LogLevel::Error);
    for (auto _ : state) {
        MemoryPreferenceStore preferences;
        ManualClock clock;
        SilentAudioBackend audio;
        GameSession session(preferences, clock, audio, {1});
        session.Start();
        benchmark::DoNotOptimize(session.GetScene().LiveComponentCount());
    }
}
BENCHMARK(BM_StartNewGame)->Unit(benchmark::kMicrosecond);

}  // namespace
