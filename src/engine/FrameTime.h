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

// A countdown takes frame times off its remainder, and their sum drifts from the exact time by
// rounding (90 frames of 1/60 s fall a hair short of 1.5 s; a single-precision interval may be a
// hair over). Within this slack a countdown has reached its time, so a countdown of whole frames
// ends on the frame that reaches it rather than the one after.
inline constexpr double countdownSlack = 1e-5;
inline bool CountdownReached(double remaining) {
    return remaining <= countdownSlack;
}
