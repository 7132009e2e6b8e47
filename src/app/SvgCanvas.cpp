/*
 * Turns drawing calls into SVG text and works out the scales and tick labels of the chart axes.
 * Each element goes to the stream as soon as its method is called, and nothing is kept, so the
 * order of calls is the painting order and later elements cover earlier ones. The caller has to
 * pair Begin with End and BeginGroup with EndGroup. The axes are built from the same line, label
 * and group calls, using static helpers that a chart can also call to place its data on the same
 * scale.
 */
#include "app/SvgCanvas.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "format/NiceCurrencyFormat.h"

void SvgCanvas::Begin(double width, double height) {
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << " " << height << "\" font-family=\"DejaVu Sans, Arial, sans-serif\">\n"
        << "<rect x=\"0\" y=\"0\" width=\"" << width << "\" height=\"" << height << "\" fill=\"#ffffff\"/>\n";
}

void SvgCanvas::End() {
    out << "</svg>\n";
}

// The style goes out as it stands, so it must already be well-formed attribute text; the same
// holds for the attributes of the other elements.
void SvgCanvas::Line(double x1, double y1, double x2, double y2, const std::string& style) {
    out << "<line x1=\"" << Fixed(x1) << "\" y1=\"" << Fixed(y1) << "\" x2=\"" << Fixed(x2) << "\" y2=\"" << Fixed(y2)
        << "\" " << style << "/>\n";
}

void SvgCanvas::Label(double x, double y, const std::string& text, const std::string& attributes) {
    out << "<text x=\"" << Fixed(x) << "\" y=\"" << Fixed(y) << "\" " << attributes << ">" << Escaped(text)
        << "</text>\n";
}

// SVG fills a polyline by default, so a plain curve needs fill="none" in its attributes.
void SvgCanvas::Polyline(const std::vector<Point>& points, const std::string& attributes) {
    out << "<polyline " << attributes << " points=\"";
    Points(points);
    out << "\"/>\n";
}

// SVG joins the last point to the first itself, so the outline need not repeat its start.
void SvgCanvas::Polygon(const std::vector<Point>& points, const std::string& attributes) {
    out << "<polygon " << attributes << " points=\"";
    Points(points);
    out << "\"/>\n";
}

void SvgCanvas::Rectangle(double x, double y, double width, double height, const std::string& attributes) {
    out << "<rect x=\"" << Fixed(x) << "\" y=\"" << Fixed(y) << "\" width=\"" << Fixed(width) << "\" height=\""
        << Fixed(height) << "\" " << attributes << "/>\n";
}

void SvgCanvas::Circle(double x, double y, double radius, const std::string& attributes) {
    out << "<circle cx=\"" << Fixed(x) << "\" cy=\"" << Fixed(y) << "\" r=\"" << Fixed(radius) << "\" " << attributes
        << "/>\n";
}

void SvgCanvas::BeginGroup(const std::string& className) {
    out << "<g class=\"" << className << "\">\n";
}

void SvgCanvas::EndGroup() {
    out << "</g>\n";
}

// Writes only the "x,y " pairs; the caller has opened the points attribute and closes it
// afterwards.
void SvgCanvas::Points(const std::vector<Point>& points) {
    for (const auto& [x, y] : points) {
        out << Fixed(x) << "," << Fixed(y) << " ";
    }
}

void SvgCanvas::TimeAxis(const Area& area, double duration, const std::string& caption) {
    // An hour gets a line every 300 s, since 3600 / 300 = 12 is the first quotient within the
    // limit. The duration must be above 0, because x divides by it.
    const double step = TimeStep(duration, 12);
    const auto x = [&](double seconds) { return area.left + (area.right - area.left) * seconds / duration; };
    BeginGroup("time-axis");
    // The small tolerance keeps the last line when the duration falls a hair short of a whole
    // number of steps.
    for (double t = 0; t <= duration + 1e-6; t += step) {
        Line(x(t), area.top, x(t), area.bottom, "stroke=\"#e4e4e4\"");
        Line(x(t), area.bottom, x(t), area.bottom + 6, "stroke=\"#333333\"");
        Label(x(t), area.bottom + 24, HoursMinutes(t), "font-size=\"14\" text-anchor=\"middle\"");
    }
    Label((area.left + area.right) / 2, area.bottom + 56, caption, "font-size=\"16\" text-anchor=\"middle\"");
    EndGroup();
}

