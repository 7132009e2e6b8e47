#pragma once

#include <string>
#include <vector>

// How a moving part of a picture moves.
enum class PartMotion {
    Roll,    // a wheel: turns as its picture moves sideways, as wheels roll on a road
    Swing,   // an arm: turns about its pivot by the animation's swing
    Slide,   // a press head: moves down by the animation's slide
    Scroll,  // a belt: its stripes move sideways by the animation's scroll, inside the part
    Spin,    // a rotor seen from the side: it narrows and widens as it turns by the animation's spin
};

// A moving part drawn over its picture's body. Places and sizes are fractions of the picture,
// from its top left.
struct RigPart {
    std::string sprite;
    float centreX = 0.5f;
    float centreY = 0.5f;
    float width = 0.1f;
    float height = 0.1f;
    PartMotion motion = PartMotion::Roll;
    // Swing: the widest turn in radians. Slide: the travel, in picture heights. Scroll: the period of
    // the stripes, in the part's heights. Spin: how far ahead of the others it turns, in radians.
    float amount = 0;
    // Where a swinging part turns, as fractions of the part.
    float pivotX = 0.5f;
    float pivotY = 0.5f;
};

// A picture drawn as a still body with moving parts over it, so that an animation can move them.
struct SpriteRig {
    std::string body;
    std::vector<RigPart> parts;
};
