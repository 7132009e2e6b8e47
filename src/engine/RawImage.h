#pragma once

#include "engine/Component.h"
#include "platform/Assets.h"
#include "platform/Vector.h"

// A texture drawn in its object's rectangle (the workers' pictures).
class RawImage : public Component {
public:
    const Sprite* texture = nullptr;
    Color color = Colors::White;
};
