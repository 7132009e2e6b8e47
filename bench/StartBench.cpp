// What a new game's first frame costs the window: every picture and text made from nothing by a
// fresh renderer (the chooser over the building and the top bars), then drawn by SDL's software
// renderer into a window of the canvas's size.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "app/GameSession.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "frontend/GameWindow.h"
#include "frontend/SceneRenderer.h"
#include "services/SilentAudioBackend.h"
#include "store/MemoryPreferenceStore.h"

namespace {

void BM_NewGamesFirstFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    Log::SetStderrLevel(LogLevel::Error);
    MemoryPreferenceStore preferences;
    ManualClock clock;
    SilentAudioBackend audio;
    GameSession session{preferences, clock, audio, {1}};
    session.Start();
    Scene& scene = session.GetScene();
    scene.AdvanceFrame(1.0 / 60);
    GameWindow::Opened opened = GameWindow::Open("Cratewick", {480, 854});
    if (!opened.window) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    SDL_SetWindowSize(opened.window->Window(), 480, 854);
    for (auto _ : state) {
        SceneRenderer renderer(opened.window->Renderer());
        renderer.Draw(scene, SceneRenderer::ViewOf(scene, opened.window->OutputPixels()));
        SDL_RenderPresent(opened.window->Renderer());
        state.counters["picturePixels"] = static_cast<double>(renderer.PicturePixels());
    }
}
BENCHMARK(BM_NewGamesFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
