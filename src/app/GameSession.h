#pragma once

#include <cstdint>
#include <memory>

#include "engine/Scene.h"
#include "platform/AdNetworks.h"
#include "platform/CallbackQueue.h"
#include "platform/Clock.h"
#include "platform/DeviceServices.h"
#include "platform/PreferenceStore.h"
#include "services/HeadlessDevice.h"
#include "services/LocalAdService.h"
#include "services/SilentAudioBackend.h"

struct Economy;

// A running game: the scene built from the game's objects, with the services it runs on.
// The headless runner and the tests make one; so does the window.
class GameSession {
public:
    // The package name the game is installed under.
    static constexpr const char* applicationIdentifier = "com.cratewick.game";

    struct Options {
        Options(std::uint64_t randomSeed = 1) : seed(randomSeed) {}

        std::uint64_t seed;
        // The settings of the build; the defaults when none are given.
        const GameSettings* settings = nullptr;
        // Where the ad and consent SDKs post their callbacks; the session's own queue when none is given.
        CallbackQueue* callbacks = nullptr;
        // The ad and consent SDKs; without them the game runs and no ad is ever ready.
        AdNetworks ads;
        // The local house-ad service, whose SDKs the game then uses and whose views go on the screen.
        LocalAdService* houseAds = nullptr;
        // The device's services; a headless one stands in for each one not given.
        DeviceServices device = {};
        // The pace the game plays by; the defaults when none is given.
        const Economy* economy = nullptr;
    };

    // The session uses the store, the clock, the audio and the device services it is given; they must outlive it.
    GameSession(PreferenceStore& preferences, const Clock& clock, AudioBackend& audio, Options options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Scene& GetScene() { return scene; }
    // The device services of the headless run that this session's own stand for.
    HeadlessDevice& Headless() { return headless; }
    // Starts the game: the creation steps, start-up and loading run here.
    void Start() { scene.Start(); }
    // Runs frames of fixed length, as fast as the machine allows.
    void RunFrames(std::int64_t frames, double frameSeconds = 1.0 / 60);

private:
    CallbackQueue ownCallbacks;
    CallbackQueue* callbacks;
    HeadlessDevice headless;
    Scene scene;
};
