#pragma once

#include "platform/Vector.h"

// A straight movement toward a target along one axis, as boxes and the truck make them.
enum class LegAxis { Horizontal, Vertical };

// The leg's direction code: the axis component of the unit vector from the target to the
// position, truncated toward zero: +1 or −1 on the axis through the target, 0 off it.
int DirectionCode(Vec3 position, Vec3 target, LegAxis axis);
// The same component, not truncated: a leg ends when it no longer equals the code it began with.
float AxisComponent(Vec3 position, Vec3 target, LegAxis axis);
