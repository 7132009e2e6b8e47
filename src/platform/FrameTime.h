#pragma once

#include <cstdint>

// The frame loop's clocks, read by components during their hooks.
struct FrameTime {
    double deltaTime = 0;          // this frame's scaled time (the fixed step's length inside a fixed step)
    double unscaledDeltaTime = 0;  // this frame's real time
    double time = 0;               // scaled time since the scene started, at the start of this frame
    double unscaledTime = 0;       // real time since the scene started, at the start of this frame
    double timeScale = 1;          // multiplies real time into scaled time; the production booster sets 2
    double fixedDeltaTime = 0.02;  // the fixed step, in scaled time
    double maximumDeltaTime = 1.0 / 3.0;  // cap on one frame's real time: a stall must not teleport boxes
    std::int64_t frameCount = 0;
};
