/*
 * Draws three charts that compare the series of a sweep: coins earned over play time, the play
 * time at which floors open, and rates per hour of play. Each chart first goes through the series
 * to find its ranges, then maps values with small local functions and writes axes, data, frame and
 * legend in that order. The helpers in the unnamed namespace give all three the same plot area and
 * the same look: colour stands for the ads mode, dashes or a paler fill for the economy. Medians
 * and the range from the 10th to the 90th percentile come ready in the Spread values.
 */
#include "app/SweepCharts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/SvgCanvas.h"

namespace {

constexpr double width = 1000;
constexpr double height = 520;
constexpr SvgCanvas::Area area{100, 960, 90, 430};
constexpr const char* ink = "#333333";

// Decides whether the legend has to name the economy; with index 0 alone the names stay short.
bool TwoEconomies(const std::vector<SweepSeries>& series) {
    return std::any_of(series.begin(), series.end(), [](const SweepSeries& s) { return s.economyIndex > 0; });
}

// The second economy's lines are dashed.
std::string Dashes(const SweepSeries& series) {
    return series.economyIndex == 0 ? "" : " stroke-dasharray=\"8 5\"";
}

// Builds the stroke attributes that the data lines and the legend share, so that a legend entry
// looks like its line.
std::string Stroke(const SweepSeries& series, double strokeWidth) {
    return "stroke=\"" + std::string(SweepCharts::Colour(series.mode)) + "\" stroke-width=\"" +
           SvgCanvas::Fixed(strokeWidth) + "\"" + Dashes(series);
}

double Duration(const std::vector<SweepSeries>& series) {
    // The minimum of a minute keeps the time scales from dividing by 0 when there is no series or
    // no play time.
    double longest = 60;
    for (const SweepSeries& s : series) {
        longest = std::max(longest, s.playSeconds);
    }
    return longest;
}

// One entry per series above the plot area, in rows as wide as the area; each entry shows the series'
// line across a swatch of its band.
void Legend(SvgCanvas& canvas, const std::vector<SweepSeries>& series) {
    const bool two = TwoEconomies(series);
    canvas.BeginGroup("legend");
    double x = area.left;
    double y = 30;
    for (const SweepSeries& s : series) {
        const std::string name = SweepCharts::Name(s, two);
        // An estimate, as the real text width is not known here: 52 for the swatch and its gap,
        // 8.5 per character, 28 before the next entry. "ads watch" takes 52 + 76.5 + 28 = 156.5,
        // so five such entries fit in a row of 860.
        const double entryWidth = 52 + 8.5 * static_cast<double>(name.size()) + 28;
        // The second condition keeps an entry wider than the whole row from leaving an empty row
        // before it.
        if (x + entryWidth > area.right && x > area.left) {
            x = area.left;
            // Rows at 30, 54 and 78 fit above the area's top at 90; a fourth would run into the
            // plot.
            y += 24;
        }
        canvas.Rectangle(
            x, y - 8, 40, 16,
            "fill=\"" + std::string(SweepCharts::Colour(s.mode)) + "\" fill-opacity=\"0.2\" stroke=\"none\"");
        canvas.Line(x, y, x + 40, y, Stroke(s, 3));
        canvas.Label(x + 50, y + 5, name, "font-size=\"15\"");
        x += entryWidth;
    }
    canvas.EndGroup();
}

// Called after the data, so that bands and bars do not cover the border.
void Frame(SvgCanvas& canvas) {
    canvas.Rectangle(area.left, area.top, area.right - area.left, area.bottom - area.top,
                     "fill=\"none\" stroke=\"" + std::string(ink) + "\"");
}

// A linear axis on the area's left from 0 at the bottom to top, with a label at every step.
void LinearAxis(SvgCanvas& canvas, double top, double step, const std::string& caption, bool asTime) {
    canvas.BeginGroup("value-axis");
    // The top need not be a multiple of the step; the last label then stands below the area's
    // upper edge. Both must be above 0, or the loop would not end or the position would divide by
    // 0.
    for (double v = 0; v <= top + 1e-9; v += step) {
        const double y = area.bottom - (area.bottom - area.top) * v / top;
        canvas.Line(area.left, y, area.right, y, "stroke=\"#e4e4e4\"");
        canvas.Line(area.left - 6, y, area.left, y, "stroke=\"" + std::string(ink) + "\"");
        const std::string label = asTime ? SvgCanvas::HoursMinutes(v) : std::to_string(std::lround(v));
        canvas.Label(area.left - 10, y + 5, label, "font-size=\"14\" text-anchor=\"end\"");
    }
    const double middle = (area.top + area.bottom) / 2;
    canvas.Label(
        28, middle, caption,
        "font-size=\"16\" text-anchor=\"middle\" transform=\"rotate(-90 28.0 " + SvgCanvas::Fixed(middle) + ")\"");
    canvas.EndGroup();
}

}  // namespace

