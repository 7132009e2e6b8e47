#pragma once

#include "floor/CarrierSpawner.h"

// Sends the winged box every 180 s with no panel over the building, again and again.
class BoxWings : public CarrierSpawner {
public:
    SceneObject* objectBoxWings = nullptr;

    BoxWings() : CarrierSpawner(180, "BoxWings") {}

protected:
    SceneObject& Carrier() const override { return *objectBoxWings; }
};
