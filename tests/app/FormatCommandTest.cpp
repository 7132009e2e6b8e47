/*
 * Runs the format command on string streams and compares its exit status and exact texts: status 0
 * with a line for each value, or status 2 with nothing printed and the reason on the error stream.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/FormatCommand.h"

namespace {

struct FormatRun {
    int status;
    std::string out;
    std::string err;
};

FormatRun RunFormat(const std::vector<std::string>& values) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunFormatCommand(values, out, err);
    return {status, out.str(), err.str()};
}

TEST(FormatCommand, PrintsOneShortTextPerLine) {
    // Several values sit on edges of rounding: 999600 becomes 1000K and does not move on to the
    // next unit, 9960 becomes 10.0K with its decimal, and -5000 is not shortened.
    const FormatRun run = RunFormat({"1500", "2.5e15", "-5000", "0.756", "0", "999600", "1e15", "9960"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "1.5K\n2.5aa\n-5000\n0.76\n0\n1000K\n1.0aa\n10.0K\n");
    EXPECT_EQ(run.err, "");
}

TEST(FormatCommand, AcceptsExponentAndFractionForms) {
    const FormatRun run = RunFormat({"1E+20", ".5", "-0.004", "1.7976931348623157e308"});
    EXPECT_EQ(run.status, 0);
    // -0.004 rounds to zero and loses its sign.
    EXPECT_EQ(run.out, "100ab\n0.5\n0\n180dt\n");
}

TEST(FormatCommand, RefusesTextThatIsNotAFiniteNumberAndPrintsNothing) {
    // The good value comes first, so a command that printed while still checking would be caught.
    const FormatRun run = RunFormat({"1500", "abc", "1,5", "nan", "inf", "1e999", " 5", ""});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "") << "nothing is printed when any value is refused";
    for (const char* named : {"\"abc\"", "\"1,5\"", "\"nan\"", "\"inf\"", "\"1e999\"", "\" 5\"", "\"\""}) {
        EXPECT_NE(run.err.find(named), std::string::npos) << named << " in: " << run.err;
    }
    EXPECT_EQ(run.err.find("\"1500\""), std::string::npos) << "the good value is not named";
}

TEST(FormatCommand, NeedsAtLeastOneValue) {
    const FormatRun run = RunFormat({});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("at least one"), std::string::npos);
}

}  // namespace
