#pragma once

#include <string_view>

// How an animation state moves its object at a moment: a squash or stretch and a lift, and the
// motions of its picture's moving parts. A state the frontend does not know stands still.
struct AnimatorPose {
    float scaleX = 1;
    float scaleY = 1;
    float pivotY = 0.5f;  // where the scaling holds still, as a fraction of the height from the top
    float liftY = 0;      // upwards, in object heights
    float alpha = 1;
    float swing = 0;   // -1 to 1: an arm's turn
    float slide = 0;   // 0 (up) to 1 (down): a press head
    float scroll = 0;  // a belt's travel, in the object's own units
    float spin = 0;    // a rotor's turn, in radians

    // The pose of a state after it has run this long (in its own seconds, already scaled by its speed).
    static AnimatorPose Of(std::string_view state, float stateTime);
};
