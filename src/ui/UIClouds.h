#pragma once

#include "engine/Component.h"

class SceneObject;

// A cloud of the backdrop: drifts left and, once past the left edge of the sky, starts again
// where its start point is.
class UIClouds : public Component {
public:
    SceneObject* startPosition = nullptr;
    float speed = 0.05f;  // world units a second

protected:
    void OnFrame() override;
};
