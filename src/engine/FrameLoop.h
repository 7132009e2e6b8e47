#pragma once

#include <cstdint>
#include <functional>

class Scene;

// Drives a scene frame by frame: headless with a fixed frame time and no sleeping (fast and
// reproducible), or in real time at the frame rate the game asks for.
class FrameLoop {
public:
    // Runs this many frames of frameSeconds each, or fewer if the game asks to quit or to start again.
    void RunHeadless(Scene& scene, std::int64_t frames, double frameSeconds = 1.0 / 60);
    // Runs frames of measured real time while keepRunning says so and the game has not asked to
    // quit or to start again; afterFrame follows every frame (the window draws there). Sleeps to honour the scene's
    // target frame rate when it is above 0.
    void RunRealTime(Scene& scene, const std::function<bool()>& keepRunning, const std::function<void()>& afterFrame);
};
