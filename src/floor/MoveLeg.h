#pragma once

#include <cmath>

#include "platform/Vector.h"

// A straight movement toward a target along one axis, as boxes and the truck make them.
enum class LegAxis { Horizontal, Vertical };

// Where a leg stands: the offset from the target to the position and its length, taken once for
// both the distance left and the direction.
struct LegOffset {
    Vec3 offset;
    float length;
    bool onOneAxis;  // the offset lies on the x or the y axis

    LegOffset(Vec3 position, Vec3 target) : offset(position - target) {
        // Legs run along an axis. There the square root of the one square is that component's
        // magnitude to the bit (in binary floating point, for squares that neither overflow nor
        // underflow), so the root is left out. With x or y zero, their sum is the other one.
        const float magnitude = std::fabs(offset.x + offset.y);
        const bool exactlySquared = magnitude >= 1e-15f && magnitude <= 1e15f;
        onOneAxis = offset.z == 0 && (offset.x == 0 || offset.y == 0) && exactlySquared;
        length = onOneAxis ? magnitude : offset.Length();
    }

    // The axis component of the offset's unit vector, as Vec3::Normalized gives it.
    float AxisComponent(LegAxis axis) const {
        if (!(length > Vec3::shortestWithDirection)) {
            return 0;  // too short to have a direction, or not a length at all
        }
        const float component = axis == LegAxis::Horizontal ? offset.x : offset.y;
        if (onOneAxis) {
            // A component over its own magnitude is ±1; a zero over the length stays that zero.
            return component == 0 ? component : std::copysign(1.0f, component);
        }
        return component / length;
    }
};

// The same component, not truncated: a leg ends when it no longer equals the code it began with.
inline float AxisComponent(Vec3 position, Vec3 target, LegAxis axis) {
    return LegOffset(position, target).AxisComponent(axis);
}

// The leg's direction code: the axis component of the unit vector from the target to the
// position, truncated toward zero: +1 or −1 on the axis through the target, 0 off it.
inline int DirectionCode(Vec3 position, Vec3 target, LegAxis axis) {
    return static_cast<int>(AxisComponent(position, target, axis));
}
