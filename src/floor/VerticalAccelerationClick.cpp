/*
 * Sets boxes on the lift to speed 3; repeated taps do not add up, and boxes arriving later keep
 * their own speed.
 */
#include "floor/VerticalAccelerationClick.h"

#include "engine/SceneObject.h"
#include "floor/BoxBehavior.h"
#include "game/GameManager.h"

void VerticalAccelerationClick::UpSpeedBoxes() {
    for (const auto& child : GameManager::GM->liftForAllBoxes->Children()) {
        if (auto* box = child->GetComponent<BoxBehavior>()) {
            box->boxSpeedMove = 3;
        }
    }
}
