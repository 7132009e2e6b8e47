/*
 * Reads the system clock in UTC and asks the C library for the zone offset at that same moment, so
 * the two agree.
 */
#include "engine/SystemClock.h"

#include <ctime>

SystemClock::SystemClock() {
    // localtime_r is not required to read TZ itself, so the zone is loaded here.
    tzset();
}

LocalDateTime SystemClock::Now() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Floored, not truncated, so moments before 1970 also round to the earlier tick.
    const std::int64_t utcTicks =
        LocalDateTime::UnixEpochTicks + std::chrono::floor<LocalDateTime::TickDuration>(sinceEpoch).count();
    return {utcTicks, OffsetAt(utcTicks)};
}

std::int32_t SystemClock::OffsetAt(std::int64_t utcTicks) const {
    const auto sinceEpoch =
        std::chrono::floor<std::chrono::seconds>(LocalDateTime::TickDuration{utcTicks - LocalDateTime::UnixEpochTicks});
    const std::time_t moment = sinceEpoch.count();
    std::tm local{};
    // Only a moment beyond the C library's calendar fails; UTC is the least surprising answer then.
    if (localtime_r(&moment, &local) == nullptr) {
        return 0;
    }
    return static_cast<std::int32_t>(local.tm_gmtoff);
}
