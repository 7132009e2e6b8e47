#pragma once

#include "engine/Component.h"
#include "engine/Task.h"
#include "platform/Vector.h"

class Animator;
class CarArrivalTime;
class SceneObject;

// The truck: drives to the loading bay, takes the whole store, pays its value in coins and
// experience, shows the amount, drives out and jumps back to wait for the next countdown.
class CarBehavior : public Component {
public:
    float carSpeedMove = 3;
    float testDistantion = 0.01f;
    SceneObject* pointLeft = nullptr;
    SceneObject* pointRight = nullptr;
    Vec3 startPosition;
    CarArrivalTime* carArrivalTime = nullptr;
    Animator* truckAnimator = nullptr;
    Animator* managerAnim = nullptr;

    // Called by the countdown: sets off from where the truck stands.
    void InvokeMove();

protected:
    void OnCreate() override;

private:
    Task DriveCycle();
    // Moves the truck one frame along its rightward axis toward the target; false once it is there.
    bool DriveStep(Vec3 target, int direction);
    void LoadAndPay();
};
