/*
 * Feeds damaged stored data to the game's load and checks that each bad value is repaired or
 * skipped, logged, and leaves the game playable. Every case goes through Run: a new store, a valid
 * saved game, the case's damage to it, then a real start, some play and a spell away. Run holds
 * each case to the same rules, namely exactly the expected warnings, no errors, finite amounts and
 * an open floor 0, before the case's own check looks at what survived. The cases share no stored
 * state, since each begins with a new store and ends its session.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RawImage.h"
#include "game/GameManager.h"
#include "game/Lvl.h"
#include "game/UpdateData.h"
#include "persistence/SaveManager.h"
#include "persistence/SavedGameFixture.h"

namespace {

// Stored data the game never writes: each damaged entry is skipped with one line in the log, and the
// rest of the saved game loads.
class DamagedSaveTest : public SavedGameFixture {
protected:
    // The damage runs after the valid game is written and before the game starts; the check runs
    // last, while that game is still running, so it may read GameManager::GM and the machines.
    struct Case {
        const char* name;
        std::function<void()> damage;
        std::vector<std::string> lines;  // a fragment of each line the load logs
        std::function<void()> check;
    };

    // The baseline the cases damage: 100 coins, an empty store (count 0, value 0), one open floor,
    // DELIVERY at level 2, and floor 0 designed with product 5, worker 1 and wall 2. No part of
    // the design is entry 0, so a fallback to entry 0 shows.
    void WriteValidGame() { WriteSavedGame(Record("100=0=0=1", {{"DELIVERY", 2}}), "5,", "1,", "2,"); }
    // Replaces the first occurrence, and "from" must occur in the text: find gives npos otherwise,
    // and replace then throws std::out_of_range. A pattern that no longer matches the record thus
    // fails the test instead of passing with undamaged data.
    static std::string Replaced(std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    }
    void Run(const Case& c) {
        SCOPED_TRACE(c.name);
        preferences = MemoryPreferenceStore();
        WriteValidGame();
        c.damage();
        LogCapture lines;
        StartGame();
        RunFrames(1);
        FinishChooser();  // when no floor could be restored, the player designs floor 0 anew
        // Play on: trucks pay what was restored, and the player leaves and comes back.
        RunSeconds(10);
        // Coming back after 4000 on the clock makes the game work out offline earnings, so a bad
        // rate that slipped through the load would show in the amounts checked below.
        GetScene().NotifyPause(true);
        clock.Advance(4000);
        GetScene().NotifyPause(false);

        for (const std::string& line : c.lines) {
            EXPECT_TRUE(lines.ContainsFragment(line)) << line;
        }
        // Together with the loop above this leaves no room for a surprise: a case listing four
        // fragments needs exactly four warnings, so an extra or repeated warning fails too.
        EXPECT_EQ(lines.Count(LogLevel::Warning), static_cast<int>(c.lines.size()));
        EXPECT_EQ(lines.Count(LogLevel::Error), 0);
        const GameManager& gm = *GameManager::GM;
        EXPECT_TRUE(std::isfinite(gm.coins));
        EXPECT_TRUE(std::isfinite(gm.offlineEarningsOneSecond));
        EXPECT_TRUE(std::isfinite(OfflineOffer().adsCoins));
        EXPECT_TRUE(std::isfinite(Lvl::LV->currentExp));
        EXPECT_GE(gm.openFloors, 1);
        EXPECT_TRUE(FloorOpen(0)) << "the player always has a floor to play";
        c.check();
        // Ends the game after the check has read it and before the next case replaces the
        // preferences it runs on.
        session.reset();
    }
};

// Levels, counts and amounts that are too high come down to the highest value allowed, which keeps
// the progress: upgrade level 999 reads as 998, 25 floors as 20, a store count of 1E+300 as 10000.
// A product or worker index beyond its catalogue shows entry 0 instead. A rate of -50 goes up to
// 0, and a stored Lvl of 0 to 1.
TEST_F(DamagedSaveTest, EachDamagedEntryIsSkippedWithOneLineAndTheRestLoads) {
    const std::string valid = Record("100=0=0=1", {{"DELIVERY", 2}});
    const auto setSave = [this](const std::string& record) { preferences.SetString("Save", record); };
    // At least 100, not exactly: trucks pay during the ten seconds played and add to the stored
    // 100.
    const auto coinsKept = [] { EXPECT_GE(GameManager::GM->coins, 100); };
    const Case cases[] = {
        {"an upgrade the table does not hold",
         [&] { setSave(valid + "ELEVATOR=5,"); },
         {"the upgrade \"ELEVATOR\" is not one of the building's"},
         [&] {
             coinsKept();
             EXPECT_EQ(UpdateData::updates.At("DELIVERY").currentUpdate, 2);
         }},
        {"an upgrade level that is not a number",
         [&] { setSave(Replaced(valid, "FLOOR0=0,", "FLOOR0=abc,")); },
         {"the level \"abc\" of the upgrade \"FLOOR0\""},
         [] { EXPECT_EQ(UpdateData::updates.At("FLOOR0").currentUpdate, 0); }},
        {"upgrade levels outside the table",
         [&] {
             // 999 is one past the last level. 5000000000 also exceeds a 32-bit int, whose maximum
             // is 2147483647, and must still read as 998 instead of wrapping round. -1 is dropped,
             // not clamped.
             setSave(Replaced(Replaced(Replaced(valid, "FLOOR0=0,", "FLOOR0=999,"), "FLOOR1=0,", "FLOOR1=5000000000,"),
                              "DELIVERY=2,", "DELIVERY=-1,"));
         },
         {"the level \"999\" of the upgrade \"FLOOR0\" is beyond the last level, 998; it reads as 998",
          "the level \"5000000000\" of the upgrade \"FLOOR1\" is beyond the last level, 998; it reads as 998",
          "the level \"-1\" of the upgrade \"DELIVERY\" is not a level from 0 to 998; it is skipped"},
         [&] {
             EXPECT_EQ(UpdateData::updates.At("FLOOR0").currentUpdate, 998) << "the progress is kept";
             EXPECT_EQ(UpdateData::updates.At("FLOOR1").currentUpdate, 998);
             EXPECT_EQ(UpdateData::updates.At("DELIVERY").currentUpdate, 0);
             EXPECT_NE(preferences.GetString("Save").find(",FLOOR0=998,FLOOR1=998,"), std::string::npos)
                 << "and saved back: " << preferences.GetString("Save");
         }},
        {"a product index beyond the catalogue",
         [&] { preferences.SetString("Products", "99,"); },
         {"the product entry \"99\" of floor 0 is not in the catalogue of 40; it shows product 0"},
         [&] { EXPECT_EQ(Machine(0).spriteBox->name, "0"); }},
        {"a product index that is not a number",
         [&] { preferences.SetString("Products", "x,"); },
         {"the product entry \"x\" of floor 0 is not a number"},
         [&] { EXPECT_EQ(Machine(0).spriteBox->name, "0"); }},
        {"a worker index beyond the catalogue",
         [&] { preferences.SetString("Workers", "6,"); },
         {"the worker entry \"6\" of floor 0 is not in the catalogue of 6"},
         [&] { EXPECT_EQ(Machine(0).worker->texture->name, "Worker0"); }},
        {"a wall list shorter than the worker list",
         [&] {
             // Floor 1 has a product and a worker but no wall. It must open with wall 0 and keep
             // worker 2; one missing entry does not cost the player the floor.
             setSave(Record("100=0=0=2"));
             preferences.SetString("Products", "1,2,");
             preferences.SetString("Workers", "1,2,");
             preferences.SetString("Walls", "3,");
         },
         {"floor 1 has no wall entry; it shows wall 0"},
         [&] {
             EXPECT_TRUE(FloorOpen(1));
             EXPECT_EQ(Machine(0).wall->sprite->name, "Wall3");
             EXPECT_EQ(Machine(1).wall->sprite->name, "Wall0");
             EXPECT_EQ(Machine(1).worker->texture->name, "Worker2");
         }},
        {"a record cut short",
         [&] { setSave("100=0=0=1,DELIVERY=4,FLOOR0=7"); },
         {"the record does not end with \",\""},
         [&] {
             coinsKept();
             EXPECT_EQ(UpdateData::updates.At("FLOOR0").currentUpdate, 7);
         }},
        {"a record cut within a key",
         [&] { setSave("100=0=0=1,DELIVERY=4,FLOO"); },
         {"the record does not end with \",\""},
         [] { EXPECT_EQ(UpdateData::updates.At("DELIVERY").currentUpdate, 4); }},
        {"a garbled record",
         [&] { setSave("hello"); },
         {"the coin total \"hello\" is not a number", "the store count \"\" is not a number",
          "the open floor count \"\" is not a count of open floors; it reads as 1, the floors the design lists hold",
          "the record does not end with \",\""},
         [&] {
             // "hello" has no "=", so it is all taken as the coin total and the other fields are
             // empty. The floor count then comes from the design lists: one entry each, hence one
             // floor, with its design untouched.
             EXPECT_EQ(Machine(0).spriteBox->name, "5") << "the floor keeps its design";
             EXPECT_EQ(Machine(0).worker->texture->name, "Worker1");
             EXPECT_EQ(Machine(0).wall->sprite->name, "Wall2");
             EXPECT_EQ(preferences.GetString("Products"), "5,");
             EXPECT_EQ(preferences.GetString("Workers"), "1,");
             EXPECT_EQ(preferences.GetString("Walls"), "2,");
         }},
        {"a garbled record and no design lists",
         [&] {
             setSave("hello");
             preferences.SetString("Products", "");
         },
         {"the coin total \"hello\" is not a number", "the store count \"\" is not a number",
          "the open floor count \"\" is not a count of open floors; floor 0 starts anew",
          "the record does not end with \",\""},
         [&] {
             EXPECT_EQ(GameManager::GM->openFloors, 1);
             const std::string products = preferences.GetString("Products");
             EXPECT_EQ(std::count(products.begin(), products.end(), ','), 1)
                 << "the design of floor 0 starts the lists";
         }},
        {"a negative open floor count",
         [&] {
             setSave(Record("100=0=0=-3", {{"FLOOR1", 4}}));
             preferences.SetString("Products", "5,7,");
             preferences.SetString("Workers", "1,3,");
             preferences.SetString("Walls", "2,6,");
         },
         {"the open floor count \"-3\" is not a count of open floors; it reads as 2, the floors the design lists hold"},
         [&] {
             coinsKept();
             EXPECT_EQ(GameManager::GM->openFloors, 2);
             EXPECT_TRUE(FloorOpen(1));
             EXPECT_EQ(Machine(1).spriteBox->name, "7");
             EXPECT_EQ(Machine(1).wall->sprite->name, "Wall6");
             EXPECT_EQ(UpdateData::updates.At("FLOOR1").currentUpdate, 4);
             EXPECT_EQ(preferences.GetString("Walls"), "2,6,");
         }},
        {"more open floors than the building has",
         [&] {
             setSave(Record("100=0=0=25"));
             std::string products;
             for (int floor = 0; floor < floorCount; ++floor) {
                 products += std::to_string(floor) + ",";
             }
             preferences.SetString("Products", products);
             // With no worker entries the twenty floors still open, and only the floor count is
             // logged: an empty worker list brings no warning per floor.
             preferences.SetString("Workers", "");
         },
         {"the open floor count \"25\" is more than the building's 20 floors; it reads as 20"},
         [&] {
             EXPECT_EQ(GameManager::GM->openFloors, 20);
             EXPECT_TRUE(FloorOpen(19));
         }},
        {"an open floor but no product list",
         [&] { preferences.SetString("Products", ""); },
         {"break getsavedProducts.Length = 0 i = 0", "no floor could be opened; floor 0 starts anew"},
         coinsKept},
        {"every floor open but no product list",
         [&] {
             // Restoring stops at floor 0, the first without a product, so there is one such line
             // and not twenty. The stored count of 20 must then fall to the 1 floor designed anew,
             // or the game would count floors that have no design.
             setSave(Record("100=0=0=20"));
             preferences.SetString("Products", "");
         },
         {"break getsavedProducts.Length = 0 i = 0", "no floor could be opened; floor 0 starts anew"},
         [&] {
             coinsKept();
             EXPECT_EQ(GameManager::GM->openFloors, 1) << "the floor designed anew is the only one open";
         }},
        {"levels outside 1 to 1000",
         [&] { preferences.SetInt("Lvl", 0); },
         {"the level 0 is not a level from 1 to 1000; it reads as 1"},
         [] { EXPECT_EQ(Lvl::LV->currentLvl, 1); }},
        {"a level beyond the last",
         [&] { preferences.SetInt("Lvl", 1001); },
         {"the level 1001 is beyond the last level, 1000; it reads as 1000"},
         [] { EXPECT_EQ(Lvl::LV->currentLvl, 1000); }},
        {"a level stored as text",
         [&] { preferences.SetString("Lvl", "7"); },
         {"the level 0 is not a level"},
         [] { EXPECT_EQ(Lvl::LV->currentLvl, 1); }},
        {"not-a-number and infinite texts",
         [&] {
             // Many number parsers, strtod among them, accept these words and return NaN or
             // infinity; here they must count as unreadable. The empty check leaves the proof to
             // the finite tests in Run.
             setSave(Replaced(valid, "100=", "NaN="));
             preferences.SetString("Exp", "Infinity");
             preferences.SetString("OfflineEarningsOneSecond", "-Infinity");
         },
         {"the coin total \"NaN\" is not a number", "the experience \"Infinity\" is not a number",
          "the rate \"-Infinity\" is not a number"},
         [] {}},
        {"a negative rate",
         [&] { preferences.SetString("OfflineEarningsOneSecond", "-50"); },
         {"the rate \"-50\" is below 0; it reads as 0"},
         [&] { EXPECT_GE(OfflineOffer().freeCoins, 0); }},
        {"coins beyond any the game makes",
         [&] { setSave(Replaced(valid, "100=", "1.79769313486232E+308=")); },
         {"the coin total \"1.79769313486232E+308\" is beyond any amount the game makes; it reads as 1E+300"},
         [] { EXPECT_GE(GameManager::GM->coins, 1e300); }},
        {"an enormous store count",
         [&] { setSave(Replaced(valid, "100=0=0=", "100=1E+300=600=")); },
         {"the store count \"1E+300\" is more than the store ever holds; it reads as 10000"},
         [] { EXPECT_GT(GameManager::GM->coins, 100 + 599) << "the store's value was kept and paid"; }},
        {"a store worth far more than the level needs",
         [&] { setSave(Replaced(valid, "100=0=0=", "100=3=1E+300=")); },
         {"the store value \"1E+300\" is far beyond what level 1 needs; it reads as 4E+32"},
         [] { EXPECT_TRUE(std::isfinite(Lvl::LV->barExp->FillAmount())); }},
        {"experience far beyond what the level needs",
         [&] { preferences.SetString("Exp", "1E+300"); },
         {"the experience \"1E+300\" is far beyond what level 1 needs; it reads as 4E+32"},
         [] { EXPECT_TRUE(Lvl::LV->lvlUp->Interactable()); }},
        {"a quit time that is not a moment",
         [&] {
             // Counted from the year 1, the time away is some two thousand years. The rate of 50
             // makes that time earn something, since at rate 0 its length would not matter; Run
             // then checks that the offer is finite.
             preferences.SetString("QuitTime", "abc");
             preferences.SetString("OfflineEarningsOneSecond", "50");
         },
         {"the quit time \"abc\" is not a moment; the time away counts from 0001-01-01"},
         [] {}},
    };
    for (const Case& c : cases) {
        Run(c);
    }
}

}  // namespace
