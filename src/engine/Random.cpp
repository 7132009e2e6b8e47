#include "engine/Random.h"

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The draw is mapped to the range by our own rule, not by a standard library's distribution (each
    // library maps differently), so one seed plays the same game everywhere. Draws below 2^64 mod span
    // are drawn again, which leaves every value of the range equally likely.
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - std::int64_t{minInclusive});
    const std::uint64_t uneven = (0 - span) % span;
    std::uint64_t draw = engine();
    while (draw < uneven) {
        draw = engine();
    }
    return static_cast<int>(std::int64_t{minInclusive} + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float min, float max) {
    if (max <= min) {
        return min;
    }
    const double unit = static_cast<double>(engine() >> 11) * (1.0 / 9007199254740991.0);
    return static_cast<float>(min + (max - min) * unit);
}
