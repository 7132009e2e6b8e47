#pragma once

#include <utility>

#include "floor/CarrierSpawner.h"

// Sends the drone once per start of the game, once the building has been seen with no panel over it for 2 s.
class DroneBox : public CarrierSpawner {
public:
    SceneObject* objectDroneBox = nullptr;
    bool pending = true;  // until the drone has been sent

    DroneBox() : CarrierSpawner(2, "Drone") {}

protected:
    SceneObject& Carrier() const override { return *objectDroneBox; }
    bool TakeTurn() override { return std::exchange(pending, false); }
};
