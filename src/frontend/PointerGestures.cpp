#include "frontend/PointerGestures.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/ClipRect.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"

namespace {

// A press becomes a drag once it has moved this far, in the view's units (a little more than a finger's wobble).
constexpr float dragThreshold = 12;
// One notch of the wheel scrolls this far, in the view's units: about a third of a floor.
constexpr float wheelStep = 70;
// Where a cancelled press is released: over nothing, so what it pressed does not fire.
constexpr Vec2 nowhere{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};

ScrollView* ScrollingView(const SceneObject& object) {
    auto* view = object.GetComponent<ScrollView>();
    return view && view->IsActiveAndEnabled() ? view : nullptr;
}

ScrollView* TopMostUnder(const SceneObject& object, Vec2 world) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) {
        return nullptr;
    }
    if (ClipRect::Clips(object) && !object.ContainsWorldPoint(world)) {
        return nullptr;
    }
    const auto& children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (ScrollView* found = TopMostUnder(**child, world)) {
            return found;
        }
    }
    ScrollView* view = ScrollingView(object);
    return view && object.ContainsWorldPoint(world) ? view : nullptr;
}

bool Holds(const SceneObject& object, const ScrollView* view) {
    for (const auto& component : object.Components()) {
        if (component.get() == view) {
            return !component->IsDestroyed();
        }
    }
    for (const auto& child : object.Children()) {
        if (Holds(*child, view)) {
            return true;
        }
    }
    return false;
}

// A world distance along y in the view's own units.
float InViewUnits(const ScrollView& view, float worldDistance) {
    const float scale = std::abs(view.Object().WorldScale().y);
    return scale > 0 ? worldDistance / scale : 0;
}

}  // namespace

PointerGestures::PointerGestures(Scene& target) : scene(target), pointer(target) {}

ScrollView* PointerGestures::ScrollViewAt(Vec2 world) const {
    if (const SceneObject* hit = pointer.HitTest(world)) {
        for (const SceneObject* object = hit; object; object = object->Parent()) {
            if (ScrollView* view = ScrollingView(*object)) {
                return view;
            }
        }
        return nullptr;
    }
    const auto& roots = scene.RootObjects();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (ScrollView* found = TopMostUnder(**root, world)) {
            return found;
        }
    }
    return nullptr;
}

ScrollView* PointerGestures::PressedView() const {
    if (!pressedView) {
        return nullptr;
    }
    for (const auto& root : scene.RootObjects()) {
        if (Holds(*root, pressedView)) {
            return const_cast<ScrollView*>(pressedView);
        }
    }
    return nullptr;
}

void PointerGestures::Press(Vec2 world) {
    pressedView = ScrollViewAt(world);
    pressedAt = world;
    lastAt = world;
    dragging = false;
    pointer.Press(world);
}

void PointerGestures::Move(Vec2 world) {
    ScrollView* view = PressedView();
    if (!view) {
        return;
    }
    if (!dragging && std::abs(InViewUnits(*view, world.y - pressedAt.y)) >= dragThreshold) {
        dragging = true;
        pointer.Release(nowhere);
    }
    if (dragging) {
        // The content follows the pointer: dragging down brings the floors above into view.
        view->ScrollBy(InViewUnits(*view, lastAt.y - world.y));
        lastAt = world;
    }
}

void PointerGestures::Release(Vec2 world) {
    if (!dragging) {
        pointer.Release(world);
    }
    pressedView = nullptr;
    dragging = false;
}

void PointerGestures::Wheel(Vec2 world, float notches) {
    if (ScrollView* view = ScrollViewAt(world)) {
        view->ScrollBy(notches * wheelStep);
    }
}
