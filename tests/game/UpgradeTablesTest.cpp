/*
 * Checks the price and effect tables behind every upgrade, built straight from a default Economy
 * without starting a game. Prices and profits grow by one factor for the first 19 levels and by a
 * smaller one after that; the delivery price grows by a step that triples every 50 levels. Most
 * comparisons are exact to the last bit, so a change in rounding or in the order of multiplication
 * fails them. The records are static, so each test clears them before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/WholePower.h"
#include "game/Economy.h"
#include "game/UpdateData.h"
#include "scene/GameScene.h"

namespace {

class UpgradeTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        UpdateData::updates.Clear();
        UpdateData::BuildTables(Economy(), GameLayout::floorCount, nullptr, {});
    }
    // The records are shared by the whole process; left in place they would reach the next test.
    void TearDown() override { UpdateData::updates.Clear(); }

    static const UpdateData::Update& Record(const std::string& key) { return UpdateData::updates.At(key); }
    static double Price(const std::string& key, int level) { return Record(key).allCostUpdates.at(level); }
    // For a floor, row 0 is the interval shared by the floors and row 1 its own profit. Both
    // lookups are bounds-checked and throw on a bad row or level.
    static double Effect(const std::string& key, int row, int level) { return Record(key).data.at(row)->at(level); }
};

TEST_F(UpgradeTablesTest, KeysComeInTheOrderTheSavedGameListsThem) {
    std::vector<std::string> keys;
    for (const auto& [key, record] : UpdateData::updates) {
        keys.push_back(key);
        EXPECT_EQ(record->currentUpdate, 0);
        // 998 is the last valid index of the 999 entries, not their number.
        EXPECT_EQ(record->maxUpdate, 998);
        EXPECT_EQ(record->allCostUpdates.size(), 999u);
    }
    ASSERT_EQ(keys.size(), 21u);
    EXPECT_EQ(keys.front(), "DELIVERY");
    for (int i = 0; i < 20; ++i) {
        // Floors come in number order, with FLOOR2 before FLOOR10; sorting the keys as text would
        // swap them.
        EXPECT_EQ(keys[static_cast<std::size_t>(i + 1)], "FLOOR" + std::to_string(i));
    }
}

struct ReferenceValue {
    const char* key;
    int row;  // -1: the price
    int level;
    double expected;
};

TEST_F(UpgradeTablesTest, MatchesTheReferenceValuesExactly) {
    // The delivery price adds 300 a level up to 15000 at level 49, then 900 a level (15900, and
    // 60000 at level 99), then 2700. FLOOR0 multiplies by 1.2 up to level 19 and by 1.12 from
    // level 20: 1597.4 · 1.12 = 1789.088. Values such as 4.800000190734863 are 5 - 50 · 0.004 held
    // in single precision.
    const ReferenceValue values[] = {
        {"DELIVERY", -1, 0, 300},
        {"DELIVERY", -1, 1, 600},
        {"DELIVERY", -1, 2, 900},
        {"DELIVERY", -1, 49, 15000},
        {"DELIVERY", -1, 50, 15900},
        {"DELIVERY", -1, 99, 60000},
        {"DELIVERY", -1, 100, 62700},
        {"DELIVERY", -1, 998, 25802205235104},
        {"DELIVERY", 0, 0, 5},
        {"DELIVERY", 0, 50, 4.800000190734863},
        {"DELIVERY", 0, 998, 1.0079998970031738},
        {"FLOOR0", -1, 0, 50},
        {"FLOOR0", -1, 1, 60},
        {"FLOOR0", -1, 2, 72},
        {"FLOOR0", -1, 19, 1597.3999968531136},
        {"FLOOR0", -1, 20, 1789.0879964754874},
        {"FLOOR0", 1, 0, 50},
        {"FLOOR0", 1, 1, 56.00000000000001},
        {"FLOOR0", 1, 2, 62.720000000000006},
        {"FLOOR0", 0, 0, 1.5},
        {"FLOOR7", 0, 998, 1.000999927520752},
        {"FLOOR1", -1, 0, 45000},
        {"FLOOR19", -1, 0, 6.62095562255859e29},
        {"FLOOR19", 1, 0, 5.10616816565625e23},
    };
    for (const ReferenceValue& value : values) {
        const double actual = value.row < 0 ? Price(value.key, value.level) : Effect(value.key, value.row, value.level);
        EXPECT_EQ(actual, value.expected) << value.key << " row " << value.row << " level " << value.level;
    }
}

// High levels whose powers some C libraries round one unit off in the last digit: the tables must hold
// the nearest double of each power, so a table is the same wherever the game runs.
TEST_F(UpgradeTablesTest, HighLevelsHoldTheNearestPowers) {
    // Levels are written as 19 early steps plus the late ones, so the exponents can be read off.
    const ReferenceValue values[] = {
        {"FLOOR0", -1, 19 + 342, 1.0863691703666088e+20},  // 50 · 1.2^19 · 1.12^342
        {"FLOOR0", -1, 19 + 368, 2.068454736949818e+21},
        {"FLOOR0", 1, 19 + 289, 1965974003653.1968},  // 50 · 1.12^19 · 1.08^289
        {"FLOOR0", 1, 19 + 868, 4.425192806518509e+31},
    };
    for (const ReferenceValue& value : values) {
        const double actual = value.row < 0 ? Price(value.key, value.level) : Effect(value.key, value.row, value.level);
        EXPECT_EQ(actual, value.expected) << value.key << " row " << value.row << " level " << value.level;
    }
}

// The tables take their powers from one series per base; every entry of every floor must still be the
// product of the base and the nearest powers, each power worked out on its own.
TEST_F(UpgradeTablesTest, EveryFloorLevelIsItsBaseTimesTheNearestPowers) {
    for (int i = 0; i < GameLayout::floorCount; ++i) {
        const std::string key = "FLOOR" + std::to_string(i);
        // The price list starts at floor 1; floor 0 is not in it and has its own base of 50.
        const double baseCost = i == 0 ? 50.0 : Economy().floors.prices.at(static_cast<std::size_t>(i - 1));
        const double baseProfit = Economy().floors.productPrices.at(static_cast<std::size_t>(i));
        for (int k = 0; k < UpdateData::levelCount; ++k) {
            // Level 10 takes 10 early steps and no late one; level 25 takes 19 early and 6 late.
            const auto early = static_cast<unsigned>(std::min(k, 19));
            const auto late = static_cast<unsigned>(std::max(0, k - 19));
            // ASSERT stops at the first wrong entry, where EXPECT could print a failure for each
            // of the thousands checked. The factors are multiplied in this order because another
            // order may round differently.
            ASSERT_EQ(Price(key, k), baseCost * WholePower(1.2, early) * WholePower(1.12, late)) << key << " level " << k;
            ASSERT_EQ(Effect(key, 1, k), baseProfit * WholePower(1.12, early) * WholePower(1.08, late))
                << key << " level " << k;
        }
    }
}

TEST_F(UpgradeTablesTest, DeliveryStepTriplesEveryFiftyLevelsInSinglePrecision) {
    // At level 600 the step has tripled 12 times: 300 · 3^12 = 159432300. Single-precision numbers
    // of that size lie 16 apart, and the nearest is 159432304.
    EXPECT_EQ(Price("DELIVERY", 50) - Price("DELIVERY", 49), 900);
    EXPECT_EQ(Price("DELIVERY", 100) - Price("DELIVERY", 99), 2700);
    // From the twelfth tripling on the single-precision step leaves the exact 300 · 3^n.
    EXPECT_EQ(Price("DELIVERY", 600) - Price("DELIVERY", 599), 159432304);
}

TEST_F(UpgradeTablesTest, FloorsShareOneSpeedTableButOwnTheirPrices) {
    // The rows are held by pointer, so this compares identity: one table, not two with equal
    // contents.
    EXPECT_EQ(Record("FLOOR0").data[0], Record("FLOOR19").data[0]);
    EXPECT_NE(Record("FLOOR0").data[1], Record("FLOOR1").data[1]);
}

TEST_F(UpgradeTablesTest, GetDataReadsAtTheLevelPlusOffsetAndRefusesLevelsPastTheTable) {
    UpdateData::Update& floor = UpdateData::updates.At("FLOOR0");
    floor.currentUpdate = 1;
    EXPECT_EQ(floor.GetData(1, 0), 56.00000000000001);
    EXPECT_EQ(floor.GetData(1, 1), 62.720000000000006);
    floor.currentUpdate = 998;
    // Level 998 plus an offset of 1 asks for index 999, one past the end.
    EXPECT_THROW(floor.GetData(1, 1), std::out_of_range);
    EXPECT_THROW(UpdateData::updates.At("FLOOR20"), std::out_of_range);
}

}  // namespace
