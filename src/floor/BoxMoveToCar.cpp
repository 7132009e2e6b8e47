/*
 * Runs a pop-up through a chain of tasks. Creation fixes a target 100 units above the start and
 * begins the rise, which steps there frame by frame. After a 0.7 s hold, one fading task starts
 * per descendant, all running side by side, while a delayed call by name removes the whole object.
 */
#include "floor/BoxMoveToCar.h"

#include <cmath>
#include <vector>

#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

void BoxMoveToCar::OnCreate() {
    // Invoke in ToCarMove finds this method by its string, so both names must match.
    RegisterCall("Destroy", [this] { Destroy(); });
    const Vec3 start = Object().localPosition;
    riseTarget = {start.x, start.y + 100};
    StartTask(ToCarMove());
}

Task BoxMoveToCar::ToCarMove() {
    SceneObject& popup = Object();
    while (true) {
        const Vec2 position{popup.localPosition.x, popup.localPosition.y};
        const Vec2 toTarget = riseTarget - position;
        const float squaredDistance = toTarget.x * toTarget.x + toTarget.y * toTarget.y;
        if (squaredDistance < 0.0000000001f) {
            break;
        }
        const float reach = boxSpeedMove * static_cast<float>(Time().deltaTime);
        const float distance = std::sqrt(squaredDistance);
        // The last step lands exactly on the target, which lets the loop end: at speed 200 and a
        // 0.016 s frame the reach is 3.2, so 2 units left are covered at once without
        // overshooting.
        const Vec2 next = distance <= reach ? riseTarget : position + toTarget * (reach / distance);
        popup.localPosition = {next.x, next.y, 0};
        co_await WaitSeconds(0.001);
    }
    co_await WaitSeconds(0.7);
    std::vector<SceneObject*> parts;
    popup.CollectDescendants(parts);
    for (SceneObject* part : parts) {
        StartTask(Disappearance(*part));
    }
    Invoke("Destroy", 0.8);
}

Task BoxMoveToCar::Disappearance(SceneObject& child) {
    if (auto* picture = child.GetComponent<Image>()) {
        // Takes 67 steps, from 1 down to about 0.01.
        for (float opacity = 1; opacity > 0; opacity -= 0.015f) {
            picture->color = {1, 1, 1, opacity};
            co_await WaitSeconds(0.001);
        }
    } else if (child.GetComponent<ParticleSystem>()) {
        co_return;
    } else if (auto* label = child.GetComponent<Text>()) {
        // The label keeps its own tint; only its opacity changes.
        const Color remembered = label->color;
        for (float opacity = 1; opacity > 0; opacity -= 0.015f) {
            label->color = {remembered.r, remembered.g, remembered.b, opacity};
            co_await WaitSeconds(0.001);
        }
    }
}

void BoxMoveToCar::Destroy() { GetScene().Destroy(Object()); }
