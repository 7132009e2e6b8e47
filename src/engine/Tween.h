#pragma once

#include <memory>

#include "engine/Easing.h"
#include "platform/Vector.h"

class Image;
class SceneObject;
class Text;
class TweenPlayer;

// One animation of a value of an object over a duration: its local scale, its local position, a
// punch of its scale, or the opacity of its image or its text. It starts from the value the object
// has when the tween begins, and leaves the object alone once the object is destroyed (the image
// or text of a fade goes with its object).
class Tween {
public:
    static Tween Scale(SceneObject& target, Vec3 to, double duration);
    // Moves the object's local position.
    static Tween Move(SceneObject& target, Vec3 to, double duration);
    // A springy bounce of the scale: it swings out by up to the punch, back past its start by
    // elasticity (0 to 1) times the swing, out again, each swing smaller, and settles on its start.
    // vibrato counts swings a second, so that a short punch never shivers faster than frames are
    // drawn. Easing does not apply: the bounce has its own shape.
    static Tween PunchScale(SceneObject& target, Vec3 punch, double duration, int vibrato, float elasticity);
    static Tween Fade(Image& target, float alpha, double duration);
    static Tween Fade(Text& target, float alpha, double duration);

    Tween& SetEase(Easing value) {
        easing = value;
        return *this;
    }
    double Duration() const { return duration; }

    // Takes the object's value now as the start.
    void Begin();
    // Shows the value this many seconds after the start; from the duration on, the end value exactly.
    void ShowAt(double elapsed);

private:
    enum class Property { Scale, Position, PunchScale, ImageAlpha, TextAlpha };

    Tween(Property animated, SceneObject& object, Vec3 end, double seconds);
    Vec3 Read(const SceneObject& object) const;  // an opacity is carried in x
    void Write(SceneObject& object, Vec3 value) const;
    Vec3 PunchOffset(float progress) const;

    Property property;
    std::weak_ptr<TweenPlayer* const> target;  // lapses when the object is destroyed
    Image* image = nullptr;
    Text* text = nullptr;
    Vec3 from;
    Vec3 to;  // for a punch: the punch
    double duration;
    Easing easing = kDefaultEasing;
    int vibrato = 0;
    float elasticity = 0;
};
