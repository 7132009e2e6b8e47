#include "floor/VerticalAccelerationClick.h"

#include "floor/BoxBehavior.h"
#include "game/GameManager.h"
#include "platform/SceneObject.h"

void VerticalAccelerationClick::UpSpeedBoxes() {
    for (const auto& child : GameManager::GM->liftForAllBoxes->Children()) {
        if (auto* box = child->GetComponent<BoxBehavior>()) {
            box->boxSpeedMove = 3;
        }
    }
}
