#pragma once

#include <string>
#include <vector>

#include "app/Spread.h"
#include "app/SweepRun.h"

// What the runs of a sweep with one economy and one ad mode show together: how coins, level and floors
// spread at each minute of play, when the floors and every tenth level came, and how often ads and
// boosters came per hour of play. Runs that failed are counted and otherwise left out.
struct SweepSeries {
    // A floor opened or a level reached: by how many of the runs, and after how much play.
    struct Milestone {
        std::string kind;  // "floor" or "level"
        int number = 0;
        double reached = 0;  // the share of the runs that got there
        Spread playSeconds;
    };

    std::string economy;  // its name in the sweep's tables
    int economyIndex = 0;
    std::string mode;
    int runs = 0;  // that ended well
    int failed = 0;
    double playSeconds = 0;  // of each run
    // Entry m - 1 for minute m of play.
    std::vector<Spread> coinsEarned;
    std::vector<Spread> level;
    std::vector<Spread> openFloors;
    // Every floor up to the highest any run of the sweep opened, then every tenth level up to the highest
    // any run reached.
    std::vector<Milestone> milestones;
    Spread adsShownPerHour;
    Spread rewardedWatchedPerHour;
    Spread boostersUsedPerHour;
    Spread coinsEarnedAtEnd;
    Spread levelAtEnd;
    Spread openFloorsAtEnd;

    // One series per economy and mode, economies first, in the order given.
    static std::vector<SweepSeries> Of(const std::vector<SweepRun>& runs, const std::vector<std::string>& economies,
                                       const std::vector<std::string>& modes);
    // The highest floor any run opened and the highest tenth level any run reached.
    static int HighestFloor(const std::vector<SweepRun>& runs);
    static int HighestTenthLevel(const std::vector<SweepRun>& runs);
};
