/*
 * Writes the sweep's page in one pass to a stream: a head with its style, a line on the setting,
 * then tables and inline charts, section by section. Write() fixes the order of the sections and
 * leaves the drawing to SweepCharts. The table sections build their rows from the same small cell
 * helpers, which escape text for HTML and print a figure that is not finite as "never". The
 * side-by-side section appears only when the setting names more than one economy.
 */
#include "app/SweepReport.h"

#include <cmath>
#include <cstdio>

#include "app/SvgCanvas.h"
#include "app/SweepCharts.h"
#include "format/NumberSystem.h"
#include "format/NumberText.h"

namespace {

// Sits in the page itself, so the report needs no style file beside it. The class names must match
// those the cells below write: name, note, shorter and longer. pre-wrap keeps the line breaks of a
// failed run's output but wraps its long lines.
constexpr const char* style = R"(<style>
body { font-family: "DejaVu Sans", Arial, sans-serif; color: #222222; margin: 24px auto; max-width: 1040px; }
h1 { font-size: 26px; margin-bottom: 4px; }
h2 { font-size: 20px; margin-top: 36px; border-bottom: 1px solid #cccccc; padding-bottom: 4px; }
p.note { color: #555555; font-size: 14px; margin-top: 4px; }
table { border-collapse: collapse; font-size: 14px; margin: 8px 0; }
th, td { border: 1px solid #d4d4d4; padding: 4px 8px; text-align: right; }
th { background: #f2f2f2; }
td.name, th.name { text-align: left; }
td small { color: #666666; }
td.shorter { color: #1d7a2c; } td.longer { color: #b3261e; }
pre { background: #f6f6f6; padding: 8px; font-size: 12px; white-space: pre-wrap; text-align: left; margin: 0; }
svg { display: block; margin: 8px 0; }
</style>
)";

std::string Html(const std::string& text) {
    return SvgCanvas::Escaped(text);
}

// A count or a rate to a tenth: "36", "172.3".
std::string Figure(double value) {
    // Rounded first so that the shortest text of the number has at most one decimal: 172.34
    // becomes 1723 tenths and reads 172.3.
    return std::isfinite(value) ? RoundTripNumberText(std::round(value * 10) / 10) : "never";
}

std::string Coins(double value) {
    return std::isfinite(value) ? NumberSystem::Output(value) : "never";
}

std::string Percent(double share) {
    // To the nearest whole per cent: two runs of three give 67 %.
    return std::to_string(std::lround(share * 100)) + " %";
}

// The formatter turns one number into plain text and is called for all three percentiles, so
// counts, coins and play times share this cell. Its result is escaped here; a formatter that
// returned markup would show up as text.
template <class Format>
std::string SpreadCell(const Spread& spread, Format format) {
    return "<td>" + Html(format(spread.p50)) + " <small>(" + Html(format(spread.p10)) + " to " +
           Html(format(spread.p90)) + ")</small></td>";
}

std::string NameCell(const std::string& text) {
    return "<td class=\"name\">" + Html(text) + "</td>";
}

void Summary(const std::vector<SweepSeries>& series, bool two, std::ostream& out) {
    out << "<h2>The runs at their end</h2>\n"
        << "<p class=\"note\">The median of the runs, and in brackets their 10th to 90th percentile.</p>\n"
        << "<table>\n<tr><th class=\"name\">series</th><th>runs</th><th>failed</th><th>coins earned</th>"
           "<th>level</th><th>open floors</th><th>ads shown per hour</th><th>rewarded videos per hour</th>"
           "<th>boosters used per hour</th></tr>\n";
    for (const SweepSeries& s : series) {
        // The cells must come in the order of the headings above, as nothing else ties a figure to
        // its column.
        out << "<tr>" << NameCell(SweepCharts::Name(s, two)) << "<td>" << s.runs << "</td><td>" << s.failed << "</td>"
            << SpreadCell(s.coinsEarnedAtEnd, Coins) << SpreadCell(s.levelAtEnd, Figure)
            << SpreadCell(s.openFloorsAtEnd, Figure) << SpreadCell(s.adsShownPerHour, Figure)
            << SpreadCell(s.rewardedWatchedPerHour, Figure) << SpreadCell(s.boostersUsedPerHour, Figure) << "</tr>\n";
    }
    out << "</table>\n";
}

void Milestones(const std::vector<SweepSeries>& series, bool two, std::ostream& out) {
    // The first series decides whether there is a table and which rows it has.
    if (series.empty() || series.front().milestones.empty()) {
        return;
    }
    out << "<h2>Play time to each floor and to every tenth level</h2>\n"
        << "<p class=\"note\">The median (10th to 90th percentile) of the play time it took, and the share of the "
           "runs that got there; a run that never got there counts as later than any, so a percentile among "
           "those runs reads never.</p>\n<table>\n<tr><th class=\"name\">milestone</th>";
    for (const SweepSeries& s : series) {
        out << "<th>" << Html(SweepCharts::Name(s, two)) << "</th><th>reached</th>";
    }
    out << "</tr>\n";
    for (std::size_t k = 0; k < series.front().milestones.size(); ++k) {
        const SweepSeries::Milestone& first = series.front().milestones[k];
        out << "<tr>" << NameCell(first.kind + " " + std::to_string(first.number));
        for (const SweepSeries& s : series) {
            // Picked by position, so every series must hold the same milestones in the same order
            // as the first, or a time would stand in the wrong row.
            out << SpreadCell(s.milestones[k].playSeconds, SweepReport::PlayTime) << "<td>"
                << Percent(s.milestones[k].reached) << "</td>";
        }
        out << "</tr>\n";
    }
    out << "</table>\n";
}

// The change from the first economy to the second, of a figure where more is neither better nor worse.
std::string Change(double before, double after) {
    // No change can be given from or to a percentile that was never reached, nor as a share of
    // zero; the cell then stays empty, which keeps the table's columns in line.
    if (!std::isfinite(before) || !std::isfinite(after) || before == 0) {
        return "<td></td>";
    }
    // From 200 to 250 is 250 / 200 - 1 = 0.25, printed as "+25.0 %"; the format writes the sign
    // for a rise too.
    const double percent = (after / before - 1) * 100;
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f %%", percent);
    return "<td>" + std::string(text) + "</td>";
}

// The change of a play time: shorter is marked as such.
std::string TimeChange(double before, double after) {
    if (!std::isfinite(before) || !std::isfinite(after)) {
        return "<td></td>";
    }
    const double difference = after - before;
    // The sign is put before the time and the size is formatted without it, as splitting a
    // negative number would give each part its own minus. From 600 s to 540 s reads "−0:01:00
    // (-10.0 %)" and is marked shorter.
    const std::string sign = difference < 0 ? "−" : "+";
    // Equal times get no mark and so keep the plain colour.
    const std::string kind = difference < 0 ? "shorter" : difference > 0 ? "longer" : "";
    char percent[32];
    // A time that starts at 0 has no relative change; 0.0 stands in for it and avoids dividing by
    // zero.
    std::snprintf(percent, sizeof percent, "%+.1f %%", before > 0 ? difference / before * 100 : 0.0);
    return "<td class=\"" + kind + "\">" + sign + SweepReport::PlayTime(std::abs(difference)) + " <small>(" + percent +
           ")</small></td>";
}

void Differences(const std::vector<SweepSeries>& series, std::ostream& out) {
    out << "<h2>The two economies side by side</h2>\n"
        << "<p class=\"note\">Medians of the same seeds under each economy, and how the second differs from the "
           "first.</p>\n";
    // Looks for the pair by economy and mode, so the order of the series does not matter. Each
    // mode gets its own table, and a mode found under one economy only gets none.
    for (const SweepSeries& a : series) {
        for (const SweepSeries& b : series) {
            if (a.economyIndex != 0 || b.economyIndex != 1 || a.mode != b.mode) {
                continue;
            }
            out << "<table>\n<tr><th class=\"name\">ads " << Html(a.mode) << "</th><th>" << Html(a.economy)
                << "</th><th>" << Html(b.economy) << "</th><th>difference</th></tr>\n";
            // The formatter sets how both medians read; the flag picks the coloured change of a
            // play time, where less is quicker, over the plain one for figures with no better or
            // worse.
            const auto row = [&](const std::string& name, double before, double after, auto format, bool time) {
                out << "<tr>" << NameCell(name) << "<td>" << Html(format(before)) << "</td><td>" << Html(format(after))
                    << "</td>" << (time ? TimeChange(before, after) : Change(before, after)) << "</tr>\n";
            };
            row("coins earned", a.coinsEarnedAtEnd.p50, b.coinsEarnedAtEnd.p50, Coins, false);
            row("level at the end", a.levelAtEnd.p50, b.levelAtEnd.p50, Figure, false);
            row("open floors at the end", a.openFloorsAtEnd.p50, b.openFloorsAtEnd.p50, Figure, false);
            row("ads shown per hour", a.adsShownPerHour.p50, b.adsShownPerHour.p50, Figure, false);
            row("rewarded videos per hour", a.rewardedWatchedPerHour.p50, b.rewardedWatchedPerHour.p50, Figure, false);
            row("boosters used per hour", a.boostersUsedPerHour.p50, b.boostersUsedPerHour.p50, Figure, false);
            // Rows are paired by position and named after the first economy's milestone, so both
            // lists must run in the same order. The shorter list ends the rows.
            for (std::size_t k = 0; k < a.milestones.size() && k < b.milestones.size(); ++k) {
                const auto& m = a.milestones[k];
                row("play time to " + m.kind + " " + std::to_string(m.number), m.playSeconds.p50,
                    b.milestones[k].playSeconds.p50, SweepReport::PlayTime, true);
            }
            out << "</table>\n";
        }
    }
}

void Failures(const std::vector<SweepRun>& runs, const SweepReport::Setting& setting, std::ostream& out) {
    out << "<h2>Failed runs</h2>\n";
    // The table is opened at the first failed run, so a sweep without failures gets a sentence and
    // no empty table. The flag also tells at the end whether there is a table to close.
    bool any = false;
    for (const SweepRun& run : runs) {
        if (!run.Failed()) {
            continue;
        }
        if (!any) {
            out << "<p class=\"note\">Their files stay in the folder runs/ beside this page.</p>\n<table>\n"
                   "<tr><th>seed</th><th class=\"name\">ads</th><th class=\"name\">economy</th><th>exit</th>"
                   "<th class=\"name\">what it said last</th></tr>\n";
            any = true;
        }
        // The run holds only the number of its economy, which must be an index into the setting's
        // names; at() throws if it is not.
        out << "<tr><td>" << run.seed << "</td>" << NameCell(run.mode)
            << NameCell(setting.economies.at(static_cast<std::size_t>(run.economy))) << "<td>" << run.exit
            << "</td><td><pre>" << Html(run.stderrTail) << "</pre></td></tr>\n";
    }
    out << (any ? "</table>\n" : "<p>None: every run ended well.</p>\n");
}

}  // namespace

std::string SweepReport::PlayTime(double seconds) {
    // Tested before rounding, as lround has no defined result for infinity. A milestone percentile
    // that falls among runs that never got there reads "never" this way.
    if (!std::isfinite(seconds)) {
        return "never";
    }
    // Rounded once, before the split, so 59.6 s reads 0:01:00 and not 0:00:60. 7325 s gives 2
    // hours, 122 % 60 = 2 minutes and 5 seconds: 2:02:05. Hours run on past 24.
    const long whole = std::lround(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

void SweepReport::Write(const std::vector<SweepSeries>& series, const std::vector<SweepRun>& runs,
                        const Setting& setting, std::ostream& out) {
    // Taken from the setting, not from the series; it decides whether legends and tables name the
    // economy.
    const bool two = setting.economies.size() > 1;
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<title>Cratewick sweep</title>\n"
        << style << "</head>\n<body>\n<h1>Cratewick sweep</h1>\n<p>" << runs.size() << " runs of the player bot, "
        << PlayTime(setting.seconds) << " of play each; economies: ";
    for (std::size_t e = 0; e < setting.economies.size(); ++e) {
        // An economy without an entry in the list of files counts as having none. The choice
        // yields a temporary optional, which the reference keeps alive for the round.
        const auto& file = e < setting.economyFiles.size() ? setting.economyFiles[e] : std::nullopt;
        out << (e > 0 ? (two ? " against " : ", ") : "") << "<b>" << Html(setting.economies[e]) << "</b>"
            << (file ? " (" + Html(*file) + ")" : std::string(" (the game's own)"));
    }
    out << ".</p>\n<p class=\"note\">Every time here is play time, the frames a player spends (frames ÷ 60), not "
           "the game's clock, which the production booster runs twice as fast. Any run plays again alone as "
           "<code>cratewick simulate --autoplay --seed S --ads MODE --seconds "
        << RoundTripNumberText(setting.seconds) << (two ? " [--economy FILE]" : "") << "</code>.</p>\n";

    Summary(series, two, out);
    out << "<h2>Coins earned over play time</h2>\n"
        << "<p class=\"note\">The line is the median run at each minute, the band holds the runs from the 10th to "
           "the 90th percentile.</p>\n";
    SweepCharts::CoinsEarned(series, out);
    out << "<h2>Play time to each floor</h2>\n"
        << "<p class=\"note\">The dot is the median, the bar spans the 10th to the 90th percentile. A faint bar "
           "that reaches the top: more than a tenth of the runs ended before opening that floor; no dot: more "
           "than half did.</p>\n";
    SweepCharts::TimeToFloors(series, out);
    out << "<h2>Ads, rewarded videos and boosters per hour of play</h2>\n"
        << "<p class=\"note\">The bar is the median, the whisker spans the 10th to the 90th percentile.</p>\n";
    SweepCharts::PerHour(series, out);
    Milestones(series, two, out);
    // This section pairs economy 0 with economy 1; with a single economy it would be a heading
    // with no table under it.
    if (two) {
        Differences(series, out);
    }
    // Needs the runs themselves, since a series only counts its failures and does not hold what
    // each one said.
    Failures(runs, setting, out);
    out << "</body>\n</html>\n";
}
