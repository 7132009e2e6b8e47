#pragma once

#include <functional>

#include "engine/Component.h"

class SceneObject;

// Keeps its object's bottom and top edges at the heights they had, as built, from lines of other
// objects: a line at an edge, the middle or anywhere along another object's height. When the screen
// changes height, ResizeScreen places every anchored object again. Both edges tied to one line move
// the object with it; tied to two lines, the object stretches between them. Its width and its
// horizontal place stay as built.
class Anchor : public Component {
public:
    struct Line {
        const SceneObject* object = nullptr;
        float along = 0.5f;  // 0 at its bottom edge, 0.5 its middle, 1 its top edge
    };
    static Line BottomOf(const SceneObject& object) { return {&object, 0}; }
    static Line MiddleOf(const SceneObject& object) { return {&object, 0.5f}; }
    static Line TopOf(const SceneObject& object) { return {&object, 1}; }

    Line bottom;
    Line top;

    // Gives the screen object that height and places again every anchored object below it: first
    // those tied to the screen alone, then, once adjust has moved or resized some of those, the rest.
    // An anchor counts its object as built where the first call finds it, so that at the first
    // call's height and places every object stands exactly where it was built.
    static void ResizeScreen(SceneObject& screen, float height, const std::function<void()>& adjust = {});

private:
    static float LineHeight(const Line& line);
    bool TiedToScreenAlone(const SceneObject& screen) const;
    void Record();
    // Places the anchored objects it depends on (its lines' and its parents'), then itself.
    void Place();

    // As built: the world heights of the lines and of the parent, and the object's own place.
    float builtBottomLine = 0;
    float builtTopLine = 0;
    float builtParentY = 0;
    float builtY = 0;
    float builtHeight = 0;
    bool recorded = false;
    bool placed = false;
    bool placing = false;
};
