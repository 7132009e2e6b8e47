#pragma once

#include <algorithm>

#include "engine/Component.h"

class SceneObject;

// A vertically scrolling view: its object's rectangle is the viewport, and the content, whose
// position is its bottom edge and whose size is its full extent, slides inside it. Position 0 shows
// the content's bottom, 1 its top. A disabled view does not scroll.
class ScrollView : public Component {
public:
    SceneObject* content = nullptr;
    // How much of the content's top the view never scrolls to (room the content keeps above what it shows).
    float hiddenTop = 0;

    float VerticalNormalizedPosition() const { return position; }
    void SetVerticalNormalizedPosition(float value);
    // Scrolls by a distance in the viewport's units (positive: towards the top), as a drag or the wheel does.
    void ScrollBy(float distance);
    // How far the content reaches beyond the viewport.
    float ScrollRange() const;

protected:
    void OnFrame() override { Place(); }

private:
    void Place();

    float position = 0;
};
