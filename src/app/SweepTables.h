#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/SweepRun.h"
#include "app/SweepSeries.h"

// The sweep's figures as CSV, numbers in their shortest round-trip form; an empty cell where a figure
// is not known (a failed run's, or a percentile among runs that never got there).
class SweepTables {
public:
    // runs.csv: one row per run: seed, mode, economy, its exit status, then every scalar field of its
    // summary under the summary's name, and the summary's floorOpenedAt and levelReachedAt (game seconds)
    // as one column per floor and per tenth level.
    static void WriteRuns(const std::vector<SweepRun>& runs, const std::vector<std::string>& economies,
                          std::ostream& out);
    // progress.csv: per economy, mode and minute of play, the percentiles of coins earned, level and floors.
    static void WriteProgress(const std::vector<SweepSeries>& series, std::ostream& out);
    // milestones.csv: per economy, mode, floor and tenth level, the share of the runs that got there and the
    // percentiles of the play seconds it took.
    static void WriteMilestones(const std::vector<SweepSeries>& series, std::ostream& out);

    // A cell of text, quoted where it holds a comma, a quote or a line break.
    static std::string Cell(const std::string& text);
};
