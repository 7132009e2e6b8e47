// The CPU of one drawn frame of the whole building, as the window draws it with SDL's software
// renderer: alone, and with the upgrade panel's translucent backdrop over it. Only the drawing is
// timed; the game's own frame runs between the drawings, untimed.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "FullBuilding.h"
#include "floor/CallUpdate.h"
#include "frontend/GameWindow.h"
#include "frontend/SceneRenderer.h"

namespace {

void DrawnFullBuildingFrames(benchmark::State& state, bool panelOpen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    FullBuilding building;
    Scene& scene = building.session.GetScene();
    if (panelOpen) {
        scene.FindObject("FLOOR0")->GetComponent<CallUpdate>()->OnPointerDown();
        building.Step();
    }
    GameWindow::Opened opened = GameWindow::Open("Cratewick", {480, 854});
    if (!opened.window) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    SDL_SetWindowSize(opened.window->Window(), 480, 854);
    SceneRenderer renderer(opened.window->Renderer());
    double redrawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        building.Step();
        state.ResumeTiming();
        renderer.Draw(scene, SceneRenderer::ViewOf(scene, opened.window->OutputPixels()));
        renderer.EndFrame();
        SDL_RenderPresent(opened.window->Renderer());
        redrawn += static_cast<double>(renderer.RedrawnPixels());
    }
    state.counters["redrawnShare"] = redrawn / static_cast<double>(state.iterations()) / (480.0 * 854.0);
    state.counters["panelOpen"] = scene.FindObject("PanelUpdateFloor")->ActiveInHierarchy() ? 1 : 0;
}

void BM_DrawnFullBuildingFrame(benchmark::State& state) {
    DrawnFullBuildingFrames(state, false);
}
BENCHMARK(BM_DrawnFullBuildingFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawnFullBuildingFrameWithPanel(benchmark::State& state) {
    DrawnFullBuildingFrames(state, true);
}
BENCHMARK(BM_DrawnFullBuildingFrameWithPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