std::string SweepCharts::Name(const SweepSeries& series, bool twoEconomies) {
    return "ads " + series.mode + (twoEconomies ? ", " + series.economy : "");
}

// Every mode other than "watch" and "skip" gets the last colour.
const char* SweepCharts::Colour(const std::string& mode) {
    if (mode == "watch") {
        return "#e8790c";
    }
    if (mode == "skip") {
        return "#2a9d3a";
    }
    return "#1f6fb4";
}

void SweepCharts::CoinsEarned(const std::vector<SweepSeries>& series, std::ostream& out) {
    const double duration = Duration(series);
    double least = std::numeric_limits<double>::infinity();
    double most = 1;
    for (const SweepSeries& s : series) {
        for (const Spread& spread : s.coinsEarned) {
            // Percentiles of 0 are left out of the minimum, since a logarithmic axis has no place
            // for 0.
            if (spread.p10 > 0) {
                least = std::min(least, spread.p10);
            }
            most = std::max(most, spread.p90);
        }
    }
    // The axis starts at the full decade below the least amount: 250 has a log10 of about 2.4 and
    // gives 2. If no 10th percentile is above 0, it starts at 10^0.
    const int low = std::isfinite(least) ? static_cast<int>(std::floor(std::log10(least))) : 0;
    // At least one decade is kept even if all amounts are the same: 1000 alone gives 3 for both
    // ends, and the top is moved to 4.
    const int top = std::max(low + 1, static_cast<int>(std::ceil(std::log10(most))));
    const auto x = [&](std::size_t minute) {
        // Entry 0 is the figure at the end of the first minute, hence the + 1. In an hour of play,
        // entry 59 lands exactly on the right edge.
        return area.left + (area.right - area.left) * 60 * static_cast<double>(minute + 1) / duration;
    };
    // Below the lowest decade (nothing earned yet) sits on the axis.
    const auto y = [&](double coins) {
        return SvgCanvas::DecadeY(area, low, top, std::log10(std::max(coins, std::pow(10.0, low))));
    };

    SvgCanvas canvas(out);
    canvas.Begin(width, height);
    canvas.TimeAxis(area, duration, "play time (h:mm)");
    canvas.DecadeAxis(area, low, top, 28, "coins earned (log scale)", ink);
    for (const SweepSeries& s : series) {
        std::vector<SvgCanvas::Point> band;
        std::vector<SvgCanvas::Point> median;
        // The band is one closed outline: forward along the 90th percentiles here, then back along
        // the 10th in the loop below. Both directions are needed, or the outline would cross
        // itself.
        for (std::size_t m = 0; m < s.coinsEarned.size(); ++m) {
            band.emplace_back(x(m), y(s.coinsEarned[m].p90));
            median.emplace_back(x(m), y(s.coinsEarned[m].p50));
        }
        // Tests before it decrements, so the unsigned index runs from the last entry down to 0 and
        // the body is skipped when there are none.
        for (std::size_t m = s.coinsEarned.size(); m-- > 0;) {
            band.emplace_back(x(m), y(s.coinsEarned[m].p10));
        }
        const std::string colour = Colour(s.mode);
        canvas.Polygon(band, "class=\"band\" fill=\"" + colour + "\" fill-opacity=\"" +
                                 (s.economyIndex == 0 ? "0.2" : "0.1") + "\" stroke=\"" + colour +
                                 "\" stroke-opacity=\"0.5\" stroke-width=\"0.8\"" + Dashes(s));
        // Comes after the band of its series so that the median lies on top of it.
        canvas.Polyline(median, "class=\"median\" fill=\"none\" " + Stroke(s, 2.5));
    }
    Frame(canvas);
    Legend(canvas, series);
    canvas.End();
}

