#pragma once

#include <vector>

#include "platform/Vector.h"

class Component;
class Scene;
class SceneObject;

// Turns a pointer's presses and releases at world points into calls on the scene's pointer
// handlers: the press goes to the top-most active object under the pointer with an enabled handler
// that takes input (drawn last: children over parents, later siblings over earlier), to each of its
// handlers that takes input (a button and the upgrade opener on one object both hear it); the
// release goes to the same handlers, those that still exist. What lies below a clip (ClipRect) is
// reached only inside it.
class PointerInput {
public:
    explicit PointerInput(Scene& target) : scene(target) {}

    // The top-most object under the point whose handler takes input, or nullptr.
    SceneObject* HitTest(Vec2 world) const;
    void Press(Vec2 world);
    void Release(Vec2 world);
    // A press and a release at the same point, as a quick tap.
    void Tap(Vec2 world);
    // Taps the centre of an object, as a player taps what they see: whatever lies on top there gets it.
    void TapObject(const SceneObject& object);

private:
    Scene& scene;
    SceneObject* pressedObject = nullptr;
    std::vector<Component*> pressedComponents;  // the pressed handlers
};
