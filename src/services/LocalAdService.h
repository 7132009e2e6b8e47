#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/AdNetworks.h"
#include "platform/GameSettings.h"
#include "services/HouseAdScreen.h"
#include "services/LocalConsent.h"
#include "services/LocalDirectAds.h"
#include "services/LocalMediationAds.h"

class Scene;
class SceneObject;

// The local house-ad service behind the three SDK interfaces: a mediation SDK and a direct ad network, two
// independent sources of the game's own house ads, and the consent SDK, all shown on one house-ad screen.
// What it serves (fill rates, load times, or nothing at all) comes from the settings. It runs on the
// frame loop in real time, which headless runs make the game's time.
class LocalAdService {
public:
    // The settings must outlive the service; the consent answer is kept in the file when one is given.
    LocalAdService(CallbackQueue& queue, const GameSettings& settings, std::optional<std::filesystem::path> consentFile,
                   std::uint64_t seed);
    LocalAdService(const LocalAdService&) = delete;
    LocalAdService& operator=(const LocalAdService&) = delete;

    AdNetworks Networks() { return {&mediation, &direct, &consent}; }
    CallbackQueue& Callbacks() { return callbacks; }
    // Puts its views on the screen object, over everything it holds, and starts running with the scene's
    // frames. The scene must end before the service.
    void ShowOn(Scene& scene, SceneObject& screenObject, const HouseAdLayout& layout);
    void Advance(double seconds);

private:
    CallbackQueue& callbacks;
    HouseAdScreen screen;
    LocalMediationAds mediation;
    LocalDirectAds direct;
    LocalConsent consent;
};
