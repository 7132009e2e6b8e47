/*
 * Draws one run's history as a chart with two vertical scales over a common time axis. The
 * constructor first scans all samples to fix the time range, the top coin decade and the top
 * count; the drawing methods then only map values through X, CoinY and CountY. Write emits the
 * picture from back to front: axes, floor openings, curves, frame, legend. A history without
 * samples still gives a picture with axes, because each range has a lower limit.
 */
#include "app/SvgPlot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/RunHistory.h"
#include "app/SvgCanvas.h"

namespace {

constexpr double width = 1000;
constexpr double height = 600;
// In the order left, right, top, bottom. The margins hold what is drawn around the area: title and
// legend above, both value axes at the sides, and the time caption at 520 + 56 = 576 of the 600
// below.
constexpr SvgCanvas::Area area{90, 910, 90, 520};
constexpr double left = area.left;
constexpr double right = area.right;
constexpr double top = area.top;
constexpr double bottom = area.bottom;

constexpr const char* coinColour = "#1f6fb4";
constexpr const char* levelColour = "#e8790c";
constexpr const char* floorColour = "#2a9d3a";
constexpr const char* openingColour = "#8a8a8a";

// Holds references to the history and the stream, so both must outlive it.
class Chart {
public:
    Chart(const RunHistory& runHistory, std::ostream& output) : history(runHistory), out(output) {
        const auto& samples = history.Samples();
        // Takes the last sample as the latest one. The minimum of a minute keeps X from dividing
        // by 0.
        duration = std::max(60.0, samples.empty() ? 0.0 : samples.back().seconds);
        // Starting at 1 keeps the logarithm from going below 0 when the run never had a whole
        // coin.
        double most = 1;
        for (const RunSample& s : samples) {
            most = std::max(most, s.coins);
            highest = std::max({highest, s.level, s.openFloors});
        }
        // The axis ends at the next full decade: 25,000 coins have a log10 of about 4.4, which
        // gives 5. At least one decade is kept, as CoinY divides by this.
        topDecade = std::max(1, static_cast<int>(std::ceil(std::log10(most))));
        // One spare count leaves room between the highest step line and the frame.
        highest += 1;
    }

    void Write(const std::string& title) {
        // An XML declaration has to be the very first thing in the document, so it goes out before
        // the root element.
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        canvas.Begin(width, height);
        canvas.Label(width / 2, 30, title, "font-size=\"20\" font-weight=\"bold\" text-anchor=\"middle\"");
        canvas.TimeAxis(area, duration, "game time (h:mm)");
        canvas.DecadeAxis(area, 0, topDecade, 24, "coins (log scale)", coinColour);
        CountAxis();
        FloorOpenings();
        CoinLine();
        StepLine(levelColour, [](const RunSample& s) { return s.level; });
        StepLine(floorColour, [](const RunSample& s) { return s.openFloors; });
        // Drawn after the curves so that they do not paint over the frame.
        canvas.Rectangle(left, top, right - left, bottom - top, "fill=\"none\" stroke=\"#333333\"");
        Legend();
        canvas.End();
    }

private:
    double X(double seconds) const { return left + (right - left) * seconds / duration; }
    // Coins below 1 sit on the axis.
    double CoinY(double coins) const {
        // With a top decade of 5, 1000 coins stand 3 / 5 of the way up: 520 - 430 * 3 / 5 = 262.
        const double decades = std::log10(std::max(1.0, coins));
        return bottom - (bottom - top) * decades / topDecade;
    }
    double CountY(double count) const { return bottom - (bottom - top) * count / highest; }

