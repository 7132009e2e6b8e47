#include <benchmark/benchmark.h>

#include <string>

#include "../tests/store/TemporaryDirectory.h"
#include "store/SqlitePreferenceStore.h"

namespace {

// What one save of a 20-floor building writes: the core record and its companions change every time.
void WriteOneSave(PreferenceStore& store, int generation) {
    std::string record =
        std::to_string(12345.5 + generation) + "=3=450=20,DELIVERY=" + std::to_string(generation % 999) + ",";
    for (int floor = 0; floor < 20; ++floor) {
        record += "FLOOR" + std::to_string(floor) + "=" + std::to_string((generation + floor) % 999) + ",";
    }
    store.SetFloat("Version", 1.0f);
    store.SetString("Save", record);
    store.SetString("QuitTime", std::to_string(-8585000000000000000LL + generation));
    store.SetString("OfflineEarningsOneSecond", std::to_string(12.5 + generation));
    store.SetInt("Lvl", 10 + generation % 50);
    store.SetString("Exp", std::to_string(generation * 3.25));
    store.SetInt("sum_count_", generation);
    store.SetInt("TutorialStep", generation % 6);
    store.SetString("Products", "3,0,17," + std::to_string(generation % 30) + ",");
}

// A flush of the eight keys a save changes, into a file that also holds the game's other keys; or
// their commit, which does not wait for the disk.
template <void (PreferenceStore::*write)()>
void WriteOfOneSave(benchmark::State& state) {
    TemporaryDirectory directory;
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(directory.Path() / "prefs.sqlite");
    if (!opened.store) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    SqlitePreferenceStore& store = *opened.store;
    for (const char* key : {"MusicOn", "SoundOn", "RatePressed", "LEVEL30", "FLOOR6", "FLOOR7"}) {
        store.SetInt(key, 1);
    }
    store.SetString("Workers", "1,2,0,");
    store.SetString("Walls", "4,4,1,");
    store.SetString("inst_time", "12/29/2026 11:59:59 PM");
    WriteOneSave(store, 0);
    store.Flush();

    int generation = 1;
    for (auto _ : state) {
        WriteOneSave(store, generation++);
        (store.*write)();
    }
    if (store.PendingChangeCount() != 0) {
        state.SkipWithError("a flush failed");
    }
}
void FlushOfOneSave(benchmark::State& state) {
    WriteOfOneSave<&PreferenceStore::Flush>(state);
}
BENCHMARK(FlushOfOneSave)->Unit(benchmark::kMicrosecond)->UseRealTime();
void CommitOfOneSave(benchmark::State& state) {
    WriteOfOneSave<&PreferenceStore::Commit>(state);
}
BENCHMARK(CommitOfOneSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
