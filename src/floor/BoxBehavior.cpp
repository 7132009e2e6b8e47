/*
 * Carries a box down onto the conveyor, along it to the end and down the lift, then books it in
 * the store and destroys it. A flag marks the running leg, and a finished leg fixes the direction
 * of the next one. The legs share LegStep, which moves in world units through the cached parent
 * scale, so that scale has to be read again when the parent changes.
 */
#include "floor/BoxBehavior.h"

#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "game/GameManager.h"

void BoxBehavior::OnFirstActive() {
    SceneObject& box = Object();
    boxImage = box.GetComponent<Image>();
    if (boxImage && boxImage->sprite) {
        const float width = boxImage->sprite->width;
        const float height = boxImage->sprite->height;
        // A 100 by 200 sprite makes the box 40 by 80. One at least as wide as it is high keeps the
        // box's width: 200 by 100 on a width of 60 gives a height of 30.
        box.size = width < height ? Vec2{width / 2.5f, height / 2.5f} : Vec2{box.size.x, box.size.x * height / width};
    }
    const float y = static_cast<float>(conveyorY);
    dropTarget = {box.localPosition.x, y, 0};
    conveyorEnd = {-conveyorEndOffset, y, 0};
    dropDirection = DirectionCode(box.localPosition, dropTarget, LegAxis::Vertical);
    parentScale = box.Parent()->WorldScale();
}

inline void BoxBehavior::MoveInWorld(Vec3 distance) {
    Vec3& position = Object().localPosition;
    // Under a parent scaled by 0.5, a world distance of 3 is 6 local units; no part of the scale
    // may be 0.
    position = position + Vec3{distance.x / parentScale.x, distance.y / parentScale.y, distance.z / parentScale.z};
}

// Inline: hundreds of boxes take a step every frame, and the call would cost more than the step.
inline bool BoxBehavior::LegStep(const LegOffset& leg, Vec3 target, LegAxis axis, int direction, Vec3 worldMove) {
    SceneObject& box = Object();
    if (leg.length > testDistantion) {
        // Judged from the offset before this frame's step, so a box that oversteps its target can
        // stand past it for one frame and is set on it in the next.
        const bool ends = leg.AxisComponent(axis) != static_cast<float>(direction);
        MoveInWorld(worldMove * (boxSpeedMove * static_cast<float>(Time().deltaTime)));
        if (!ends) {
            return false;
        }
    }
    // Within reach, or past the target: the leg ends exactly on it.
    box.localPosition = target;
    return true;
}

void BoxBehavior::OnFrame() {
    SceneObject& box = Object();
    if (isDropping &&
        LegStep(LegOffset(box.localPosition, dropTarget), dropTarget, LegAxis::Vertical, dropDirection, {0, -1, 0})) {
        isDropping = false;
        isOnConveyor = true;
        conveyorDirection = DirectionCode(box.localPosition, conveyorEnd, LegAxis::Horizontal);
    }
    // Tested after the drop and not as its alternative, so a box that lands starts along the
    // conveyor in the same frame.
    if (isOnConveyor) {
        const LegOffset toEnd(box.localPosition, conveyorEnd);  // repacking does not move the box
        const bool farFromEnd = toEnd.length > testDistantion;
        // The sprite check makes the repacking happen once.
        if (farFromEnd && box.localPosition.x <= static_cast<float>(repackX + 10) &&
            boxImage->sprite != spriteBasicBox) {
            boxImage->sprite = spriteBasicBox;
            box.size = closedBoxSize;
        }
        if (LegStep(toEnd, conveyorEnd, LegAxis::Horizontal, conveyorDirection, {-1, 0, 0})) {
            isOnConveyor = false;
            boxSpeedMove = 1.5f;
            boxImage->sprite = spriteLifterBox;
            box.SetParent(GameManager::GM->liftForAllBoxes, true);
            parentScale = box.Parent()->WorldScale();
            // Set after the change of parent, because local coordinates now count from the lift;
            // only the height is carried over.
            box.localPosition = {liftBottom.x, box.localPosition.y, 0};
            isOnLift = true;
            liftDirection = DirectionCode(box.localPosition, liftBottom, LegAxis::Vertical);
        }
    }
    if (isOnLift &&
        LegStep(LegOffset(box.localPosition, liftBottom), liftBottom, LegAxis::Vertical, liftDirection, {0, -1, 0})) {
        isOnLift = false;
        ArriveInStore();
    }
}

void BoxBehavior::ArriveInStore() {
    GameManager& gm = *GameManager::GM;
    gm.amountBoxesStore += 1;
    // The count and this list grow together, one entry a box; changing one alone would break the
    // pairing.
    gm.storageBoxesProfits.push_back(cost);
    gm.statistics.boxesStored += 1;
    gm.ShowStore();
    GetScene().Destroy(Object());
}
