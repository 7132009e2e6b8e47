#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

// Every number that sets the game's pace, with the game's own values as the defaults: what the
// upgrades, floors and levels cost and pay, how long boosters run, what the time away pays, how often
// carriers come and when interstitials are asked for. `cratewick economy` prints it as JSON, and a
// file of some of its keys, given with --economy, changes those alone.
//
// Each value is listed once in VisitFields, by its place in the file, with its meaning and its range;
// writing, reading and checking follow that list, so a new number is a field here and one line there.
struct Economy {
    // The trucks' upgrade, "DELIVERY": its price and the truck's countdown by level.
    struct Delivery {
        double firstPrice = 300;
        double firstStep = 300;
        double stepGrowth = 3;
        int stepEvery = 50;
        std::vector<double> stepFactors{50, 6};
        double firstCountdown = 5;
        double countdownStep = 0.004;
    } delivery;

    // The floors: what opening each costs, what its boxes pay, and its upgrade, "FLOOR" + index.
    struct Floors {
        std::vector<double> prices{45000,
                                   675000,
                                   10125000,
                                   151875000,
                                   5315625000,
                                   79734375000,
                                   1196015625000,
                                   615282812500000,
                                   8.152828125e16,
                                   9.2292421875e16,
                                   4.84386328125e17,
                                   7.265794921875e18,
                                   1.08986923828125e20,
                                   1.3078430859375e22,
                                   1.96176462890625e23,
                                   2.94264694335937e24,
                                   4.41397041503906e25,
                                   6.62095562255859e26,
                                   6.62095562255859e29};
        std::vector<double> productPrices{50,
                                          800,
                                          6000,
                                          40000,
                                          308000,
                                          4900000,
                                          80700000,
                                          385000000,
                                          4365000000,
                                          204750000000,
                                          1023750000000,
                                          10261250000000,
                                          1212873750000000,
                                          1.091586375e16,
                                          1.6373795625e18,
                                          1.14616569375e19,
                                          1.031549124375e20,
                                          1.1347040368125e21,
                                          1.02123363313125e22,
                                          5.10616816565625e23};
        double firstUpgradePrice = 50;
        double upgradePriceGrowth = 1.2;
        double upgradePriceGrowthLate = 1.12;
        double productPriceGrowth = 1.12;
        double productPriceGrowthLate = 1.08;
        int lateGrowthAfterLevel = 19;
        double firstBoxInterval = 1.5;
        double boxIntervalStep = 0.0005;
        // A new floor every six levels: in play the gate of each floor opens a little before its price is
        // saved up, so the opening lock is the first sign of the next floor.
        int levelsPerFloor = 6;
        int videoPriceDivider = 2;
    } floors;

    // The experience levels: the need of each and the bonus of reaching it.
    struct Levels {
        double firstNeed = 400;
        double needBase = 600;
        double needGrowth = 1.5;
        int needGrowthMiddleFrom = 30;
        double needGrowthMiddle = 1.75;
        int needGrowthLateFrom = 60;
        double needGrowthLate = 2.05;
        double firstBonus = 5000;
        double bonusGrowth = 1.4;
    } levels;

    // What the building earns while the game is closed.
    struct Offline {
        double divisor = 10;
        double capSeconds = 86400;
        int minimumAwaySeconds = 180;
    } offline;

    // One booster of the bar.
    struct Booster {
        double seconds = 60;
        double reloadSeconds = 0;
        double multiplier = 2;
    };
    struct Boosters {
        Booster production{60, 0, 2};
        Booster profit{60, 0, 3};
        Booster truck{60, 0, 2};
    } boosters;

    // The turbo bank: real-time hours of fast trucks.
    struct Turbo {
        int secondsPerUse = 14400;
        int ceilingSeconds = 86400;
        double multiplier = 2;
    } turbo;

    // The flying bonus carriers.
    struct Carriers {
        double droneAfterSeconds = 2;
        double wingedBoxEverySeconds = 180;
        double paySeconds = 10;
    } carriers;

    // When interstitials are asked for, and the direct network's pause between two of them.
    struct Ads {
        int levelUpFromLevel = 4;
        int floorPurchaseFromFloors = 3;
        int panelCloseFromUpgradeLevel = 11;
        int panelCloseFromFloors = 4;
        int panelCloseChancePercent = 10;
        double coolDownSeconds = 45;
    } ads;

    // The range a number must lie in; above, where the lowest value itself is not allowed.
    struct Range {
        double lowest = 0;
        double highest = std::numeric_limits<double>::max();
        bool above = false;
    };
    static constexpr Range anyAmount{0, std::numeric_limits<double>::max(), false};
    static constexpr Range positive{0, std::numeric_limits<double>::max(), true};

