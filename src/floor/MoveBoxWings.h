#pragma once

#include "floor/CarrierFlight.h"

// The winged box's flight.
class MoveBoxWings : public CarrierFlight {};
