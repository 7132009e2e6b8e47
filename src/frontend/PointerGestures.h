#pragma once

#include "engine/PointerInput.h"
#include "platform/Vector.h"

class Scene;
class ScrollView;

// Turns a pointer's presses, moves and releases (at world points) into the scene's pointer events,
// as a phone does: a press that moves more than a finger's wobble becomes a drag of the scroll view
// it started in, whose content then follows the pointer, and that press is no tap any more. The
// wheel scrolls the view under the pointer.
class PointerGestures {
public:
    explicit PointerGestures(Scene& scene);

    void Press(Vec2 world);
    void Move(Vec2 world);
    void Release(Vec2 world);
    // Notches up (positive) scroll towards the top of the content.
    void Wheel(Vec2 world, float notches);
    bool Dragging() const { return dragging; }

private:
    // The scroll view a press at the point would drag: the one holding what the pointer hits, or
    // when it hits nothing that takes the pointer, the top-most view there. Null when a panel or a
    // bar outside any view takes the press.
    ScrollView* ScrollViewAt(Vec2 world) const;
    // The view pressed, if it is still in the scene: views can be destroyed while the pointer is down.
    ScrollView* PressedView() const;

    Scene& scene;
    PointerInput pointer;
    const ScrollView* pressedView = nullptr;  // compared only, until found alive again
    Vec2 pressedAt;
    Vec2 lastAt;
    bool dragging = false;
};
