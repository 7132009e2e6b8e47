#include "services/LocalAdService.h"

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace {

// Moves the service on every frame by the frame's real time: an ad's countdown is not hurried by the
// game's time scale.
class HouseAdClock : public Component {
public:
    explicit HouseAdClock(LocalAdService& adService) : service(adService) {}

protected:
    void OnFrame() override { service.Advance(Time().unscaledDeltaTime); }

private:
    LocalAdService& service;
};

}  // namespace

LocalAdService::LocalAdService(CallbackQueue& queue, const GameSettings& settings,
                               std::optional<std::filesystem::path> consentFile, std::uint64_t seed)
    : callbacks(queue),
      screen({settings.closeButtonAfterSeconds, settings.rewardedVideoSeconds}),
      // Two independent sources: each draws its own fills from its own seed.
      mediation(queue, settings, screen, seed * 2 + 1),
      direct(queue, settings, screen, seed * 2 + 2),
      consent(queue, settings.consentRequired, std::move(consentFile), screen) {}

void LocalAdService::ShowOn(Scene& scene, SceneObject& screenObject, const HouseAdLayout& layout) {
    screen.BuildOn(scene, screenObject, layout);
    scene.CreateObject("HouseAds").AddComponent<HouseAdClock>(*this);
}

void LocalAdService::Advance(double seconds) {
    screen.Advance(seconds);
    mediation.Advance(seconds);
    direct.Advance(seconds);
}
