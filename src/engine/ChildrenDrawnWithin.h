#pragma once

#include "engine/Component.h"

// Promises the drawing that each child of its object, with all below it, is drawn within that
// child's rectangle and the margin (in the child's own units), so that a child lying off screen can
// be passed over without a look at its components: the lift with the hundreds of boxes it carries.
class ChildrenDrawnWithin final : public Component {
public:
    float margin = 0;
};
