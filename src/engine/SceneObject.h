#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/OverriddenHooks.h"
#include "platform/Vector.h"

class Scene;

// An object of the scene: a name, a tag, an active flag, a place among its parent's ordered
// children, its components and its transform. Positions are local to the parent; the world
// position goes through the parents' positions and scales (objects do not rotate).
class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    Scene& GetScene() const { return scene; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Shows or hides the object and everything below it.
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed; }

    // The parent, or nullptr for an object at the top of the scene.
    SceneObject* Parent() const;
    std::size_t ChildCount() const { return children.size(); }
    SceneObject* Child(std::size_t index) const;
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Moves the object under another parent (nullptr: the top of the scene), as its last child,
    // keeping its world position and scale when asked, else its local ones. Throws
    // std::invalid_argument for the object itself or one below it.
    void SetParent(SceneObject* newParent, bool keepWorldPlacement = true);
    SceneObject& AddChild(std::string childName);
    SceneObject* FindChild(std::string_view childName) const;
    // Every object below this one, depth first, children in order, not including this one.
    void CollectDescendants(std::vector<SceneObject*>& out) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        static constexpr Component::HookSet hooks = OverriddenHooks<T>();
        component->classNumber = Component::ClassNumber<T>();
        Attach(std::move(component), hooks);
        return added;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (!component->destroyed) {
                if (T* match = component->template As<T>()) {
                    return match;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : children) {
            if (T* found = child->GetComponentInChildren<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    Vec2 size;  // the rectangle's width and height, in local units, centred on the position

    // The world position and scale, found in one walk up the parents.
    struct Placement {
        Vec3 position;
        Vec3 scale;
    };
    Placement WorldPlacement() const;
    // The world placement, given the parent's (or none for a top-level object): what WorldPlacement
    // finds, for a walk down the tree that knows the parent's already.
    Placement WorldPlacementUnder(const Placement* parentPlacement) const {
        if (parentPlacement == nullptr) {
            return {localPosition, localScale};
        }
        return {parentPlacement->position + Scale(parentPlacement->scale, localPosition),
                Scale(parentPlacement->scale, localScale)};
    }
    Vec3 WorldPosition() const { return WorldPlacement().position; }
    Vec3 WorldScale() const;
    void SetWorldPosition(Vec3 world);
    // Moves the object by a distance in world units along the world's axes.
    void Translate(Vec3 worldDistance);
    // The object's rectangle in the world.
    WorldRect WorldBounds() const;
    // True when a world point lies within the object's rectangle.
    bool ContainsWorldPoint(Vec2 world) const;

private:
    friend class Scene;

    void Attach(std::unique_ptr<Component> component, Component::HookSet hooks);
    void RefreshActiveInHierarchy();
    std::vector<std::unique_ptr<SceneObject>>& SiblingList() const;

    Scene& scene;
    std::string name;
    std::string tag = "Untagged";
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyed = false;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
};

inline bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyed && owner->ActiveInHierarchy();
}
