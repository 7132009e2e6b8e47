/*
 * Checks the conversion between civil dates and tick counts, a clock moved by hand, and the clock
 * that reads the system's time. Ticks are ten-millionths of a second counted from 0001-01-01
 * 00:00:00, and a LocalDateTime pairs UTC ticks with an offset in seconds that is added to get
 * local time. The system clock tests change the process-wide TZ variable, which their fixture
 * restores so the zone does not leak into later tests.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/ManualClock.h"
#include "engine/SystemClock.h"
#include "platform/Clock.h"

namespace {

constexpr std::int64_t TicksPerSecond = LocalDateTime::TicksPerSecond;
constexpr std::int64_t TicksPerHour = 3600 * TicksPerSecond;

// Checked at compile time: midnight of 0001-01-01 is tick 0, and the Unix epoch constant must
// agree with the same conversion.
static_assert(LocalDateTime::TicksFromCivil({1, 1, 1, 0, 0, 0}) == 0);
static_assert(LocalDateTime::TicksFromCivil({1970, 1, 1, 0, 0, 0}) == LocalDateTime::UnixEpochTicks);

struct CivilCase {
    CivilDateTime civil;
    std::int64_t ticks;
};

// Tick counts worked out with another calendar implementation (days since 0001-01-01 times ticks per day).
const CivilCase CivilCases[] = {
    {{1, 1, 2, 0, 0, 1}, 864'000'000'000 + TicksPerSecond},  {{2000, 1, 1, 0, 0, 0}, 630'822'816'000'000'000},
    {{2024, 2, 29, 12, 30, 15}, 638'448'066'150'000'000},    {{2026, 12, 29, 23, 59, 59}, 639'341'855'990'000'000},
    {{9999, 12, 31, 23, 59, 59}, 3'155'378'975'990'000'000},
};

TEST(ClockTest, CivilDateTimesConvertToTicksAndBack) {
    for (const CivilCase& c : CivilCases) {
        EXPECT_EQ(LocalDateTime::TicksFromCivil(c.civil), c.ticks) << c.civil.year << "-" << c.civil.month;
        EXPECT_EQ(LocalDateTime::CivilFromTicks(c.ticks), c.civil) << c.ticks;
    }
    // A fraction of a second is dropped, not rounded.
    EXPECT_EQ(LocalDateTime::CivilFromTicks(630'822'816'000'000'000 + TicksPerSecond - 1),
              (CivilDateTime{2000, 1, 1, 0, 0, 0}));
}

TEST(ClockTest, LocalCivilTimeWithAnOffsetGivesTheUtcMoment) {
    // Berlin in winter: 00:30 local on New Year's Day is 23:30 UTC the day before.
    const LocalDateTime berlin = LocalDateTime::FromLocalCivil({2026, 1, 1, 0, 30, 0}, 3600);
    EXPECT_EQ(berlin.offsetSeconds, 3600);
    EXPECT_EQ(LocalDateTime::CivilFromTicks(berlin.utcTicks), (CivilDateTime{2025, 12, 31, 23, 30, 0}));
    EXPECT_EQ(berlin.LocalCivil(), (CivilDateTime{2026, 1, 1, 0, 30, 0}));
    EXPECT_EQ(berlin.LocalTicks(), LocalDateTime::TicksFromCivil({2026, 1, 1, 0, 30, 0}));

    // A negative offset moves UTC the other way: 22:00 minus -5 h is 03:00 on the next day, here
    // in the next year.
    const LocalDateTime newYork = LocalDateTime::FromLocalCivil({2026, 12, 31, 22, 0, 0}, -5 * 3600);
    EXPECT_EQ(LocalDateTime::CivilFromTicks(newYork.utcTicks), (CivilDateTime{2027, 1, 1, 3, 0, 0}));
    EXPECT_EQ(newYork.LocalCivil(), (CivilDateTime{2026, 12, 31, 22, 0, 0}));
}

TEST(ClockTest, ManualClockShowsWhatItIsGivenAndMovesOnWhenTold) {
    const LocalDateTime start = LocalDateTime::FromLocalCivil({2026, 6, 1, 12, 0, 0}, 7200);
    ManualClock clock(start);
    EXPECT_EQ(clock.Now().utcTicks, start.utcTicks);
    EXPECT_EQ(clock.Now().offsetSeconds, 7200);

    clock.Advance(1.5);
    EXPECT_EQ(clock.Now().utcTicks, start.utcTicks + 15'000'000);
    clock.Advance(-0.25);
    EXPECT_EQ(clock.Now().utcTicks, start.utcTicks + 12'500'000);
    clock.Advance(3 * 86400.0);
    // 1.5 s less 0.25 s leaves 1.25 s past noon, which reads 12:00:01 because civil time drops the
    // fraction.
    EXPECT_EQ(clock.Now().LocalCivil(), (CivilDateTime{2026, 6, 4, 12, 0, 1}));

    // Changes only how the moment reads locally: the UTC ticks stay at the start plus three days
    // and 1.25 s.
    clock.SetOffset(-3600);
    EXPECT_EQ(clock.Now().utcTicks, start.utcTicks + 3 * 24 * TicksPerHour + 12'500'000);
    EXPECT_EQ(clock.Now().offsetSeconds, -3600);
    EXPECT_EQ(clock.OffsetAt(0), -3600);

    const LocalDateTime later = LocalDateTime::FromLocalCivil({2027, 1, 1, 0, 0, 0}, 0);
    clock.SetNow(later);
    EXPECT_EQ(clock.Now().utcTicks, later.utcTicks);
    EXPECT_EQ(clock.Now().offsetSeconds, 0);
}

// Sets TZ for one test and puts the previous zone back.
class SystemClockTest : public testing::Test {
protected:
    // Copies the value, since a later setenv may invalidate the pointer from getenv; an empty
    // optional records that TZ was not set.
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) {
            previousZone = zone;
        }
    }
    void TearDown() override {
        if (previousZone) {
            setenv("TZ", previousZone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Makes the C library take up the restored zone instead of one it has cached.
        tzset();
    }
    static void UseZone(const char* zone) { setenv("TZ", zone, 1); }

private:
    std::optional<std::string> previousZone;
};

TEST_F(SystemClockTest, NowIsTheSystemTimeInTicks) {
    UseZone("UTC0");
    const SystemClock clock;
    // Read the same clock the game reads: std::time may use a coarser clock that lags it by a tick,
    // which puts "after" behind "now" at a second's boundary.
    const auto secondsNow = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const std::int64_t before = secondsNow();
    const LocalDateTime now = clock.Now();
    const std::int64_t after = secondsNow();

    // Integer division drops the part of a second, as duration_cast does for both bounds, so a
    // reading at 10.9 s counts as 10 and still lies between them.
    const std::int64_t seconds = (now.utcTicks - LocalDateTime::UnixEpochTicks) / TicksPerSecond;
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after);
    EXPECT_EQ(now.offsetSeconds, 0);
}

// POSIX zone strings count hours west as positive, so CET-1 is one hour ahead of UTC. Summer time
// starts on March's last Sunday at the default 02:00 local time, and the offset must change in
// exactly that second.
TEST_F(SystemClockTest, OffsetFollowsTheZoneAcrossDaylightSaving) {
    // Central European rules, written out so no zone database is needed.
    UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
    const SystemClock clock;
    // Summer time begins on 2026-03-29 at 01:00 UTC.
    const std::int64_t summerStart = LocalDateTime::TicksFromCivil({2026, 3, 29, 1, 0, 0});
    EXPECT_EQ(clock.OffsetAt(LocalDateTime::TicksFromCivil({2026, 1, 15, 12, 0, 0})), 3600);
    EXPECT_EQ(clock.OffsetAt(summerStart - TicksPerSecond), 3600);
    EXPECT_EQ(clock.OffsetAt(summerStart), 7200);
    EXPECT_EQ(clock.OffsetAt(LocalDateTime::TicksFromCivil({2026, 7, 15, 12, 0, 0})), 7200);

    const LocalDateTime now = clock.Now();
    // Compares two methods with each other, not with a number, because the offset depends on the
    // season the test runs in.
    EXPECT_EQ(now.offsetSeconds, clock.OffsetAt(now.utcTicks));
}

}  // namespace
