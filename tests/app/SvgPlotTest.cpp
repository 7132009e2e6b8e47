/*
 * Draws one made-up hour of play with SvgPlot::Write and reads the SVG text back with regular
 * expressions. The fixture feeds a RunHistory second by second, finishes it and keeps the document
 * in svg, which the tests search directly or through XOfText and CoinTicks. Positions are compared
 * with those of other labels in the same picture, so the layout may move, but the order of
 * attributes and the offsets of labels from their lines are relied on.
 */
#include "app/SvgPlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/RunHistory.h"

namespace {

// Checks that every tag is closed in order and that one root element holds everything; returns the
// root's name, or a description of the first fault.
std::string RootOfWellFormed(const std::string& document) {
    // The names of the elements still open, innermost last. For "<a><b/></a>" it holds a, is left
    // alone by the self-closed b, and is empty at the end, so the answer is "a".
    std::vector<std::string> open;
    std::string root;
    std::size_t at = 0;
    while ((at = document.find('<', at)) != std::string::npos) {
        const std::size_t end = document.find('>', at);
        if (end == std::string::npos) {
            return "unclosed tag";
        }
        const std::string tag = document.substr(at + 1, end - at - 1);
        // Moves past the tag before any branch can continue; otherwise the loop would find the
        // same '<' for ever.
        at = end + 1;
        if (tag.starts_with('?')) {
            continue;
        }
        if (tag.starts_with('/')) {
            if (open.empty() || open.back() != tag.substr(1)) {
                return "</" + tag.substr(1) + "> closes nothing open";
            }
            open.pop_back();
            continue;
        }
        const std::string name = tag.substr(0, tag.find_first_of(" /"));
        if (open.empty()) {
            if (!root.empty()) {
                return "a second root " + name;
            }
            root = name;
        }
        if (!tag.ends_with('/')) {
            open.push_back(name);
        }
    }
    return open.empty() ? root : "<" + open.back() + "> is never closed";
}

struct Tick {
    double y;
    std::string label;
};

class SvgPlotTest : public ::testing::Test {
protected:
    // An hour: coins grow ten-fold every ten minutes to 1M, the level rises, floors 2, 3 and 4 open.
    void SetUp() override {
        RunHistory history(10);
        for (int t = 0; t < 3600; ++t) {
            // Each comparison adds 0 or 1: at t = 1200 this is 1 + 1 + 1 + 0 = 3 floors.
            const int floors = 1 + (t >= 100) + (t >= 1200) + (t >= 3000);
            history.Observe({static_cast<double>(t), std::pow(10.0, t / 600.0), 1 + t / 400, floors});
        }
        // The end state continues the same curves: 10^(3600 / 600) = 1e6 coins and level 1 + 3600
        // / 400 = 10.
        history.Finish({3600, 1e6, 10, 4});
        std::ostringstream out;
        SvgPlot::Write(history, "A run & its <coins>", out);
        svg = out.str();
    }
    double XOfText(const std::string& text) const {
        std::smatch match;
        // The text goes into the pattern as it is, so it must hold no characters special to a
        // regular expression.
        const std::regex pattern("<text x=\"([0-9.]+)\"[^>]*>" + text + "</text>");
        EXPECT_TRUE(std::regex_search(svg, match, pattern)) << text;
        return match.empty() ? 0 : std::stod(match[1]);
    }
    std::vector<Tick> CoinTicks() const {
        std::vector<Tick> ticks;
        // Right-aligned text of size 14 is what tells the coin axis' labels from the rest; another
        // text with these attributes would turn up among the ticks.
        const std::regex pattern(
            "<text x=\"[0-9.]+\" y=\"([0-9.]+)\" font-size=\"14\" text-anchor=\"end\">([^<]+)</text>");
        for (std::sregex_iterator it(svg.begin(), svg.end(), pattern), end; it != end; ++it) {
            ticks.push_back({std::stod((*it)[1]), (*it)[2]});
        }
        return ticks;
    }

    std::string svg;
};

TEST_F(SvgPlotTest, IsOneWellFormedSvgWithItsTitleEscaped) {
    EXPECT_TRUE(svg.starts_with("<?xml"));
    EXPECT_EQ(RootOfWellFormed(svg), "svg");
    EXPECT_NE(svg.find("xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_NE(svg.find(">A run &amp; its &lt;coins&gt;</text>"), std::string::npos);
}

TEST_F(SvgPlotTest, LabelsItsAxesAndLegend) {
    for (const char* label : {"game time (h:mm)", "coins (log scale)", "level / open floors", ">coins<", ">level<",
                              ">open floors<", ">floor opened<", ">0:00<", ">0:30<", ">1:00<"}) {
        EXPECT_NE(svg.find(label), std::string::npos) << label;
    }
}

TEST_F(SvgPlotTest, MarksEachFloorOpeningOnceAtItsTime) {
    const std::regex marker(">floor [0-9]+<");
    // Four floors give three markers, because floor 1 is open from the start. The pattern needs a
    // number, which keeps the legend's "floor opened" out.
    EXPECT_EQ(std::distance(std::sregex_iterator(svg.begin(), svg.end(), marker), std::sregex_iterator()), 3);
    // Floor 3 opened at twenty minutes: its line stands on the time axis' 0:20 tick (the label sits beside it).
    EXPECT_NEAR(XOfText("floor 3") - 14, XOfText("0:20"), 0.15);
    // Floor 2 opens at 100 s, a twelfth of the 1200 s between the two ticks; its label stands 14
    // to the right of its line.
    EXPECT_NEAR(XOfText("floor 2") - 14, XOfText("0:00") + (XOfText("0:20") - XOfText("0:00")) / 12, 0.15);
}

TEST_F(SvgPlotTest, SpacesTheCoinDecadesEvenlyUpToTheRichestMoment) {
    const std::vector<Tick> ticks = CoinTicks();
    std::vector<std::string> labels;
    for (const Tick& tick : ticks) {
        labels.push_back(tick.label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "10", "100", "1K", "10K", "100K", "1M"}));
    // The first gap is the yardstick, so the comparison begins with the second one.
    for (std::size_t k = 2; k < ticks.size(); ++k) {
        EXPECT_NEAR(ticks[k].y - ticks[k - 1].y, ticks[1].y - ticks[0].y, 0.15) << labels[k];
    }
    // The coin line's highest point, 1M at the end, lies on the 1M tick (labels sit 5 below their tick).
    std::smatch line;
    ASSERT_TRUE(std::regex_search(svg, line, std::regex("class=\"coins\"[^>]*points=\"([^\"]*)\"")));
    std::istringstream points(line[1]);
    // In SVG y grows downwards, so the highest point has the smallest y, and the search starts
    // from a value far below the picture.
    double highest = 1e9;
    for (std::string point; points >> point;) {
        highest = std::min(highest, std::stod(point.substr(point.find(',') + 1)));
    }
    ASSERT_FALSE(ticks.empty());
    EXPECT_NEAR(highest, ticks.back().y - 5, 0.15);
}

}  // namespace
