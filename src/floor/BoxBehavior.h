#pragma once

#include "engine/Component.h"
#include "floor/MoveLeg.h"
#include "platform/Assets.h"
#include "platform/Vector.h"

class Image;

// One box on its way to the store: it drops onto the floor's conveyor, rides it to the lift and
// rides the lift down, then adds its value to the store and disappears.
class BoxBehavior : public Component {
public:
    // What a frame reads comes first: hundreds of boxes move every frame, each touching few cache lines.
    bool isDropping = true;
    bool isOnConveyor = false;
    bool isOnLift = false;
    float boxSpeedMove = 1;
    float testDistantion = 0.01f;
    int dropDirection = 0;
    int conveyorDirection = 0;
    int liftDirection = 0;
    Vec3 dropTarget;
    Vec3 conveyorEnd;
    Vec3 liftBottom{-0.44f, -16, 0};

private:
    // Moves are in world units; the conveyors and the lift keep their scale while boxes ride them,
    // so the parent's scale is read once per parent rather than every frame.
    Vec3 parentScale{1, 1, 1};

public:
    int repackX = 20;
    Image* boxImage = nullptr;
    const Sprite* spriteBasicBox = nullptr;
    const Sprite* spriteLifterBox = nullptr;
    float conveyorEndOffset = 230.4f;
    double cost = 0;
    int conveyorY = -30;

    // The closed box's size on the conveyor.
    static constexpr Vec2 closedBoxSize{42.056f, 31.011f};

protected:
    void OnFirstActive() override;
    void OnFrame() override;

private:
    // One frame of a leg, from where the box stands now; true when the leg ended (the box is then on
    // the target).
    bool LegStep(const LegOffset& leg, Vec3 target, LegAxis axis, int direction, Vec3 worldMove);
    void MoveInWorld(Vec3 distance);
    void ArriveInStore();
};
