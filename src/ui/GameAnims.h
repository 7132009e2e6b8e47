#pragma once

#include <functional>

#include "platform/Vector.h"

class ObjectTemplate;
class SceneObject;
class Text;

// The two feedback animations: an icon that flies and makes its target bounce, and a label that
// counts from one amount to another. Both run on scaled frame time.
class GameAnims {
public:
    // A copy of the template grows in 0.1 s at start (local), moves to end in the given seconds,
    // shrinks in 0.1 s, punches the target's scale, is destroyed, and then onComplete runs.
    static void moveLabelAnimation(const ObjectTemplate& flyTemplate, SceneObject& parent, SceneObject& punchTarget,
                                   Vec3 start, Vec3 end, float duration, std::function<void()> onComplete = {});
    // The label counts from one amount to another, frame by frame, and ends exactly on the last;
    // with duration 0 it shows the last one frame later.
    static void lerpTextLabel(Text& label, double from, double to, float duration,
                              std::function<void()> onComplete = {});
};
