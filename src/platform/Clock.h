#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

// A date and a time of day as a calendar and a wall clock show them, in no particular zone.
struct CivilDateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const CivilDateTime&) const = default;
};

// A moment as the device sees it: UTC ticks of 100 ns since 0001-01-01 00:00:00, and the
// local time zone's offset from UTC at that moment.
struct LocalDateTime {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    // 1970-01-01 00:00:00, where the system clock counts from.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;

    std::int64_t utcTicks = 0;
    std::int32_t offsetSeconds = 0;

    std::int64_t LocalTicks() const { return utcTicks + std::int64_t{offsetSeconds} * TicksPerSecond; }
    CivilDateTime LocalCivil() const { return CivilFromTicks(LocalTicks()); }

    // Ticks since 0001-01-01 00:00:00 of a valid date and time in the proleptic Gregorian calendar.
    static constexpr std::int64_t TicksFromCivil(const CivilDateTime& civil) {
        using namespace std::chrono;
        const sys_days date{year{civil.year} / civil.month / civil.day};
        // Each term becomes 64-bit ticks before the sum: some standard libraries count days, hours and
        // minutes in 32 bits, where the minutes of the year 9999 alone would overflow.
        const TickDuration sinceEpoch = duration_cast<TickDuration>(date.time_since_epoch()) +
                                        TickDuration{hours{civil.hour}} + TickDuration{minutes{civil.minute}} +
                                        TickDuration{seconds{civil.second}};
        return UnixEpochTicks + sinceEpoch.count();
    }

    // The calendar date and time of day of a tick count (the fraction of a second is dropped).
    static constexpr CivilDateTime CivilFromTicks(std::int64_t ticks) {
        using namespace std::chrono;
        const TickDuration sinceEpoch{ticks - UnixEpochTicks};
        const auto dayStart = floor<days>(sinceEpoch);
        const year_month_day date{sys_days{dayStart}};
        const hh_mm_ss timeOfDay{floor<seconds>(sinceEpoch - dayStart)};
        return {int{date.year()},
                static_cast<int>(unsigned{date.month()}),
                static_cast<int>(unsigned{date.day()}),
                static_cast<int>(timeOfDay.hours().count()),
                static_cast<int>(timeOfDay.minutes().count()),
                static_cast<int>(timeOfDay.seconds().count())};
    }

    // The moment a wall clock offsetSeconds east of UTC shows the given local date and time.
    static constexpr LocalDateTime FromLocalCivil(const CivilDateTime& local, std::int32_t offsetSeconds) {
        return {TicksFromCivil(local) - std::int64_t{offsetSeconds} * TicksPerSecond, offsetSeconds};
    }
};

// The device's local clock with its time-zone conversion.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime Now() const = 0;
    // The local zone's offset from UTC at the given UTC moment (zones change offset over the year).
    virtual std::int32_t OffsetAt(std::int64_t utcTicks) const = 0;
};
