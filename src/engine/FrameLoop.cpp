#include "engine/FrameLoop.h"

#include <chrono>
#include <thread>

#include "engine/Scene.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

}  // namespace

void FrameLoop::RunHeadless(Scene& scene, std::int64_t frames, double frameSeconds) {
    for (std::int64_t frame = 0; frame < frames && !scene.App().quitRequested && !scene.App().restartRequested;
         ++frame) {
        scene.AdvanceFrame(frameSeconds);
    }
}

void FrameLoop::RunRealTime(Scene& scene, const std::function<bool()>& keepRunning,
                            const std::function<void()>& afterFrame) {
    SteadyClock::time_point frameStart = SteadyClock::now();
    SteadyClock::time_point nextFrame = frameStart;
    while (keepRunning() && !scene.App().quitRequested && !scene.App().restartRequested) {
        const SteadyClock::time_point now = SteadyClock::now();
        scene.AdvanceFrame(std::chrono::duration<double>(now - frameStart).count());
        frameStart = now;
        afterFrame();

        const int targetFrameRate = scene.App().targetFrameRate;
        if (targetFrameRate <= 0) {
            continue;
        }
        nextFrame +=
            std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
        if (const SteadyClock::time_point late = SteadyClock::now(); nextFrame < late) {
            nextFrame = late;  // after a stall the beat starts again rather than rushing frames to catch up
        }
        // The system's timers wake a sleeper within a fraction of a millisecond, steady enough for
        // the beat; spinning for the last moments would cost a tenth of a core for nothing.
        std::this_thread::sleep_until(nextFrame);
    }
}