void SweepCharts::TimeToFloors(const std::vector<SweepSeries>& series, std::ostream& out) {
    const double duration = Duration(series);
    int floors = 0;
    for (const SweepSeries& s : series) {
        // The axis has as many places as the series with the most floor milestones; a milestone's
        // number, counted from 1, picks its place.
        floors = std::max(floors, static_cast<int>(std::count_if(s.milestones.begin(), s.milestones.end(),
                                                                 [](const auto& m) { return m.kind == "floor"; })));
    }
    floors = std::max(floors, 1);
    const double slot = (area.right - area.left) / floors;
    // Dividing by one more than the number of series leaves a margin between floors. With 20
    // floors and 6 series a slot is 43 wide and the marks stand about 6.1 apart; with few floors
    // they stay 16 apart.
    const double spacing = std::min(16.0, slot / static_cast<double>(series.size() + 1));
    const auto y = [&](double seconds) {
        // Limiting to the duration puts an infinite percentile, a floor not opened in enough runs,
        // on the upper edge instead of writing an infinite coordinate.
        return area.bottom - (area.bottom - area.top) * std::min(seconds, duration) / duration;
    };

    SvgCanvas canvas(out);
    canvas.Begin(width, height);
    LinearAxis(canvas, duration, SvgCanvas::TimeStep(duration, 8), "play time to open it (h:mm)", true);
    canvas.BeginGroup("floor-axis");
    for (int floor = 1; floor <= floors; ++floor) {
        const double x = area.left + slot * (floor - 0.5);
        canvas.Label(x, area.bottom + 24, std::to_string(floor), "font-size=\"14\" text-anchor=\"middle\"");
    }
    canvas.Label((area.left + area.right) / 2, area.bottom + 56, "floor, in the order opened",
                 "font-size=\"16\" text-anchor=\"middle\"");
    canvas.EndGroup();
    for (std::size_t k = 0; k < series.size(); ++k) {
        const SweepSeries& s = series[k];
        const std::string colour = Colour(s.mode);
        // Centres the marks on the slot: three series at spacing 16 get -16, 0 and 16, two get -8
        // and 8.
        const double offset = (static_cast<double>(k) - static_cast<double>(series.size() - 1) / 2) * spacing;
        canvas.BeginGroup("floors");
        for (const SweepSeries::Milestone& milestone : s.milestones) {
            if (milestone.kind != "floor" || milestone.reached == 0) {
                continue;
            }
            const double x = area.left + slot * (milestone.number - 0.5) + offset;
            const Spread& t = milestone.playSeconds;
            // A line whose 90th percentile is infinite is drawn paler, as it ends at the chart's
            // edge and not at a measured time.
            canvas.Line(x, y(t.p10), x, y(t.p90),
                        Stroke(s, 2.5) + (std::isinf(t.p90) ? " stroke-opacity=\"0.45\"" : ""));
            // With an infinite median there is no known time to mark, so the circle is left out
            // and only the line remains.
            if (std::isfinite(t.p50)) {
                canvas.Circle(x, y(t.p50), 4.5,
                              "fill=\"" + (s.economyIndex == 0 ? colour : std::string("#ffffff")) + "\" stroke=\"" +
                                  colour + "\" stroke-width=\"2\"");
            }
        }
        canvas.EndGroup();
    }
    Frame(canvas);
    Legend(canvas, series);
    canvas.End();
}

