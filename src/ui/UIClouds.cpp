#include "ui/UIClouds.h"

#include "engine/SceneObject.h"

namespace {
// World x past which a cloud has left the sky.
constexpr float kLeftEdge = -11.37f;
}  // namespace

void UIClouds::OnFrame() {
    SceneObject& cloud = Object();
    cloud.Translate({-speed * static_cast<float>(Time().deltaTime), 0, 0});
    if (cloud.WorldPosition().x < kLeftEdge) {
        cloud.SetWorldPosition(startPosition->WorldPosition());
    }
}
