#pragma once

#include "engine/Component.h"
#include "engine/Task.h"
#include "platform/Vector.h"

class SceneObject;
class Text;

// The truck's income pop-up: rises 100 units, holds, fades every part of itself and goes.
class BoxMoveToCar : public Component {
public:
    float boxSpeedMove = 200;
    Text* textIncome = nullptr;
    Vec2 riseTarget;

    Task Disappearance(SceneObject& child);
    void Destroy();

protected:
    void OnCreate() override;

private:
    Task ToCarMove();
};
