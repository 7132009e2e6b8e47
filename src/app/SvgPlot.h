#pragma once

#include <ostream>
#include <string>

class RunHistory;

// The chart of a run as a standalone SVG picture: the coins on a log scale on the left axis, the
// level and the open floors on the right axis, against game time in hours and minutes, with a
// dashed line at each floor opening.
class SvgPlot {
public:
    static void Write(const RunHistory& history, const std::string& title, std::ostream& out);
};
