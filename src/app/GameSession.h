#pragma once

#include <cstdint>
#include <memory>

#include "platform/Clock.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "platform/SilentAudioBackend.h"

// A running game: the scene built from the game's objects, with the services it runs on.
// The headless runner and the tests make one; so will the window.
class GameSession {
public:
    struct Options {
        std::uint64_t seed = 1;
    };

    // The session uses the store, the clock and the audio it is given; they must outlive it.
    GameSession(PreferenceStore& preferences, const Clock& clock, AudioBackend& audio, Options options);

    Scene& GetScene() { return scene; }
    // Starts the game: the creation steps, start-up and loading run here.
    void Start() { scene.Start(); }
    // Runs frames of fixed length, as fast as the machine allows.
    void RunFrames(std::int64_t frames, double frameSeconds = 1.0 / 60);

private:
    Scene scene;
};
