#pragma once

#include "engine/Component.h"
#include "engine/Task.h"
#include "platform/Vector.h"

// Flies a bonus carrier while it is shown: it appears near the top or the bottom, 200 to 400 units
// left or right of the centre, looks for a target at least 700 units away within the flight area,
// one draw a frame, and flies there in 6 real seconds whatever the time scale; then it hides. It can
// be tapped only while it flies.
class CarrierFlight : public Component {
public:
    float flightDuration = 6;
    Vec2 flightArea;  // half-extents, in the parent's units; set by the spawner
    Vec2 startPoint;
    Vec2 targetPoint;
    int minFlightDistance = 700;
    float spawnSide = 1;  // +1 appears near the top, -1 near the bottom

    // Hides the carrier's own object.
    void Hide();

protected:
    void OnShown() override;
    void OnHidden() override;
    // A flight starts at this height.
    virtual void LogStart(float) {}

private:
    Task Flight();
    void AllowTaps(bool allowed);
    float RandomSign();
};