void SweepCharts::PerHour(const std::vector<SweepSeries>& series, std::ostream& out) {
    struct Figure {
        const char* name;
        // Names the member of a series to read, so that scaling and drawing can loop over the same
        // table of figures.
        Spread SweepSeries::*spread;
    };
    const Figure figures[] = {{"ads shown", &SweepSeries::adsShownPerHour},
                              {"rewarded videos watched", &SweepSeries::rewardedWatchedPerHour},
                              {"boosters used", &SweepSeries::boostersUsedPerHour}};
    double most = 0;
    for (const SweepSeries& s : series) {
        for (const Figure& figure : figures) {
            most = std::max(most, (s.*figure.spread).p90);
        }
    }
    const double step =
        SvgCanvas::TickStep(std::max(most, 1.0), 8, {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000});
    // Adds 5 % of headroom and rounds up to a full step: a highest value of 18 gives step 5 and
    // 18.9 becomes 20. If all values are 0, the top is one step, which keeps y from dividing by 0.
    const double top = std::max(step, std::ceil(most * 1.05 / step) * step);
    const auto y = [&](double value) { return area.bottom - (area.bottom - area.top) * value / top; };
    const double group = (area.right - area.left) / std::size(figures);
    // The bars of a figure take up at most three quarters of its group, so neighbouring figures
    // stay apart. A group is about 287 wide: four series get the full 44 each, six get about 36.
    const double bar = std::min(44.0, group * 0.75 / static_cast<double>(series.size()));

    SvgCanvas canvas(out);
    canvas.Begin(width, height);
    LinearAxis(canvas, top, step, "per hour of play", false);
    for (std::size_t f = 0; f < std::size(figures); ++f) {
        const double centre = area.left + group * (static_cast<double>(f) + 0.5);
        canvas.Label(centre, area.bottom + 24, figures[f].name, "font-size=\"15\" text-anchor=\"middle\"");
        for (std::size_t k = 0; k < series.size(); ++k) {
            const SweepSeries& s = series[k];
            const Spread& spread = s.*figures[f].spread;
            const std::string colour = Colour(s.mode);
            // The left edge of the bar's place, with the row of bars centred under the figure: two
            // bars of 44 start at centre - 44 and at centre.
            const double x = centre + (static_cast<double>(k) - static_cast<double>(series.size()) / 2) * bar;
            // The bar shows the median. It is drawn 2 in from each side of its place, which leaves
            // a gap of 4 between neighbours.
            canvas.Rectangle(x + 2, y(spread.p50), bar - 4, area.bottom - y(spread.p50),
                             "fill=\"" + colour + "\" fill-opacity=\"" + (s.economyIndex == 0 ? "0.75" : "0.3") +
                                 "\" stroke=\"" + colour + "\" stroke-width=\"1.5\"" + Dashes(s));
            const double middle = x + bar / 2;
            // The line over the bar runs from the 10th to the 90th percentile, with a short cap at
            // each end. It has to follow the bar, whose fill would otherwise tint its lower part.
            canvas.Line(middle, y(spread.p10), middle, y(spread.p90), "stroke=\"" + std::string(ink) + "\"");
            canvas.Line(middle - 5, y(spread.p10), middle + 5, y(spread.p10), "stroke=\"" + std::string(ink) + "\"");
            canvas.Line(middle - 5, y(spread.p90), middle + 5, y(spread.p90), "stroke=\"" + std::string(ink) + "\"");
        }
    }
    Frame(canvas);
    Legend(canvas, series);
    canvas.End();
}
