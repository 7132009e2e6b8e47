/*
 * Gives a leg's direction along one axis, and its whole-number code: 0.99 truncates to 0.
 */
#include "floor/MoveLeg.h"

float AxisComponent(Vec3 position, Vec3 target, LegAxis axis) {
    const Vec3 unit = (position - target).Normalized();
    return axis == LegAxis::Horizontal ? unit.x : unit.y;
}

int DirectionCode(Vec3 position, Vec3 target, LegAxis axis) {
    return static_cast<int>(AxisComponent(position, target, axis));
}
