/*
 * Finds the object under a pointer by searching the scene tree from the last drawn to the first,
 * then calls the handlers on it. Press remembers the object and its handlers; Release takes that
 * memory and calls those that remain. The remembered pointers may outlive what they point to, so
 * each call is preceded by a search of the live tree.
 */
#include "engine/PointerInput.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ClipRect.h"
#include "engine/PointerHandler.h"
#include "engine/Scene.h"

namespace {
// Serves both the hit test and the press, so an object that counts as hit has at least one handler
// to call.
std::vector<Component*> HandlingComponentsOf(const SceneObject& object) {
    std::vector<Component*> handling;
    for (const auto& component : object.Components()) {
        auto* handler = component->As<PointerHandler>();
        if (handler && component->IsActiveAndEnabled() && handler->TakesPointer()) {
            handling.push_back(component.get());
        }
    }
    return handling;
}

// Compares addresses only, so it is safe to ask about an object or a component that has gone.
bool StillInScene(const std::vector<std::unique_ptr<SceneObject>>& objects, const SceneObject* object,
                  const Component* component) {
    for (const auto& candidate : objects) {
        if (candidate.get() == object) {
            const auto& owned = candidate->Components();
            // An object has one place in the tree, so the answer here is final. A component marked
            // destroyed counts as gone, though its object still owns it until the frame ends.
            return std::any_of(owned.begin(), owned.end(),
                               [&](const auto& entry) { return entry.get() == component && !entry->IsDestroyed(); });
        }
        if (StillInScene(candidate->Children(), object, component)) {
            return true;
        }
    }
    return false;
}

// Tries children before their parent and the last sibling first, so the first hit is the top-most.
// An inactive or destroyed object rules out its whole branch.
SceneObject* TopMostUnder(const SceneObject& object, Vec2 world) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) {
        return nullptr;
    }
    // Nothing below a clip can be pressed outside it.
    if (ClipRect::Clips(object) && !object.ContainsWorldPoint(world)) {
        return nullptr;
    }
    // Children are tried even when the point misses this object's own rectangle, since without a
    // clip they may reach beyond it.
    const auto& children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (SceneObject* hit = TopMostUnder(**child, world)) {
            return hit;
        }
    }
    // An object with no willing handler lets the point through to what lies beneath.
    if (object.ContainsWorldPoint(world) && !HandlingComponentsOf(object).empty()) {
        return const_cast<SceneObject*>(&object);
    }
    return nullptr;
}
}  // namespace

SceneObject* PointerInput::HitTest(Vec2 world) const {
    const auto& roots = scene.RootObjects();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (SceneObject* hit = TopMostUnder(**root, world)) {
            return hit;
        }
    }
    return nullptr;
}

void PointerInput::Press(Vec2 world) {
    pressedObject = HitTest(world);
    // A press on nothing empties the list, so the release after it calls no handler.
    pressedComponents = pressedObject ? HandlingComponentsOf(*pressedObject) : std::vector<Component*>{};
    for (Component* component : pressedComponents) {
        // A handler may change the scene: look before each call.
        if (StillInScene(scene.RootObjects(), pressedObject, component)) {
            component->As<PointerHandler>()->OnPointerDown();
        }
    }
}

void PointerInput::Release(Vec2 world) {
    // Both are taken out before any call, so a handler that starts a new press does not disturb
    // this loop.
    const SceneObject* object = std::exchange(pressedObject, nullptr);
    const std::vector<Component*> components = std::exchange(pressedComponents, {});
    // What was pressed may have gone while the pointer was down: look before touching it.
    for (Component* component : components) {
        // A handler disabled since the press still hears the release, as only its existence is
        // checked.
        if (StillInScene(scene.RootObjects(), object, component)) {
            // The hit test runs anew for each handler, because the one before may have moved or
            // covered the object.
            component->As<PointerHandler>()->OnPointerUp(HitTest(world) == object);
        }
    }
}

void PointerInput::Tap(Vec2 world) {
    Press(world);
    Release(world);
}

void PointerInput::TapObject(const SceneObject& object) {
    const Vec3 centre = object.WorldPosition();
    Tap({centre.x, centre.y});
}
