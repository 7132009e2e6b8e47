#include "floor/CarrierFlight.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/TweenPlayer.h"
#include "game/GameManager.h"

void CarrierFlight::Hide() {
    Object().SetActive(false);
}

float CarrierFlight::RandomSign() {
    return GetScene().Rng().Range(-1, 1) == -1 ? -1.0f : 1.0f;
}

void CarrierFlight::OnShown() {
    spawnSide = RandomSign();
    const float side = RandomSign();
    const float x = side * GetScene().Rng().Range(200.0f, 400.0f);
    const float y = spawnSide * flightArea.y - spawnSide * 75;
    LogStart(y);
    Object().localPosition = {x, y, 0};
    startPoint = targetPoint = {x, y};
    StartTask(Flight());
}

void CarrierFlight::OnHidden() {
    AllowTaps(false);
}

void CarrierFlight::AllowTaps(bool allowed) {
    if (auto* picture = Object().GetComponent<Image>()) {
        picture->SetEnabled(allowed);
    }
    if (auto* button = Object().GetComponent<Button>()) {
        button->SetEnabled(allowed);
    }
}

Task CarrierFlight::Flight() {
    Random& random = GetScene().Rng();
    // A flight area too small for the distance keeps the carrier looking, unseen, one draw a frame.
    while (std::hypot(targetPoint.x - startPoint.x, targetPoint.y - startPoint.y) <
           static_cast<float>(minFlightDistance)) {
        targetPoint = {random.Range(-flightArea.x, flightArea.x), random.Range(-flightArea.y, flightArea.y)};
        co_await WaitSeconds(0.001);
    }
    // A panel opened while it looked holds the flight until the building is seen again.
    while (GameManager::GM->PanelShown()) {
        co_await NextFrame();
    }
    // The tween runs in scaled time: scaled by the time scale, the flight lasts six real seconds.
    TweenSequence flight;
    flight.Append(
        Tween::Move(Object(), {targetPoint.x, targetPoint.y, 0}, flightDuration * GetScene().Time().timeScale));
    flight.AppendCallback([this] { Hide(); });
    TweenPlayer::Of(Object()).Play(std::move(flight), "Flight");
    AllowTaps(true);
    startPoint = targetPoint;
}
