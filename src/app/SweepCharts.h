#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/SweepSeries.h"

// The charts of the sweep's report, each an SVG element to put inline in the page. Every series has the
// colour of its ad mode; the second economy's series are drawn dashed, so both economies share the axes.
class SweepCharts {
public:
    // Coins earned against play time: each series' median as a line in a band from its 10th to its 90th
    // percentile, on a log scale.
    static void CoinsEarned(const std::vector<SweepSeries>& series, std::ostream& out);
    // The play time to each floor: per series the median as a dot on a bar from the 10th to the 90th
    // percentile; a bar that reaches the top ran into runs that never opened that floor.
    static void TimeToFloors(const std::vector<SweepSeries>& series, std::ostream& out);
    // Ads shown, rewarded videos watched and boosters used per hour of play: the median as a bar, the 10th
    // to the 90th percentile as a whisker.
    static void PerHour(const std::vector<SweepSeries>& series, std::ostream& out);

    // The name a series goes by in legends and tables: its mode, and its economy when there are two.
    static std::string Name(const SweepSeries& series, bool twoEconomies);
    static const char* Colour(const std::string& mode);
};
