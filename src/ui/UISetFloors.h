#pragma once

#include <vector>

#include "engine/Component.h"
#include "platform/Vector.h"

class SceneObject;

// The floor list: shows the open floors and the next one to buy, and sizes the scrolling content to them.
class UISetFloors : public Component {
public:
    static inline UISetFloors* UIF = nullptr;
    // The scrolling content is this much taller than its floors (the loading bay and room above the building).
    static constexpr float contentBeyondFloors = 966.2249f;

    SceneObject* contentRect = nullptr;
    Vec2 floorsSize;
    std::vector<SceneObject*> floorObjects;
    float floorHeight = 220.399f;

    void ChangeUIFloors();

protected:
    void OnFirstActive() override;
};