    // Calls about(place, text) for every object of the file but the whole and visit(place, field, text, range)
    // for every value, place being the JSON pointer of its key; a list's range holds for each of its entries.
    template <class About, class Visit>
    void VisitFields(About&& about, Visit&& visit);

    // What was wrong with a file: the place of the fault (a JSON pointer, "" for the whole text) and why.
    struct Fault {
        std::string place;
        std::string message;
    };

    // The file's text for this economy: every key with its value, and in each object an "about" object
    // of one-line descriptions.
    std::string ToJsonText() const;
    // The economy a JSON text gives: these defaults where it gives nothing. "about" objects are read and
    // ignored; an unknown key, a value of the wrong kind or out of its range is a fault, and so is a pace
    // that cannot run (an interval below 0 at the last level).
    static std::optional<Fault> FromJsonText(const std::string& text, Economy& out);

    // The economy the running game plays by: the one the scene was built with, published there; the
    // defaults where no scene was built (a component made alone in a test, the tables' command).
    static inline const Economy* EC = nullptr;
    static const Economy& Current();
};

template <class About, class Visit>
void Economy::VisitFields(About&& about, Visit&& visit) {
    about("/delivery", "The trucks' upgrade (DELIVERY): its price and the truck's countdown by level.");
    visit("/delivery/firstPrice", delivery.firstPrice, "Coins the trucks' first level costs.", anyAmount);
    visit("/delivery/firstStep", delivery.firstStep, "Coins each further level costs more, until the step grows.",
          anyAmount);
    visit("/delivery/stepGrowth", delivery.stepGrowth,
          "At every stepEvery-th level the step becomes stepGrowth ^ (level / stepEvery) times the step factors.",
          positive);
    visit("/delivery/stepEvery", delivery.stepEvery, "Levels between two growths of the step.", Range{1, 998});
    visit("/delivery/stepFactors", delivery.stepFactors,
          "The factors of a grown step, multiplied in turn in single precision (3 ^ n x 50 x 6).", positive);
    visit("/delivery/firstCountdown", delivery.firstCountdown, "Seconds of the truck's countdown at the first level.",
          positive);
    visit("/delivery/countdownStep", delivery.countdownStep, "Seconds the countdown is shorter by at each level.",
          anyAmount);

    about("/floors", "The floors: their prices, what their boxes pay and their upgrades (FLOOR0 ...).");
    visit("/floors/prices", floors.prices,
          "Coins to open floor 2, 3 ... 20; each is also the first price of that floor's upgrade.", positive);
    visit("/floors/productPrices", floors.productPrices,
          "What a box of floor 1, 2 ... 20 pays at the first level, before its product's percentage.", positive);
    visit("/floors/firstUpgradePrice", floors.firstUpgradePrice, "The first price of the first floor's upgrade.",
          positive);
    visit("/floors/upgradePriceGrowth", floors.upgradePriceGrowth,
          "Each upgrade level costs this many times the one before, up to lateGrowthAfterLevel ...", positive);
    visit("/floors/upgradePriceGrowthLate", floors.upgradePriceGrowthLate, "... and this many times after it.",
          positive);
    visit("/floors/productPriceGrowth", floors.productPriceGrowth,
          "A box pays this many times as much at each upgrade level, up to lateGrowthAfterLevel ...", positive);
    visit("/floors/productPriceGrowthLate", floors.productPriceGrowthLate, "... and this many times after it.",
          positive);
    visit("/floors/lateGrowthAfterLevel", floors.lateGrowthAfterLevel,
          "The upgrade level after which the late growths take over (levels run 0 to 998).", Range{0, 998});
    visit("/floors/firstBoxInterval", floors.firstBoxInterval, "Seconds between two boxes at the first level.",
          positive);
    visit("/floors/boxIntervalStep", floors.boxIntervalStep, "Seconds the interval is shorter by at each level.",
          anyAmount);
    visit("/floors/levelsPerFloor", floors.levelsPerFloor,
          "Experience levels between two floors' gates: floor n + 1 opens to level n x this.", Range{0, 1000});
    visit("/floors/videoPriceDivider", floors.videoPriceDivider,
          "A floor bought after a rewarded video costs its price divided by this.", Range{1, 1000000});

    about("/levels", "The experience levels: what each needs, and the bonus of reaching it.");
    visit("/levels/firstNeed", levels.firstNeed, "Experience to fill the bar at level 1.", positive);
    visit("/levels/needBase", levels.needBase,
          "Level L needs needBase x (L - 1) x the growths of the levels before it.", positive);
    visit("/levels/needGrowth", levels.needGrowth,
          "The need base grows this many times at each level step below needGrowthMiddleFrom.", positive);
    visit("/levels/needGrowthMiddleFrom", levels.needGrowthMiddleFrom,
          "The level step from which needGrowthMiddle is the growth.", Range{0, 1000});
    visit("/levels/needGrowthMiddle", levels.needGrowthMiddle, "The growth from needGrowthMiddleFrom on.", positive);
    visit("/levels/needGrowthLateFrom", levels.needGrowthLateFrom,
          "The level step from which needGrowthLate is the growth.", Range{0, 1000});
    visit("/levels/needGrowthLate", levels.needGrowthLate, "The growth from needGrowthLateFrom on.", positive);
    visit("/levels/firstBonus", levels.firstBonus, "Coins paid on reaching level 2 (twice that after a video).",
          anyAmount);
    visit("/levels/bonusGrowth", levels.bonusGrowth, "Each further level's bonus is this many times the one before.",
          positive);

    about("/offline", "What the building earns while the game is closed.");
    visit("/offline/divisor", offline.divisor,
          "The time away pays the last truck's rate x seconds away / this (twice that after a video).", positive);
    visit("/offline/capSeconds", offline.capSeconds, "Seconds away beyond which nothing more is paid.", positive);
    visit("/offline/minimumAwaySeconds", offline.minimumAwaySeconds, "Seconds away before the return offers anything.",
          Range{0, 86400 * 365});

    about("/boosters", "The booster bar's three boosters, each activated by a rewarded video.");
    const auto booster = [&](const std::string& place, Booster& field, const char* what, const char* multiplier) {
        about(place, what);
        visit(place + "/seconds", field.seconds, "Seconds of game time the effect lasts.", positive);
        visit(place + "/reloadSeconds", field.reloadSeconds,
              "Seconds the booster reloads before it is ready again (the game's reload at once).", anyAmount);
        visit(place + "/multiplier", field.multiplier, multiplier, positive);
    };
    booster("/boosters/production", boosters.production, "Production speed: the whole game runs faster.",
            "The game's time scale while it runs.");
    booster("/boosters/profit", boosters.profit, "Profit: trucks pay more.",
            "What a truck pays while it runs, times this.");
    booster("/boosters/truck", boosters.truck, "Truck speed: the truck comes and drives faster.",
            "The truck's countdown and driving speed while it runs, times this.");

    about("/turbo", "The turbo bank: hours of fast trucks in real time, added by a button.");
    visit("/turbo/secondsPerUse", turbo.secondsPerUse, "Seconds one use adds to the bank.", Range{1, 86400 * 365});
    visit("/turbo/ceilingSeconds", turbo.ceilingSeconds, "The most seconds the bank holds.", Range{1, 86400 * 365});
    visit("/turbo/multiplier", turbo.multiplier, "The truck's speed while the bank holds time, times this.", positive);

    about("/carriers", "The flying bonus carriers: the drone once a start, the winged box again and again.");
    visit("/carriers/droneAfterSeconds", carriers.droneAfterSeconds,
          "Seconds with no panel open before the drone comes.", anyAmount);
    visit("/carriers/wingedBoxEverySeconds", carriers.wingedBoxEverySeconds,
          "Seconds with no panel open between two winged boxes.", positive);
    visit("/carriers/paySeconds", carriers.paySeconds, "A carrier tapped pays this many seconds of the truck's rate.",
          anyAmount);

    about("/ads", "When interstitials are asked for, and the direct network's pause between two of them.");
    visit("/ads/levelUpFromLevel", ads.levelUpFromLevel, "A level-up to this level or above asks for one.",
          Range{0, 1000});
    visit("/ads/floorPurchaseFromFloors", ads.floorPurchaseFromFloors,
          "A floor bought with coins while at least this many floors are open asks for one.", Range{0, 20});
    visit("/ads/panelCloseFromUpgradeLevel", ads.panelCloseFromUpgradeLevel,
          "Closing the upgrade panel at this upgrade level or above (counted from 0) may ask for one ...",
          Range{0, 999});
    visit("/ads/panelCloseFromFloors", ads.panelCloseFromFloors, "... with at least this many floors open ...",
          Range{0, 20});
    visit("/ads/panelCloseChancePercent", ads.panelCloseChancePercent, "... at this chance in percent.", Range{0, 100});
    visit("/ads/coolDownSeconds", ads.coolDownSeconds,
          "Seconds of game time after a direct interstitial before the next one.", anyAmount);
}
