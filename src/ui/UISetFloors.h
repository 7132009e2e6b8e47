#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Vector.h"

class SceneObject;

// The floor list: shows the open floors and the next one to buy, and sizes the scrolling content to them.
class UISetFloors : public Component {
public:
    static inline UISetFloors* UIF = nullptr;

    SceneObject* contentRect = nullptr;
    Vec2 floorsSize;
    std::vector<SceneObject*> floorObjects;
    float floorHeight = 220.399f;

    void ChangeUIFloors();

protected:
    void OnFirstActive() override;
};