// The decade may be a fraction, so a chart can pass the log10 of an amount. With the area from 430
// up to 90 and decades 0 to 4, decade 1 stands at 430 - 340 / 4 = 345. The two end decades must
// differ.
double SvgCanvas::DecadeY(const Area& area, int lowDecade, int topDecade, double decade) {
    return area.bottom - (area.bottom - area.top) * (decade - lowDecade) / (topDecade - lowDecade);
}

void SvgCanvas::DecadeAxis(const Area& area, int lowDecade, int topDecade, double captionX, const std::string& caption,
                           const std::string& captionColour) {
    const int span = topDecade - lowDecade;
    // Rounds span / 12 up, so at most 13 lines are drawn: a span of 13 labels every second decade,
    // a span of 25 every third. The top decade then goes without a label unless the step lands on
    // it.
    const int every = span <= 12 ? 1 : (span + 11) / 12;
    BeginGroup("coin-axis");
    for (int decade = lowDecade; decade <= topDecade; decade += every) {
        const double y = DecadeY(area, lowDecade, topDecade, decade);
        Line(area.left, y, area.right, y, "stroke=\"#e4e4e4\"");
        Line(area.left - 6, y, area.left, y, "stroke=\"#333333\"");
        Label(area.left - 10, y + 5, DecadeLabel(decade), "font-size=\"14\" text-anchor=\"end\"");
    }
    const double middle = (area.top + area.bottom) / 2;
    // The text turns about its own anchor point, so it stays centred on the middle of the axis.
    Label(captionX, middle, caption,
          "font-size=\"16\" text-anchor=\"middle\" fill=\"" + captionColour + "\" transform=\"rotate(-90 " +
              Fixed(captionX) + " " + Fixed(middle) + ")\"");
    EndGroup();
}

std::string SvgCanvas::Fixed(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

// Works in one pass over the input, so the ampersands of the entities it adds are not escaped
// again.
std::string SvgCanvas::Escaped(const std::string& text) {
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

std::string SvgCanvas::HoursMinutes(double seconds) {
    // Rounds to the nearest minute before splitting, so the minutes never show as 60: 3599 s
    // becomes 60 minutes and reads "1:00".
    const long minutes = std::lround(seconds / 60);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%ld:%02ld", minutes / 60, minutes % 60);
    return buffer;
}

std::string SvgCanvas::DecadeLabel(int exponent) {
    static constexpr std::array<const char*, 3> mantissas{"1", "10", "100"};
    if (exponent < 0) {
        return "1e" + std::to_string(exponent);
    }
    if (exponent < 3) {
        return mantissas[static_cast<std::size_t>(exponent)];
    }
    NiceCurrencyFormat::FillSuffixTable();
    // The suffixes are looked up by multiples of three: exponent 4 looks for 3 and puts "10"
    // before its suffix. An exponent with no entry in the table falls through to the "1e" form.
    const int suffixExponent = exponent - exponent % 3;
    for (const auto& entry : NiceCurrencyFormat::SuffixTable()) {
        if (entry.DecimalValue == suffixExponent) {
            return mantissas[static_cast<std::size_t>(exponent % 3)] + entry.SuffixName;
        }
    }
    return "1e" + std::to_string(exponent);
}

// The steps must be in rising order and not empty. The limit counts intervals, so an axis can
// carry one tick more than mostTicks.
double SvgCanvas::TickStep(double span, int mostTicks, const std::vector<double>& steps) {
    for (const double step : steps) {
        if (span / step <= mostTicks) {
            return step;
        }
    }
    return steps.back();
}

double SvgCanvas::TimeStep(double duration, int mostTicks) {
    return TickStep(duration, mostTicks, {60, 120, 300, 600, 900, 1200, 1800, 3600, 7200, 14400, 28800});
}
