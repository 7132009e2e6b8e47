#include "app/SvgPlot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/RunHistory.h"
#include "format/NiceCurrencyFormat.h"

namespace {

constexpr double width = 1000;
constexpr double height = 600;
constexpr double left = 90;
constexpr double right = 910;
constexpr double top = 90;
constexpr double bottom = 520;

constexpr const char* coinColour = "#1f6fb4";
constexpr const char* levelColour = "#e8790c";
constexpr const char* floorColour = "#2a9d3a";
constexpr const char* openingColour = "#8a8a8a";

std::string Fixed(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// "1:05" for an hour and five minutes.
std::string HoursMinutes(double seconds) {
    const long minutes = std::lround(seconds / 60);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%ld:%02ld", minutes / 60, minutes % 60);
    return buffer;
}

// A power of ten as the game names amounts: 1, 10, 100, 1K, 10K, ... 1aa.
std::string DecadeLabel(int exponent) {
    static constexpr std::array<const char*, 3> mantissas{"1", "10", "100"};
    if (exponent < 3) {
        return mantissas[static_cast<std::size_t>(exponent)];
    }
    NiceCurrencyFormat::FillSuffixTable();
    const int suffixExponent = exponent - exponent % 3;
    for (const auto& entry : NiceCurrencyFormat::SuffixTable()) {
        if (entry.DecimalValue == suffixExponent) {
            return mantissas[static_cast<std::size_t>(exponent % 3)] + entry.SuffixName;
        }
    }
    return "1e" + std::to_string(exponent);
}

// The first step of the list that keeps the ticks within the count, else the last.
double TickStep(double span, int mostTicks, const std::vector<double>& steps) {
    for (const double step : steps) {
        if (span / step <= mostTicks) {
            return step;
        }
    }
    return steps.back();
}

class Chart {
public:
    Chart(const RunHistory& runHistory, std::ostream& output) : history(runHistory), out(output) {
        const auto& samples = history.Samples();
        duration = std::max(60.0, samples.empty() ? 0.0 : samples.back().seconds);
        double most = 1;
        for (const RunSample& s : samples) {
            most = std::max(most, s.coins);
            highest = std::max({highest, s.level, s.openFloors});
        }
        topDecade = std::max(1, static_cast<int>(std::ceil(std::log10(most))));
        highest += 1;
    }

    void Write(const std::string& title) {
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
            << "\" viewBox=\"0 0 " << width << " " << height << "\" font-family=\"DejaVu Sans, Arial, sans-serif\">\n"
            << "<rect x=\"0\" y=\"0\" width=\"" << width << "\" height=\"" << height << "\" fill=\"#ffffff\"/>\n"
            << "<text x=\"" << width / 2 << "\" y=\"30\" font-size=\"20\" font-weight=\"bold\" text-anchor=\"middle\">"
            << Escaped(title) << "</text>\n";
        TimeAxis();
        CoinAxis();
        CountAxis();
        FloorOpenings();
        CoinLine();
        StepLine(levelColour, [](const RunSample& s) { return s.level; });
        StepLine(floorColour, [](const RunSample& s) { return s.openFloors; });
        out << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << right - left << "\" height=\""
            << bottom - top << "\" fill=\"none\" stroke=\"#333333\"/>\n";
        Legend();
        out << "</svg>\n";
    }

private:
    double X(double seconds) const { return left + (right - left) * seconds / duration; }
    // Coins below 1 sit on the axis.
    double CoinY(double coins) const {
        const double decades = std::log10(std::max(1.0, coins));
        return bottom - (bottom - top) * decades / topDecade;
    }
    double CountY(double count) const { return bottom - (bottom - top) * count / highest; }

    void Line(double x1, double y1, double x2, double y2, const std::string& style) {
        out << "<line x1=\"" << Fixed(x1) << "\" y1=\"" << Fixed(y1) << "\" x2=\"" << Fixed(x2) << "\" y2=\""
            << Fixed(y2) << "\" " << style << "/>\n";
    }
    void Label(double x, double y, const std::string& text, const std::string& attributes) {
        out << "<text x=\"" << Fixed(x) << "\" y=\"" << Fixed(y) << "\" " << attributes << ">" << Escaped(text)
            << "</text>\n";
    }

    void TimeAxis() {
        const double step = TickStep(duration, 12, {60, 120, 300, 600, 900, 1200, 1800, 3600, 7200, 14400, 28800});
        out << "<g class=\"time-axis\">\n";
        for (double t = 0; t <= duration + 1e-6; t += step) {
            Line(X(t), top, X(t), bottom, "stroke=\"#e4e4e4\"");
            Line(X(t), bottom, X(t), bottom + 6, "stroke=\"#333333\"");
            Label(X(t), bottom + 24, HoursMinutes(t), "font-size=\"14\" text-anchor=\"middle\"");
        }
        Label((left + right) / 2, bottom + 56, "game time (h:mm)", "font-size=\"16\" text-anchor=\"middle\"");
        out << "</g>\n";
    }

    void CoinAxis() {
        const int every = topDecade <= 12 ? 1 : (topDecade + 11) / 12;
        out << "<g class=\"coin-axis\">\n";
        for (int decade = 0; decade <= topDecade; decade += every) {
            const double y = CoinY(std::pow(10.0, decade));
            Line(left, y, right, y, "stroke=\"#e4e4e4\"");
            Line(left - 6, y, left, y, "stroke=\"#333333\"");
            Label(left - 10, y + 5, DecadeLabel(decade), "font-size=\"14\" text-anchor=\"end\"");
        }
        const double middle = (top + bottom) / 2;
        Label(24, middle, "coins (log scale)",
              "font-size=\"16\" text-anchor=\"middle\" fill=\"" + std::string(coinColour) +
                  "\" transform=\"rotate(-90 24 " + Fixed(middle) + ")\"");
        out << "</g>\n";
    }

    void CountAxis() {
        const double step = TickStep(highest, 10, {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000});
        out << "<g class=\"count-axis\">\n";
        for (double n = 0; n <= highest + 1e-9; n += step) {
            Line(right, CountY(n), right + 6, CountY(n), "stroke=\"#333333\"");
            Label(right + 10, CountY(n) + 5, std::to_string(std::lround(n)), "font-size=\"14\" text-anchor=\"start\"");
        }
        const double middle = (top + bottom) / 2;
        Label(width - 24, middle, "level / open floors",
              "font-size=\"16\" text-anchor=\"middle\" transform=\"rotate(90 " + Fixed(width - 24) + " " +
                  Fixed(middle) + ")\"");
        out << "</g>\n";
    }

    void FloorOpenings() {
        const auto& samples = history.Samples();
        const int before = samples.empty() ? 0 : samples.front().openFloors;
        const auto& openings = history.FloorOpenedAt();
        out << "<g class=\"floor-openings\">\n";
        for (std::size_t k = 0; k < openings.size(); ++k) {
            const double x = X(openings[k]);
            Line(x, top, x, bottom,
                 "stroke=\"" + std::string(openingColour) + "\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"");
            // Written upwards beside the line, so that openings close together stay readable.
            const std::string at = Fixed(x + 14) + " " + Fixed(top + 8);
            Label(x + 14, top + 8, "floor " + std::to_string(before + static_cast<int>(k) + 1),
                  "font-size=\"13\" text-anchor=\"end\" fill=\"#555555\" transform=\"rotate(-90 " + at + ")\"");
        }
        out << "</g>\n";
    }

    void CoinLine() {
        out << "<polyline class=\"coins\" fill=\"none\" stroke=\"" << coinColour << "\" stroke-width=\"1.5\" points=\"";
        for (const RunSample& s : history.Samples()) {
            out << Fixed(X(s.seconds)) << "," << Fixed(CoinY(s.coins)) << " ";
        }
        out << "\"/>\n";
    }

    template <class Count>
    void StepLine(const char* colour, Count count) {
        const auto& samples = history.Samples();
        if (samples.empty()) {
            return;
        }
        out << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"2.5\" points=\"";
        double previous = count(samples.front());
        out << Fixed(X(samples.front().seconds)) << "," << Fixed(CountY(previous)) << " ";
        for (const RunSample& s : samples) {
            const double now = count(s);
            if (now != previous) {
                out << Fixed(X(s.seconds)) << "," << Fixed(CountY(previous)) << " ";
                previous = now;
            }
            out << Fixed(X(s.seconds)) << "," << Fixed(CountY(now)) << " ";
        }
        out << "\"/>\n";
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
        out << "<g class=\"legend\">\n";
        double x = left;
        for (const Entry& entry : entries) {
            Line(x, 62, x + 34, 62, "stroke=\"" + std::string(entry.colour) + "\" stroke-width=\"3\"" + entry.dashes);
            Label(x + 42, 67, entry.text, "font-size=\"15\"");
            x += 170;
        }
        out << "</g>\n";
    }

    const RunHistory& history;
    std::ostream& out;
    double duration = 60;
    int topDecade = 1;
    int highest = 1;
};

}  // namespace

void SvgPlot::Write(const RunHistory& history, const std::string& title, std::ostream& out) {
    Chart(history, out).Write(title);
}
