#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/ObjectTemplate.h"

class SceneObject;

// The upgrade panel's purchase animation: icons fly from their start to their end point, and the
// bar each one reaches bounces.
class AnimationHud : public Component {
public:
    struct AnimationData {
        ObjectTemplate flyTemplate;       // the icon that flies
        SceneObject* parent = nullptr;    // where the flying copy is placed
        SceneObject* gemBar = nullptr;    // bounces when the icon arrives
        SceneObject* startPos = nullptr;  // its local position is where the icon starts
        SceneObject* endPos = nullptr;    // its local position is where the icon lands
    };

    std::vector<AnimationData> animationsData;

    // Called by a purchase: one flight for every record.
    void MoveUpgrade();
    // A bounce that starts while another is on leaves its bar off size: every flight ends with this.
    void ResetGemBars();
};
