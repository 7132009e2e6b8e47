#pragma once

#include "engine/Component.h"
#include "platform/Vector.h"

class SceneObject;

// Moves the top bar down below the band at the top of a phone's screen that its notch covers.
class TopSafeArea : public Component {
public:
    SceneObject* _TransformArea = nullptr;

    // Moves the area down by as much of the band as reaches into the canvas, in the canvas's units:
    // where the screen's shape leaves bands above and below the canvas, the upper one already keeps
    // that much of the notch clear.
    void Apply(Vec2 canvasSize);
};
