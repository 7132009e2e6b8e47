/*
 * Runs the tables command into string streams and checks its return code and the CSV text it
 * prints. The two table tests fix the row count first and then compare chosen rows as text, so a
 * change in number formatting fails just as a changed value does. An unknown table must return 2,
 * print nothing to the output and be named in the error text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/TablesCommand.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& wanted) {
    return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

TEST(TablesCommandTest, UpgradesListEveryLevelOfEveryKeyInRoundTripForm) {
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunTablesCommand("upgrades", std::nullopt, out, err), 0);
    const auto lines = Lines(out.str());
    // A header plus 21 keys with levels 0 to 998 each, so the second key's block starts at index 1
    // + 999 = 1000.
    ASSERT_EQ(lines.size(), 1 + 21 * 999u);
    EXPECT_EQ(lines[0], "key,level,price,effect0,effect1");
    EXPECT_EQ(lines[1], "DELIVERY,0,300,5,");
    EXPECT_EQ(lines[1000], "FLOOR0,0,50,1.5,50") << "before any product adjusts the first price";
    for (const char* row : {"DELIVERY,50,15900,4.800000190734863,", "DELIVERY,998,25802205235104,1.0079998970031738,",
                            "FLOOR0,1,60,1.499500036239624,56.00000000000001",
                            "FLOOR7,998,5.842849802854441e+61,1.000999927520752,1.747671411033415e+42"}) {
        EXPECT_TRUE(HasLine(lines, row)) << row;
    }
    EXPECT_TRUE(HasLine(lines, "FLOOR0,20,1789.0879964754874,1.4900000095367432,465.0891312828994"));
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(lines.back().rfind("FLOOR19,998,", 0), 0u);
}

TEST(TablesCommandTest, LevelsListTheNeedAndTheBonusOfEachLevel) {
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunTablesCommand("levels", std::nullopt, out, err), 0);
    const auto lines = Lines(out.str());
    // A header plus levels 1 to 1000, so a row's index equals its level.
    ASSERT_EQ(lines.size(), 1001u);
    EXPECT_EQ(lines[0], "level,experience,bonus");
    EXPECT_EQ(lines[1], "1,400,");
    EXPECT_EQ(lines[2], "2,900,5000");
    EXPECT_EQ(lines[6], "6,22781.25,19208");
    EXPECT_EQ(lines[1000].rfind("1000,inf,", 0), 0u) << "the need is past the double range at the top";
}

TEST(TablesCommandTest, AnUnknownTableIsAnError) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunTablesCommand("floors", std::nullopt, out, err), 2);
    EXPECT_TRUE(out.str().empty());
    EXPECT_NE(err.str().find("floors"), std::string::npos);
}

}  // namespace
