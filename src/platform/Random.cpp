/*
 * Draws whole numbers below an exclusive upper bound and floats between two bounds, returning the
 * lower bound when the range is empty.
 */
#include "platform/Random.h"

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The distribution includes both of its ends, so Range(0, 3) draws 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine);
}

float Random::Range(float min, float max) {
    if (max <= min) {
        return min;
    }
    const double unit = static_cast<double>(engine() >> 11) * (1.0 / 9007199254740991.0);
    return static_cast<float>(min + (max - min) * unit);
}
