#pragma once

#include "platform/Clock.h"

// The device's real clock and the time zone of the process (TZ or the system's zone).
class SystemClock : public Clock {
public:
    // Reads the time zone once, so a TZ set before construction is honoured.
    SystemClock();

    LocalDateTime Now() const override;
    std::int32_t OffsetAt(std::int64_t utcTicks) const override;
};
