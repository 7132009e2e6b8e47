#include "floor/CarrierSpawner.h"

#include "engine/Animator.h"
#include "engine/SceneObject.h"
#include "floor/CarrierFlight.h"
#include "game/Economy.h"
#include "game/GameManager.h"
#include "ui/MoveToCoinsTopPanel.h"

void CarrierSpawner::OnFirstActive() {
    carrierAnimator = Carrier().GetComponent<Animator>();
    FitFlightArea();
    countdown = interval;
}

void CarrierSpawner::FitFlightArea() {
    const SceneObject& canvas = flightSpace ? *flightSpace : *GameManager::GM->canvas;
    CarrierFlight& flight = *Object().Child(0)->GetComponent<CarrierFlight>();
    flight.flightArea = {canvas.size.x / 2.1f, canvas.size.y / 2.1f};
    flight.flightArea.y -= 75;
}

void CarrierSpawner::OnFrame() {
    // Counted only while the player sees the building: a carrier never comes under a panel.
    if (GameManager::GM->PanelShown()) {
        return;
    }
    countdown -= static_cast<float>(Time().deltaTime);
    if (countdown <= 0 && TakeTurn()) {
        countdown = interval;
        // A carrier still flying flies on; only a hidden one starts a new flight.
        Carrier().SetActive(true);
        if (carrierAnimator) {
            carrierAnimator->Play(animationState);
        }
    }
}

void CarrierSpawner::PressedBox() {
    GameManager& gm = *GameManager::GM;
    gm.rewardPanel->OpenRewardPanel(gm.offlineEarningsOneSecond * Economy::Current().carriers.paySeconds);
    gm.statistics.carriersTapped += 1;
    Carrier().SetActive(false);
}
