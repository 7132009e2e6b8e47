/*
 * Checks the three percentiles of Spread::Of against small samples, with infinity for a run that
 * never got there.
 */
#include "app/Spread.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

TEST(SpreadTest, PercentilesAreFiguresOfRunsAndRunsThatNeverGotThereComeLast) {
    const double never = std::numeric_limits<double>::infinity();
    struct Case {
        std::vector<double> values;
        double p10, p50, p90;
    };
    // The sorted sample 1, 2, 3, 4 has p50 2, not the mean 2.5; an empty sample gives zeros.
    const Case cases[] = {
        {{}, 0, 0, 0},
        {{5}, 5, 5, 5},
        {{4, 1, 3, 2}, 1, 2, 4},
        {{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 10, 50, 90},
        {{1, 2, 3, never}, 1, 2, never},
        {{1, never, never}, 1, never, never},
    };
    for (const Case& c : cases) {
        const Spread spread = Spread::Of(c.values);
        EXPECT_EQ(spread.p10, c.p10) << c.values.size();
        EXPECT_EQ(spread.p50, c.p50) << c.values.size();
        EXPECT_EQ(spread.p90, c.p90) << c.values.size();
    }
}

}  // namespace
