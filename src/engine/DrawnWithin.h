#pragma once

#include "engine/Component.h"

// Promises the drawing that nothing below its object is drawn further than the margin (in the
// object's own units) outside the object's rectangle, so that the whole of it can be passed over
// while that lies off screen: a floor with its machines, workers, boxes and labels.
class DrawnWithin final : public Component {
public:
    float margin = 0;
};
