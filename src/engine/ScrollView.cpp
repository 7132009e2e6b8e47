/*
 * Turns a scroll position into the content's local height, worked out again each frame so that a
 * resized content moves while the position stays.
 */
#include "engine/ScrollView.h"

#include "engine/SceneObject.h"

float ScrollView::ScrollRange() const {
    return content ? std::max(0.0f, content->size.y - hiddenTop - Object().size.y) : 0.0f;
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    position = std::clamp(value, 0.0f, 1.0f);
    Place();
}

void ScrollView::ScrollBy(float distance) {
    const float range = ScrollRange();
    if (!IsActiveAndEnabled() || range <= 0) {
        return;
    }
    // With a range of 400, a distance of 100 adds 0.25; the return above keeps a zero range out of
    // the division.
    SetVerticalNormalizedPosition(position + distance / range);
}

void ScrollView::Place() {
    if (content) {
        // The content grows or shrinks with the building: keep the position within it.
        content->localPosition.y = -Object().size.y / 2 - position * ScrollRange();
    }
}
