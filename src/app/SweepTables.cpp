/*
 * Writes the sweep's runs and series as CSV rows. WriteRuns works on the single runs: it first
 * fixes the columns, from one summary and from the highest floor and tenth level of the sweep, and
 * then gives every run a cell in each, empty where it has no value, so that the rows line up.
 * WriteProgress and WriteMilestones print series that are already reduced to percentiles, three
 * cells at a time through Spread3.
 */
#include "app/SweepTables.h"

#include <cmath>

#include "format/NumberText.h"

namespace {

// Infinity, the time of something that never happened, becomes an empty cell, and so does NaN.
std::string Number(double value) {
    return std::isfinite(value) ? RoundTripNumberText(value) : "";
}

// A summary's value as the summary wrote it.
std::string SummaryCell(const nlohmann::ordered_json& value) {
    if (value.is_number_float()) {
        return Number(value.get<double>());
    }
    // Null is how the summary writes infinity, so it ends as an empty cell like an infinite
    // number.
    return value.is_null() ? "" : value.dump();
}

std::string Spread3(const Spread& spread) {
    return Number(spread.p10) + "," + Number(spread.p50) + "," + Number(spread.p90);
}

}  // namespace

std::string SweepTables::Cell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    // Quotes inside the text are doubled: a "b", c becomes "a ""b"", c".
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

void SweepTables::WriteRuns(const std::vector<SweepRun>& runs, const std::vector<std::string>& economies,
                            std::ostream& out) {
    // The first run that ended well names the columns, in the order of its summary. Lists and
    // objects are passed over here; if every run failed, there are no such columns.
    std::vector<std::string> fields;
    for (const SweepRun& run : runs) {
        if (!run.Failed()) {
            for (const auto& [key, value] : run.summary.items()) {
                if (!value.is_structured()) {
                    fields.push_back(key);
                }
            }
            break;
        }
    }
    const int highestFloor = SweepSeries::HighestFloor(runs);
    const int highestTenthLevel = SweepSeries::HighestTenthLevel(runs);
    out << "seed,mode,economy,exit";
    for (const std::string& field : fields) {
        out << ',' << field;
    }
    for (int floor = 1; floor <= highestFloor; ++floor) {
        out << ",floorOpenedAt" << floor;
    }
    for (int level = 10; level <= highestTenthLevel; level += 10) {
        out << ",levelReachedAt" << level;
    }
    out << '\n';
    for (const SweepRun& run : runs) {
        // at() throws if a run's economy index has no name in economies.
        out << run.seed << ',' << run.mode << ',' << Cell(economies.at(static_cast<std::size_t>(run.economy))) << ','
            << run.exit;
        // A run that got less far than the best one has a shorter list: with 5 entries where the
        // sweep's highest floor is 7, its cells for floors 6 and 7 stay empty.
        const auto moment = [&](const char* list, int entry) {
            const auto moments = run.summary.find(list);
            const bool known =
                !run.Failed() && moments != run.summary.end() && entry < static_cast<int>(moments->size());
            return known ? SummaryCell((*moments)[static_cast<std::size_t>(entry)]) : std::string();
        };
        // A run failed over its CSV may still hold a summary; the test of Failed keeps these cells
        // empty for it as well.
        for (const std::string& field : fields) {
            const auto value = run.summary.find(field);
            out << ',' << (!run.Failed() && value != run.summary.end() ? SummaryCell(*value) : "");
        }
        for (int floor = 1; floor <= highestFloor; ++floor) {
            out << ',' << moment("floorOpenedAt", floor - 1);
        }
        // The list starts with level 2, which puts level 10 at entry 8.
        for (int level = 10; level <= highestTenthLevel; level += 10) {
            out << ',' << moment("levelReachedAt", level - 2);
        }
        out << '\n';
    }
}

void SweepTables::WriteProgress(const std::vector<SweepSeries>& series, std::ostream& out) {
    out << "economy,mode,minute,coinsEarnedP10,coinsEarnedP50,coinsEarnedP90,levelP10,levelP50,levelP90,"
           "openFloorsP10,openFloorsP50,openFloorsP90\n";
    for (const SweepSeries& s : series) {
        // SweepSeries::Of grows the three lists together, so the length of one serves for all. A
        // series without ended runs writes no row.
        for (std::size_t m = 0; m < s.coinsEarned.size(); ++m) {
            out << Cell(s.economy) << ',' << s.mode << ',' << m + 1 << ',' << Spread3(s.coinsEarned[m]) << ','
                << Spread3(s.level[m]) << ',' << Spread3(s.openFloors[m]) << '\n';
        }
    }
}

void SweepTables::WriteMilestones(const std::vector<SweepSeries>& series, std::ostream& out) {
    out << "economy,mode,milestone,number,runs,reached,playSecondsP10,playSecondsP50,playSecondsP90\n";
    // Every series carries all the sweep's milestones, so a row is written even where none of its
    // runs got there and reached is 0.
    for (const SweepSeries& s : series) {
        for (const SweepSeries::Milestone& milestone : s.milestones) {
            out << Cell(s.economy) << ',' << s.mode << ',' << milestone.kind << ',' << milestone.number << ',' << s.runs
                << ',' << Number(milestone.reached) << ',' << Spread3(milestone.playSeconds) << '\n';
        }
    }
}
