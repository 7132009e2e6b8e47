#pragma once

#include <string>

#include "engine/Component.h"

class Animator;
class SceneObject;

// The sender of a flying bonus carrier: when its countdown runs out it shows the carrier, its
// first child, whose flight component then flies it across the screen. The countdown runs only while
// no panel covers the building, so a carrier never comes unseen. A tap on the carrier opens
// the reward panel with ten seconds of the earning rate and sends the carrier away.
class CarrierSpawner : public Component {
public:
    float countdown = 0;
    Animator* carrierAnimator = nullptr;
    float interval;
    // The rectangle the flight area is taken from: the canvas's own when none is given.
    const SceneObject* flightSpace = nullptr;

    // Bound to the carrier's button.
    void PressedBox();
    // The carrier flies over most of its flight space: set at the set-up and again whenever the
    // canvas changes height.
    void FitFlightArea();

protected:
    CarrierSpawner(float sendInterval, std::string sentState)
        : interval(sendInterval), animationState(std::move(sentState)) {}

    virtual SceneObject& Carrier() const = 0;
    // Asked when the countdown has run out: whether the carrier goes now.
    virtual bool TakeTurn() { return true; }

    void OnFirstActive() override;
    void OnFrame() override;

private:
    std::string animationState;  // played on the carrier when it is sent
};
