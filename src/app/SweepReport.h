#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/SweepRun.h"
#include "app/SweepSeries.h"

// The sweep's report: one self-contained HTML page with SVG charts a designer looks at (coins earned over
// play time as a band from the 10th to the 90th percentile around the median, on a log scale; the play
// time to each floor; ads, rewarded videos and boosters per hour of play), their figures in tables, the
// differences between two economies when the sweep set one against another, and every failed run.
class SweepReport {
public:
    struct Setting {
        double seconds = 0;  // of play, per run
        std::vector<std::string> economies;
        // The economy file of each, as given to the runs; none for the defaults.
        std::vector<std::optional<std::string>> economyFiles;
    };

    static void Write(const std::vector<SweepSeries>& series, const std::vector<SweepRun>& runs, const Setting& setting,
                      std::ostream& out);

    // "1:05:09" for an hour, five minutes and nine seconds; "never" for infinity.
    static std::string PlayTime(double seconds);
};
