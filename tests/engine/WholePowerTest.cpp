#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/WholePower.h"

namespace {

struct PowerCase {
    double base;
    unsigned exponent;
    double nearest;  // the double nearest to the exact power, worked out in rational arithmetic
};

TEST(WholePowerTest, GivesTheDoubleNearestToTheExactPower) {
    const PowerCase cases[] = {
        {1.2, 0, 1},
        {1.2, 1, 1.2},
        {1.2, 19, 0x1.ff2b01fb64ae2p+4},
        {1.12, 19, 0x1.139bbe67939dfp+3},
        // Powers where C libraries' pow lands one unit off.
        {1.12, 342, 0x1.e33ae647bf66fp+55},
        {1.12, 368, 0x1.1f85e25372c7ap+60},
        {1.08, 289, 0x1.101c4f7449e2dp+32},
        {1.08, 868, 0x1.4c083b50c318dp+96},
        {1.2, 235, 0x1.c1c873a6a23c8p+61},
        // 3^34 = 16677181699666569 lies halfway between two doubles: the even one is nearest.
        {3.0, 34, 16677181699666568.0},
        {0.9, 100, 0x1.bda056ed49410p-16},
        {3.0, 19, 1162261467},
    };
    for (const PowerCase& c : cases) {
        EXPECT_EQ(WholePower(c.base, c.exponent), c.nearest) << c.base << "^" << c.exponent;
    }
}

struct SeriesCase {
    double base;
    unsigned lastExponent;
};

TEST(WholePowerTest, SeriesHoldsTheSamePowersAsEachWorkedOutAlone) {
    const SeriesCase cases[] = {
        // The upgrade tables' bases, over every exponent their 999 levels use.
        {1.2, 19},
        {1.12, 979},
        {1.08, 979},
        // Further out: up to the overflow, and below 1.
        {3.0, 647},
        {1.2, 3000},
        {0.9, 3000},
    };
    for (const SeriesCase& c : cases) {
        const std::vector<double> powers = WholePowers(c.base, c.lastExponent);
        ASSERT_EQ(powers.size(), c.lastExponent + 1) << c.base;
        for (unsigned exponent = 0; exponent <= c.lastExponent; ++exponent) {
            ASSERT_EQ(powers[exponent], WholePower(c.base, exponent)) << c.base << "^" << exponent;
        }
    }
}

TEST(WholePowerTest, OverflowsToInfinityAndKeepsZeroAndNaN) {
    EXPECT_EQ(WholePower(3.0, 647), std::numeric_limits<double>::infinity());
    EXPECT_EQ(WholePower(1e300, 2), std::numeric_limits<double>::infinity());
    EXPECT_EQ(WholePower(-3.0, 647), -std::numeric_limits<double>::infinity());
    // Just below the overflow the factors are split at a smaller scale and the result stays the nearest.
    EXPECT_EQ(WholePower(0x1p500, 2), 0x1p1000);
    EXPECT_EQ(WholePower(3.0, 646), 0x1.d906a378b5987p+1023);
    EXPECT_EQ(WholePower(0.0, 5), 0.0);
    EXPECT_TRUE(std::isnan(WholePower(std::nan(""), 3)));
}

}  // namespace
