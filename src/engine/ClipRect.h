#pragma once

#include "engine/Component.h"
#include "platform/Vector.h"

class SceneObject;

// Keeps what lies below its object within the object's rectangle: the objects under it are drawn,
// and reached by the pointer, only inside it, as a scroll view's viewport shows its content.
class ClipRect final : public Component {
public:
    // True when the object clips what lies below it.
    static bool Clips(const SceneObject& object);
    // The part of the object's rectangle that the clips above it leave: what can be seen and
    // pressed of it. Empty when they leave nothing.
    static WorldRect VisibleBounds(const SceneObject& object);
};
