/*
 * Works out how much of an object its clipping ancestors leave visible.
 */
#include "engine/ClipRect.h"

#include "engine/SceneObject.h"

bool ClipRect::Clips(const SceneObject& object) {
    const auto* clip = object.GetComponent<ClipRect>();
    return clip && clip->IsActiveAndEnabled();
}

WorldRect ClipRect::VisibleBounds(const SceneObject& object) {
    WorldRect visible = object.WorldBounds();
    // Starts at the parent, since an object's own clip limits only what lies below it.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (Clips(*above)) {
            visible = visible.Intersect(above->WorldBounds());
        }
    }
    return visible;
}
