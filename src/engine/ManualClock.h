#pragma once

#include "platform/Clock.h"

// A clock that shows whatever moment and zone it is given, for tests that move time.
class ManualClock : public Clock {
public:
    explicit ManualClock(LocalDateTime start = {});

    LocalDateTime Now() const override;
    // The zone has one fixed offset all year.
    std::int32_t OffsetAt(std::int64_t utcTicks) const override;

    // Sets the moment and the zone's offset.
    void SetNow(LocalDateTime moment);
    // Moves the moment on (or back, when negative), rounded to the nearest tick.
    void Advance(double seconds);
    // Changes the zone, as when the device travels; the UTC moment stays.
    void SetOffset(std::int32_t offsetSeconds);

private:
    LocalDateTime now;
};
