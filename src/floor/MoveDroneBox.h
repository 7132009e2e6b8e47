#pragma once

#include "floor/CarrierFlight.h"

// The drone's flight; it logs where each flight starts.
class MoveDroneBox : public CarrierFlight {
protected:
    void LogStart(float spawnY) override;
};
