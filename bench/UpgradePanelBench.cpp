// The upgrade panel's MAX walk: at level 0 with a balance that buys all 998 levels, each choice of
// MAX sums the whole price list and refreshes the panel.
#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "game/GameManager.h"
#include "services/SilentAudioBackend.h"
#include "store/MemoryPreferenceStore.h"
#include "ui/UIUpdateBehavior.h"

namespace {

void BM_MaxMultiplierAtLevelZero(benchmark::State& state) {
    Log::SetStderrLevel(LogLevel::Error);
    MemoryPreferenceStore preferences;
    ManualClock clock;
    SilentAudioBackend audio;
    GameSession session(preferences, clock, audio, {1});
    session.Start();
    Scene& scene = session.GetScene();
    scene.AdvanceFrame(1.0 / 60);
    UIUpdateBehavior& panel = *UIUpdateBehavior::UB;
    panel.nameUpdate = "FLOOR0";
    panel.objectUpdate = scene.FindObject("FLOOR");
    panel.panelUpdate->SetActive(true);
    panel.OpenUpdate();
    GameManager::GM->coins = 1e300;
    Image* maxButton = nullptr;
    std::vector<SceneObject*> parts;
    panel.panelUpdate->CollectDescendants(parts);
    for (SceneObject* part : parts) {
        if (part->Name() == "0") {
            maxButton = part->GetComponent<Image>();
        }
    }
    for (auto _ : state) {
        panel.UIChangeMultiplier(maxButton);
        benchmark::DoNotOptimize(panel.costUpdate);
    }
    state.counters["levels"] = panel.amountLevels;
}
BENCHMARK(BM_MaxMultiplierAtLevelZero)->Unit(benchmark::kMicrosecond);

}  // namespace
