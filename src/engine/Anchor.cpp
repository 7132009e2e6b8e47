/*
 * Lays anchored objects out again vertically when the screen's height changes. ResizeScreen
 * records each anchor's built state once, sets the new height, then runs two placing passes with
 * the caller's adjustment between them. Place recurses into the anchors it depends on, so list
 * order does not matter, and works from the recorded values, so repeated resizes do not add up
 * errors.
 */
#include "engine/Anchor.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/SceneObject.h"

namespace {

std::vector<Anchor*> AnchorsBelow(const SceneObject& screen) {
    std::vector<SceneObject*> objects;
    screen.CollectDescendants(objects);
    std::vector<Anchor*> anchors;
    for (SceneObject* object : objects) {
        if (auto* anchor = object->GetComponent<Anchor>()) {
            anchors.push_back(anchor);
        }
    }
    return anchors;
}

// The nearest anchored object above this one, below the screen.
Anchor* AnchoredParent(const SceneObject& object) {
    for (SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (auto* anchor = above->GetComponent<Anchor>()) {
            return anchor;
        }
    }
    return nullptr;
}

// Without a parent, 0 here and 1 for the scale make local and world units the same in Place.
float ParentY(const SceneObject& object) {
    return object.Parent() ? object.Parent()->WorldPosition().y : 0;
}

float ParentScaleY(const SceneObject& object) {
    return object.Parent() ? object.Parent()->WorldScale().y : 1;
}

}  // namespace

void Anchor::ResizeScreen(SceneObject& screen, float height, const std::function<void()>& adjust) {
    const std::vector<Anchor*> anchors = AnchorsBelow(screen);
    // Recording must finish before the height changes, or the built lines would be measured on the
    // resized screen. Clearing placed makes this call compute every anchor anew.
    for (Anchor* anchor : anchors) {
        if (!anchor->recorded) {
            anchor->Record();
        }
        anchor->placed = false;
    }
    screen.size.y = height;
    for (Anchor* anchor : anchors) {
        if (anchor->TiedToScreenAlone(screen)) {
            anchor->Place();
        }
    }
    if (adjust) {
        adjust();
    }
    // Anchors placed in the first pass return at once here, so what adjust did to them stands.
    for (Anchor* anchor : anchors) {
        anchor->Place();
    }
}

float Anchor::LineHeight(const Line& line) {
    const WorldRect bounds = line.object->WorldBounds();
    return bounds.bottom + (bounds.top - bounds.bottom) * line.along;
}

// An anchored ancestor must qualify too: Place would place it first, and so ahead of adjust.
bool Anchor::TiedToScreenAlone(const SceneObject& screen) const {
    if (bottom.object != &screen || top.object != &screen) {
        return false;
    }
    const Anchor* parent = AnchoredParent(Object());
    return !parent || parent->TiedToScreenAlone(screen);
}

void Anchor::Record() {
    if (!bottom.object || !top.object) {
        throw std::logic_error("the anchor of " + Object().Name() + " is tied to no line");
    }
    const SceneObject& object = Object();
    builtBottomLine = LineHeight(bottom);
    builtTopLine = LineHeight(top);
    builtParentY = ParentY(object);
    builtY = object.localPosition.y;
    builtHeight = object.size.y;
    recorded = true;
}

void Anchor::Place() {
    if (placed) {
        return;
    }
    if (placing) {
        throw std::logic_error("the anchor of " + Object().Name() + " is tied to itself through other anchors");
    }
    // Meeting this flag again during the recursion means a cycle. A line on the anchor's own
    // object is passed over below and does not count as one.
    placing = true;
    SceneObject& object = Object();
    for (const SceneObject* line : {bottom.object, top.object}) {
        if (auto* anchor = line->GetComponent<Anchor>(); anchor && anchor != this) {
            anchor->Place();
        }
    }
    if (Anchor* parent = AnchoredParent(object)) {
        parent->Place();
    }
    // Each edge moves as far as its line has; a parent that moved carries the object that far already.
    // Where nothing moved, every difference is exactly 0 and the object keeps its built place.
    const float bottomMoved = LineHeight(bottom) - builtBottomLine;
    const float topMoved = LineHeight(top) - builtTopLine;
    const float parentMoved = ParentY(object) - builtParentY;
    // The middle moves by the average of both lines, less what the parent already carried, in the
    // parent's units. With lines moved 10 and 30, the parent 5 and its scale 2, y gains (20 - 5) /
    // 2 = 7.5.
    object.localPosition.y = builtY + ((bottomMoved + topMoved) / 2 - parentMoved) / ParentScaleY(object);
    object.size.y = builtHeight + (topMoved - bottomMoved) / std::abs(object.WorldScale().y);
    placing = false;
    placed = true;
}