    void CountAxis() {
        // A highest count of 23 gives step 5, as 23 / 2 is still above 10; the labels then run
        // from 0 to 20.
        const double step = SvgCanvas::TickStep(highest, 10, {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000});
        canvas.BeginGroup("count-axis");
        for (double n = 0; n <= highest + 1e-9; n += step) {
            canvas.Line(right, CountY(n), right + 6, CountY(n), "stroke=\"#333333\"");
            canvas.Label(right + 10, CountY(n) + 5, std::to_string(std::lround(n)),
                         "font-size=\"14\" text-anchor=\"start\"");
        }
        const double middle = (top + bottom) / 2;
        canvas.Label(width - 24, middle, "level / open floors",
                     "font-size=\"16\" text-anchor=\"middle\" transform=\"rotate(90 " + SvgCanvas::Fixed(width - 24) +
                         " " + SvgCanvas::Fixed(middle) + ")\"");
        canvas.EndGroup();
    }

    void FloorOpenings() {
        const auto& samples = history.Samples();
        // Floors already open at the first sample have no line, and the numbering goes on from
        // them: with one open at the start, the first line reads "floor 2".
        const int before = samples.empty() ? 0 : samples.front().openFloors;
        const auto& openings = history.FloorOpenedAt();
        canvas.BeginGroup("floor-openings");
        for (std::size_t k = 0; k < openings.size(); ++k) {
            const double x = X(openings[k]);
            canvas.Line(x, top, x, bottom,
                        "stroke=\"" + std::string(openingColour) + "\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"");
            // Written upwards beside the line, so that openings close together stay readable.
            const std::string at = SvgCanvas::Fixed(x + 14) + " " + SvgCanvas::Fixed(top + 8);
            canvas.Label(x + 14, top + 8, "floor " + std::to_string(before + static_cast<int>(k) + 1),
                         "font-size=\"13\" text-anchor=\"end\" fill=\"#555555\" transform=\"rotate(-90 " + at + ")\"");
        }
        canvas.EndGroup();
    }

    void CoinLine() {
        std::vector<SvgCanvas::Point> points;
        for (const RunSample& s : history.Samples()) {
            points.emplace_back(X(s.seconds), CoinY(s.coins));
        }
        canvas.Polyline(
            points, "class=\"coins\" fill=\"none\" stroke=\"" + std::string(coinColour) + "\" stroke-width=\"1.5\"");
    }

    template <class Count>
    void StepLine(const char* colour, Count count) {
        const auto& samples = history.Samples();
        if (samples.empty()) {
            return;
        }
        double previous = count(samples.front());
        std::vector<SvgCanvas::Point> points{{X(samples.front().seconds), CountY(previous)}};
        for (const RunSample& s : samples) {
            const double now = count(s);
            if (now != previous) {
                // A change first carries the old value to the new time, then the point below rises
                // straight up. Level 2 at 10 s and 3 at 11 s end in (10, 2), (11, 2), (11, 3).
                points.emplace_back(X(s.seconds), CountY(previous));
                previous = now;
            }
            points.emplace_back(X(s.seconds), CountY(now));
        }
        canvas.Polyline(points, "fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"2.5\"");
    }

    void Legend() {
        struct Entry {
            const char* colour;
            const char* text;
            const char* dashes;
        };
        const Entry entries[] = {{coinColour, "coins", ""},
                                 {levelColour, "level", ""},
                                 {floorColour, "open floors", ""},
                                 {openingColour, "floor opened", " stroke-dasharray=\"6 4\""}};
        canvas.BeginGroup("legend");
        // The four entries start at 90, 260, 430 and 600, on one row between the title and the
        // area's top at 90.
        double x = left;
        for (const Entry& entry : entries) {
            canvas.Line(x, 62, x + 34, 62,
                        "stroke=\"" + std::string(entry.colour) + "\" stroke-width=\"3\"" + entry.dashes);
            canvas.Label(x + 42, 67, entry.text, "font-size=\"15\"");
            x += 170;
        }
        canvas.EndGroup();
    }

    const RunHistory& history;
    std::ostream& out;
    // Has to stay declared after out, because members are initialised in the order of declaration
    // and this one binds to out.
    SvgCanvas canvas{out};
    double duration = 60;
    int topDecade = 1;
    int highest = 1;
};

}  // namespace

void SvgPlot::Write(const RunHistory& history, const std::string& title, std::ostream& out) {
    Chart(history, out).Write(title);
}
