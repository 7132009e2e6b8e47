#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/Random.h"

namespace {

struct DrawCase {
    std::uint64_t seed;
    int minInclusive;
    int maxExclusive;
    std::vector<int> draws;
};

// One seed must play the same game with every standard library: these draws are the same in the
// desktop build and the browser build. The engine's raw numbers are fixed by the standard (seed 1
// starts 2469588189546311528, 2516265689700432462); the mapping to a range is ours.
TEST(RandomTest, ASeedGivesTheSameWholeNumbersEverywhere) {
    const DrawCase cases[] = {
        {1, 0, 100, {28, 62, 30, 46, 84, 9, 28, 65, 48, 24, 76, 63}},
        {7, -5, 3, {2, -3, 1, 1, 0, -1, -4, 1, -4, -1, 1, -4}},
        {1, INT_MIN, INT_MAX, {1571695815, -972780386, 1852381057, -23619437}},
    };
    for (const DrawCase& c : cases) {
        Random random(c.seed);
        std::vector<int> draws;
        for (std::size_t i = 0; i < c.draws.size(); ++i) {
            draws.push_back(random.Range(c.minInclusive, c.maxExclusive));
        }
        EXPECT_EQ(draws, c.draws) << "seed " << c.seed << " range " << c.minInclusive << " to " << c.maxExclusive;
    }
}

TEST(RandomTest, WholeNumbersCoverTheRangeWithoutItsEnd) {
    Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int drawn = random.Range(-2, 5);
        ASSERT_GE(drawn, -2);
        ASSERT_LT(drawn, 5);
        seen.insert(drawn);
    }
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 1), 4);
}

}  // namespace
