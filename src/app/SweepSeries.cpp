/*
 * Groups a sweep's runs by economy and ad mode and reduces each group to percentiles. Of first
 * settles the highest floor and tenth level over the whole sweep, so that every series carries the
 * same milestones in the same order. It then gathers pointers to the group's runs that ended well
 * and puts them through SpreadOf and MilestoneOf. The pointers lead into the caller's runs and are
 * dropped before Of returns; the series keep values only.
 */
#include "app/SweepSeries.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double never = std::numeric_limits<double>::infinity();

// 5 ads in 1200 play seconds make 5 * 3600 / 1200 = 15 an hour. A run without play time counts as
// 0, which avoids dividing by zero.
double PerHour(const SweepRun& run, const char* field) {
    return run.playSeconds > 0 ? run.Figure(field) * 3600 / run.playSeconds : 0;
}

// Takes one figure from each run. A group in which no run ended well hands Spread::Of an empty
// list.
template <class Figure>
Spread SpreadOf(const std::vector<const SweepRun*>& runs, Figure figure) {
    std::vector<double> values;
    values.reserve(runs.size());
    for (const SweepRun* run : runs) {
        values.push_back(figure(*run));
    }
    return Spread::Of(std::move(values));
}

// When each run got to the milestone, in play seconds; never for the runs that did not.
SweepSeries::Milestone MilestoneOf(const std::vector<const SweepRun*>& runs, const std::string& kind, int number,
                                   const std::vector<double> SweepRun::*moments, int entry) {
    std::vector<double> seconds;
    int reached = 0;
    for (const SweepRun* run : runs) {
        const std::vector<double>& at = run->*moments;
        // Times are appended in order, so the length of the list alone tells whether the run got
        // this far.
        const bool got = entry < static_cast<int>(at.size());
        reached += got;
        // A run that did not get there still adds a value, so the percentiles are over all the
        // runs: of 4 runs with 3 arrivals, the share is 0.75 and one of the four times is
        // infinite.
        seconds.push_back(got ? at[static_cast<std::size_t>(entry)] : never);
    }
    const double share = runs.empty() ? 0 : static_cast<double>(reached) / static_cast<double>(runs.size());
    return {kind, number, share, Spread::Of(std::move(seconds))};
}

}  // namespace

// A run has one entry per floor opened, so the length of its list is its highest floor.
int SweepSeries::HighestFloor(const std::vector<SweepRun>& runs) {
    std::size_t highest = 0;
    for (const SweepRun& run : runs) {
        highest = std::max(highest, run.floorPlaySeconds.size());
    }
    return static_cast<int>(highest);
}

// Integer division rounds down to tens: level 37 gives 30, and anything below 10 gives 0, which
// means no level milestones. Failed runs are skipped because their summary may be missing, and the
// infinity Figure then returns does not fit an int.
int SweepSeries::HighestTenthLevel(const std::vector<SweepRun>& runs) {
    int highest = 0;
    for (const SweepRun& run : runs) {
        if (!run.Failed()) {
            highest = std::max(highest, static_cast<int>(run.Figure("level")) / 10 * 10);
        }
    }
    return highest;
}

std::vector<SweepSeries> SweepSeries::Of(const std::vector<SweepRun>& runs, const std::vector<std::string>& economies,
                                         const std::vector<std::string>& modes) {
    const int highestFloor = HighestFloor(runs);
    const int highestTenthLevel = HighestTenthLevel(runs);
    std::vector<SweepSeries> all;
    for (std::size_t e = 0; e < economies.size(); ++e) {
        for (const std::string& mode : modes) {
            SweepSeries series;
            series.economy = economies[e];
            series.economyIndex = static_cast<int>(e);
            series.mode = mode;
            std::vector<const SweepRun*> ended;
            for (const SweepRun& run : runs) {
                // Runs are matched by the index of their economy, not its name, so economies has
                // to be in the order SweepRun::economy counts in.
                if (run.economy == series.economyIndex && run.mode == mode) {
                    if (run.Failed()) {
                        ++series.failed;
                    } else {
                        ended.push_back(&run);
                    }
                }
            }
            series.runs = static_cast<int>(ended.size());
            // The shortest run sets how many minutes are compared, so that minutes[m] exists in
            // each of them: 30, 30 and 28 minutes give 28.
            std::size_t minutes = std::numeric_limits<std::size_t>::max();
            for (const SweepRun* run : ended) {
                minutes = std::min(minutes, run->minutes.size());
                series.playSeconds = std::max(series.playSeconds, run->playSeconds);
            }
            // Without ended runs, minutes is still the largest size_t, and only the test of ended
            // keeps the loop from running.
            for (std::size_t m = 0; !ended.empty() && m < minutes; ++m) {
                series.coinsEarned.push_back(
                    SpreadOf(ended, [m](const SweepRun& r) { return r.minutes[m].coinsEarned; }));
                series.level.push_back(SpreadOf(ended, [m](const SweepRun& r) { return r.minutes[m].level; }));
                series.openFloors.push_back(
                    SpreadOf(ended, [m](const SweepRun& r) { return r.minutes[m].openFloors; }));
            }
            for (int floor = 1; floor <= highestFloor; ++floor) {
                series.milestones.push_back(MilestoneOf(ended, "floor", floor, &SweepRun::floorPlaySeconds, floor - 1));
            }
            // levelPlaySeconds starts with level 2, so level 10 is entry 8.
            for (int level = 10; level <= highestTenthLevel; level += 10) {
                series.milestones.push_back(MilestoneOf(ended, "level", level, &SweepRun::levelPlaySeconds, level - 2));
            }
            series.adsShownPerHour = SpreadOf(ended, [](const SweepRun& r) { return PerHour(r, "adsShown"); });
            series.rewardedWatchedPerHour =
                SpreadOf(ended, [](const SweepRun& r) { return PerHour(r, "rewardedWatched"); });
            series.boostersUsedPerHour = SpreadOf(ended, [](const SweepRun& r) { return PerHour(r, "boostersUsed"); });
            // The figures at the end come from the summary and not from the last entry of minutes,
            // which may lie before the end of the run.
            series.coinsEarnedAtEnd = SpreadOf(ended, [](const SweepRun& r) { return r.Figure("coinsEarned"); });
            series.levelAtEnd = SpreadOf(ended, [](const SweepRun& r) { return r.Figure("level"); });
            series.openFloorsAtEnd = SpreadOf(ended, [](const SweepRun& r) { return r.Figure("openFloors"); });
            all.push_back(std::move(series));
        }
    }
    return all;
}
