#include "app/RunHistory.h"

#include <gtest/gtest.h>

namespace {

TEST(RunHistoryTest, RecordsEachOpeningAndLevelOnceAtTheMomentItIsSeen) {
    RunHistory history(10);
    // A loaded game: the floor and the level it starts with were reached before the run.
    history.Observe({0, 100, 3, 1});
    history.Observe({0.5, 200, 3, 1});
    history.Observe({1, 300, 4, 2});
    history.Observe({1.5, 400, 4, 2});
    // Two levels in one look, as a level-up of several levels gives.
    history.Observe({2, 500, 6, 3});
    EXPECT_EQ(history.FloorOpenedAt(), (std::vector<double>{1, 2}));
    EXPECT_EQ(history.LevelReachedAt(), (std::vector<double>{1, 2, 2}));
}

TEST(RunHistoryTest, SamplesEveryIntervalAtEveryChangeAndAtTheEnd) {
    RunHistory history(10);
    for (int t = 0; t <= 25; ++t) {
        history.Observe({static_cast<double>(t), 1, t < 13 ? 1 : 2, 1});
    }
    history.Finish({25.5, 1, 2, 1});
    std::vector<double> times;
    for (const RunSample& s : history.Samples()) {
        times.push_back(s.seconds);
    }
    EXPECT_EQ(times, (std::vector<double>{0, 10, 13, 23, 25.5}));
}

}  // namespace
