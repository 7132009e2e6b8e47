/*
 * Keeps one object's place in the scene tree and derives what depends on that place: whether it is
 * effectively shown, and its world position and scale. Each object owns its children and
 * components through unique pointers, while the parent link is a plain pointer that must change in
 * step with the owning list. Visibility changes flow down the branch and tell the scene about each
 * component affected; world placement is computed by walking up the parents on every call, with
 * nothing cached.
 */
#include "engine/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Scene.h"

SceneObject::SceneObject(Scene& ownerScene, std::string objectName) : scene(ownerScene), name(std::move(objectName)) {}

// Components go before children, in reverse order of declaration, and each child then frees its
// own branch in the same way.
SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) {
        return;
    }
    activeSelf = active;
    RefreshActiveInHierarchy();
}

// Stopping when the effective state is unchanged is enough, because descendants depend on this
// object only through that flag. For example, hiding an object whose parent is already hidden runs
// no hooks.
void SceneObject::RefreshActiveInHierarchy() {
    const bool nowActive = activeSelf && (parent == nullptr || parent->activeInHierarchy);
    if (nowActive == activeInHierarchy) {
        return;
    }
    // Set before the loops, since the children read it to work out their own state.
    activeInHierarchy = nowActive;
    // Index loops: a hook may add components or children while we walk.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        scene.RefreshHookLists(component);
        if (nowActive) {
            scene.ActivateComponent(component);
        } else {
            scene.DeactivateComponent(component);
            scene.StopTasks(component);
        }
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->RefreshActiveInHierarchy();
    }
}

// The scene's root stays hidden from callers: an object at the top has it as its real parent but
// reports nullptr.
SceneObject* SceneObject::Parent() const {
    return parent == scene.root.get() ? nullptr : parent;
}

SceneObject* SceneObject::Child(std::size_t index) const {
    if (index >= children.size()) {
        throw std::out_of_range("Transform child out of bounds: " + name + " has " + std::to_string(children.size()) +
                                " children, asked for " + std::to_string(index));
    }
    return children[index].get();
}

// Needs a parent; objects at the top of the scene have the root, so they are siblings in its list.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() const {
    return parent->children;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = SiblingList();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = SiblingList();
    const int from = SiblingIndex();
    // Out-of-range indices go to the nearest end. The index counts positions after removal: moving
    // A to 2 in A B C D leaves B C D, then gives B C A D.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto moved = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(moved));
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlacement) {
    SceneObject* target = newParent ? newParent : scene.root.get();
    if (target == parent) {
        return;
    }
    // The walk starts at the target itself, so both self-parenting and a cycle are refused before
    // anything has changed.
    for (const SceneObject* above = target; above; above = above->parent) {
        if (above == this) {
            throw std::invalid_argument("Cannot move " + name + " under itself or under " + target->name +
                                        ", which lies below it");
        }
    }
    // Read while the old parent is still linked, as the result depends on it.
    const auto [worldPosition, worldScale] = WorldPlacement();
    auto& siblings = SiblingList();
    const auto self = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    // Ownership is taken out first, so the erase removes an empty pointer and does not delete this
    // object.
    std::unique_ptr<SceneObject> owned = std::move(*self);
    siblings.erase(self);
    parent = target;
    target->children.push_back(std::move(owned));
    if (keepWorldPlacement) {
        const Vec3 parentScale = target->WorldScale();
        // A world scale of 6 under a parent scale of 2 becomes a local scale of 3.
        localScale = {worldScale.x / parentScale.x, worldScale.y / parentScale.y, worldScale.z / parentScale.z};
        SetWorldPosition(worldPosition);
    }
    // The new parent may be hidden where the old one was shown, or the reverse.
    RefreshActiveInHierarchy();
    scene.AfterReparenting(*this);
}

SceneObject& SceneObject::AddChild(std::string childName) {
    return scene.CreateObject(std::move(childName), this);
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        // A destroyed child stays in the list until the end of the frame, so it is skipped here.
        if (child->name == childName && !child->destroyed) {
            return child.get();
        }
    }
    return nullptr;
}

void SceneObject::CollectDescendants(std::vector<SceneObject*>& out) const {
    for (const auto& child : children) {
        out.push_back(child.get());
        child->CollectDescendants(out);
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component, Component::HookSet hooks) {
    component->owner = this;
    component->frameTime = &scene.Time();
    component->hooks = hooks;
    // Taken before the move below empties the pointer; the component itself stays at the same
    // address.
    Component& attached = *component;
    if (components.empty()) {
        components.reserve(2);  // most objects have one or two; the allocator's least block holds two
    }
    components.push_back(std::move(component));
    scene.Register(attached);
}

Vec3 SceneObject::WorldScale() const {
    if (parent == nullptr) {
        return localScale;
    }
    return Scale(parent->WorldScale(), localScale);
}

SceneObject::Placement SceneObject::WorldPlacement() const {
    if (parent == nullptr) {
        return WorldPlacementUnder(nullptr);
    }
    const Placement above = parent->WorldPlacement();
    return WorldPlacementUnder(&above);
}

void SceneObject::SetWorldPosition(Vec3 world) {
    if (parent == nullptr) {
        localPosition = world;
        return;
    }
    // Inverts WorldPlacementUnder: with the parent at x 10 and scale 2, world x 16 gives local x
    // 3.
    const auto [origin, scale] = parent->WorldPlacement();
    localPosition = {(world.x - origin.x) / scale.x, (world.y - origin.y) / scale.y, (world.z - origin.z) / scale.z};
}

// A distance depends on the parent's scale but not its position. Under a scale of -2, moving 4
// world units changes the local coordinate by -2.
void SceneObject::Translate(Vec3 worldDistance) {
    const Vec3 scale = parent ? parent->WorldScale() : Vec3{1, 1, 1};
    localPosition =
        localPosition + Vec3{worldDistance.x / scale.x, worldDistance.y / scale.y, worldDistance.z / scale.z};
}

WorldRect SceneObject::WorldBounds() const {
    const auto [centre, scale] = WorldPlacement();
    // A mirrored object (negative scale) covers the same rectangle.
    const float halfWidth = std::abs(size.x * scale.x) / 2;
    const float halfHeight = std::abs(size.y * scale.y) / 2;
    return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
}

bool SceneObject::ContainsWorldPoint(Vec2 world) const {
    return WorldBounds().Contains(world);
}
