// One frame of the whole building at full load: every floor open at the last level, both
// accelerators of every floor full, the production booster's time scale of 2, and the lift full
// of boxes. Also counts heap allocations per frame, to show that boxes allocate only when made.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "FullBuilding.h"
#include "game/GameManager.h"

namespace {
std::atomic<long long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

void BM_FullBuildingFrame(benchmark::State& state) {
    FullBuilding building;
    const long long before = allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        building.Step();
        ++frames;
    }
    state.counters["boxesAlive"] = static_cast<double>(building.BoxesAlive());
    state.counters["allocationsPerFrame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
    state.counters["boxesMadePerFrame"] = static_cast<double>(GameManager::GM->statistics.boxesMade) /
                                          static_cast<double>(building.session.GetScene().Time().frameCount);
}
BENCHMARK(BM_FullBuildingFrame)->Unit(benchmark::kMicrosecond);

// A new game as `simulate` starts one: floor 0 designed as DONE offers it, one truck, a few boxes,
// the tutorial's first hint, and every other floor locked with its pool of hidden boxes.
struct NewGame : HeadlessGame {
    NewGame() {
        for (int i = 0; i < 60 * 20; ++i) {
            Step();
        }
    }
};

void BM_NewGameFrame(benchmark::State& state) {
    NewGame game;
    for (auto _ : state) {
        game.Step();
    }
    state.counters["components"] = static_cast<double>(game.session.GetScene().LiveComponentCount());
}
BENCHMARK(BM_NewGameFrame)->Unit(benchmark::kMicrosecond);

// One game hour of a game, as `simulate` runs it.
template <class Game>
void OneGameHour(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        for (int i = 0; i < 60 * 3600; ++i) {
            game.Step();
        }
        benchmark::DoNotOptimize(GameManager::GM->coins);
    }
}

void BM_NewGameHour(benchmark::State& state) {
    OneGameHour<NewGame>(state);
}
BENCHMARK(BM_NewGameHour)->Unit(benchmark::kSecond)->Iterations(1);

void BM_FullBuildingHour(benchmark::State& state) {
    OneGameHour<FullBuilding>(state);
}
BENCHMARK(BM_FullBuildingHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
