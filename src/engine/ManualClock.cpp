/*
 * Holds one moment with its zone offset, which stands still until a caller changes it.
 */
#include "engine/ManualClock.h"

#include <cmath>

ManualClock::ManualClock(LocalDateTime start) : now(start) {}

LocalDateTime ManualClock::Now() const {
    return now;
}

std::int32_t ManualClock::OffsetAt(std::int64_t) const {
    return now.offsetSeconds;
}

void ManualClock::SetNow(LocalDateTime moment) {
    now = moment;
}

void ManualClock::Advance(double seconds) {
    // Halves round away from zero, so equal steps forward and back cancel out exactly.
    now.utcTicks += std::llround(seconds * static_cast<double>(LocalDateTime::TicksPerSecond));
}

void ManualClock::SetOffset(std::int32_t offsetSeconds) {
    now.offsetSeconds = offsetSeconds;
}
