#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Writes an SVG picture element by element, for the charts of the command line (a run's chart, the
// sweep's report), and holds what their axes share: the plot area, the play or game time along the
// bottom and the coins in decades on the left.
class SvgCanvas {
public:
    using Point = std::pair<double, double>;

    // The rectangle the data is drawn in; axes and their labels go around it.
    struct Area {
        double left = 0;
        double right = 0;
        double top = 0;
        double bottom = 0;
    };

    explicit SvgCanvas(std::ostream& output) : out(output) {}

    // The picture's root element, with a white ground; End closes it.
    void Begin(double width, double height);
    void End();

    void Line(double x1, double y1, double x2, double y2, const std::string& style);
    void Label(double x, double y, const std::string& text, const std::string& attributes);
    void Polyline(const std::vector<Point>& points, const std::string& attributes);
    void Polygon(const std::vector<Point>& points, const std::string& attributes);
    void Rectangle(double x, double y, double width, double height, const std::string& attributes);
    void Circle(double x, double y, double radius, const std::string& attributes);
    void BeginGroup(const std::string& className);
    void EndGroup();

    // A grid line and an "h:mm" label every few minutes of duration along the area's bottom, and the
    // caption under them; times run from the area's left (0) to its right (duration).
    void TimeAxis(const Area& area, double duration, const std::string& caption);
    // A grid line and a label at every power of ten from 10^lowDecade at the area's bottom to 10^topDecade
    // at its top, on its left (fewer when there are many), and the caption written upwards at x captionX
    // in the given colour.
    void DecadeAxis(const Area& area, int lowDecade, int topDecade, double captionX, const std::string& caption,
                    const std::string& captionColour);
    // Where a power of ten stands on such an axis.
    static double DecadeY(const Area& area, int lowDecade, int topDecade, double decade);

    // One decimal, the precision of every coordinate.
    static std::string Fixed(double value);
    // The text with the characters that XML reserves written as entities.
    static std::string Escaped(const std::string& text);
    // "1:05" for an hour and five minutes.
    static std::string HoursMinutes(double seconds);
    // A power of ten as the game names amounts: 1, 10, 100, 1K, 10K, ... 1aa.
    static std::string DecadeLabel(int exponent);
    // The first step of the list that keeps the ticks within the count, else the last.
    static double TickStep(double span, int mostTicks, const std::vector<double>& steps);
    // The steps of a time axis, from a minute to eight hours.
    static double TimeStep(double duration, int mostTicks);

private:
    void Points(const std::vector<Point>& points);

    std::ostream& out;
};
