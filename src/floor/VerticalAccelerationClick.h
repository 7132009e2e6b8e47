#pragma once

#include "engine/Component.h"

// The lift's tap area: speeds up every box riding the lift at that moment.
class VerticalAccelerationClick : public Component {
public:
    void UpSpeedBoxes();
};
