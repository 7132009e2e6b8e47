#pragma once

#include "platform/Component.h"

class SceneObject;

// Moves the top bar down below the band at the top of a phone's screen that its notch covers.
class TopSafeArea : public Component {
public:
    SceneObject* _TransformArea = nullptr;

protected:
    void OnShown() override;
};
