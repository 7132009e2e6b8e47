/*
 * Checks the JSON form of the economy both ways: what ToJsonText prints, FromJsonText must read
 * back without losing a digit, and the printed text must describe its own keys. A load begins from
 * the defaults and not from the object passed in, and it returns either nothing or a fault with a
 * place and a message. A refused file must leave the passed object untouched.
 */
#include "game/Economy.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

TEST(EconomyTest, PrintLoadPrintGivesTheSameBytes) {
    const std::string defaults = Economy().ToJsonText();
    Economy loaded;
    // Set to something other than the default, so that equal texts below prove the load wrote this
    // field.
    loaded.floors.upgradePriceGrowthLate = 7;  // to be put back by the file
    ASSERT_EQ(Economy::FromJsonText(defaults, loaded), std::nullopt);
    EXPECT_EQ(loaded.ToJsonText(), defaults);

    // A changed economy keeps every digit through its file too.
    Economy changed;
    changed.floors.upgradePriceGrowthLate = 1.1;
    changed.floors.prices[3] = 151875000.12345678;
    changed.delivery.countdownStep = 0.0041;
    changed.ads.panelCloseChancePercent = 25;
    changed.boosters.profit.multiplier = 2.5;
    Economy again;
    ASSERT_EQ(Economy::FromJsonText(changed.ToJsonText(), again), std::nullopt);
    EXPECT_EQ(again.ToJsonText(), changed.ToJsonText());
    // Comparing the two texts alone would miss a digit dropped in the same way by both prints; the
    // number itself must come back as the same double.
    EXPECT_EQ(again.floors.prices[3], 151875000.12345678);
}

TEST(EconomyTest, EveryKeyIsPrintedWithItsDescriptionBesideIt) {
    // The ordered kind of JSON object keeps keys as they were printed. The plain kind sorts them,
    // and the check that "about" comes first would then say nothing about the text.
    const auto json = nlohmann::ordered_json::parse(Economy().ToJsonText());
    int values = 0;
    // A lambda cannot name itself, so it is handed itself as the first argument to recurse. The
    // return type is spelled out as void, as the ASSERT macros need; a failed one leaves only the
    // current object, not the whole walk.
    const auto walk = [&](const auto& self, const nlohmann::ordered_json& object) -> void {
        ASSERT_TRUE(object.contains("about"));
        EXPECT_EQ(object.begin().key(), "about") << "the descriptions come first";
        for (const auto& [key, value] : object.items()) {
            if (key == "about") {
                continue;
            }
            ASSERT_TRUE(object["about"].contains(key)) << key;
            EXPECT_FALSE(object["about"][key].template get<std::string>().empty()) << key;
            if (value.is_object()) {
                self(self, value);
            } else {
                ++values;
            }
        }
        // Every key was found in "about" by the loop, so equal counts (less one for "about"
        // itself) make the two sets of keys the same.
        EXPECT_EQ(object["about"].size(), object.size() - 1) << "no description of a key that is not there";
    };
    walk(walk, json);
    // 52 in all. A list counts as one value, the 19 floor prices included, and a new key in the
    // economy changes this sum.
    EXPECT_EQ(values, 7 + 12 + 9 + 3 + 9 + 3 + 3 + 6);
    EXPECT_EQ(json["floors"]["upgradePriceGrowthLate"], 1.12);
    EXPECT_EQ(json["floors"]["prices"].size(), 19u);
    EXPECT_EQ(json["boosters"]["profit"]["multiplier"], 3.0);
}

TEST(EconomyTest, AFileMayGiveSomeKeysAndItsAboutsAreReadAndIgnored) {
    Economy economy;
    ASSERT_EQ(Economy::FromJsonText(R"({"about": "mine", "floors": {"about": {"x": 1},
                                         "upgradePriceGrowthLate": 1.10}, "ads": {"coolDownSeconds": 30}})",
                                    economy),
              std::nullopt);
    Economy expected;
    expected.floors.upgradePriceGrowthLate = 1.1;
    expected.ads.coolDownSeconds = 30;
    EXPECT_EQ(economy.ToJsonText(), expected.ToJsonText());
    // The object still holds 1.1 and 30 from the load above; both must go back to the defaults.
    EXPECT_EQ(Economy::FromJsonText("{}", economy), std::nullopt);
    EXPECT_EQ(economy.ToJsonText(), Economy().ToJsonText()) << "an empty file is the defaults";
}

TEST(EconomyTest, BadFilesAreRefusedWithTheirPlaceAndChangeNothing) {
    struct Case {
        const char* text;
        const char* place;
        const char* message;
    };
    // Places are JSON pointers: a slash inside a key is written ~1, list entries count from 0 (so
    // -14 is entry 13), and a fault of the whole text has an empty place. A step of 0.002 is
    // refused because 998 steps take 1.996 off a first interval of 1.5.
    const Case cases[] = {
        {R"({"floors": {"upgradePriceGrowthLat": 1.1}})", "/floors/upgradePriceGrowthLat", "is no key of the economy"},
        {R"({"flors": {}})", "/flors", "is no key of the economy"},
        {R"({"floors": {"upgradePriceGrowthLate": "1.1"}})", "/floors/upgradePriceGrowthLate",
         "must be a number above 0"},
        {R"({"floors": {"upgradePriceGrowthLate": 0}})", "/floors/upgradePriceGrowthLate", "must be a number above 0"},
        {R"({"floors": {"levelsPerFloor": 1.5}})", "/floors/levelsPerFloor", "must be a whole number from 0 to 1000"},
        {R"({"floors": {"prices": [45000]}})", "/floors/prices", "must be a list of 19 numbers"},
        {R"({"floors": {"prices": [1,2,3,4,5,6,7,8,9,10,11,12,13,-14,15,16,17,18,19]}})", "/floors/prices/13",
         "must be a number above 0"},
        {R"({"ads": {"panelCloseChancePercent": 101}})", "/ads/panelCloseChancePercent",
         "must be a whole number from 0 to 100"},
        {R"({"boosters": {"profit": {"seconds": -1}}})", "/boosters/profit/seconds", "must be a number above 0"},
        {R"({"boosters": {"profit": 3}})", "/boosters/profit", "must be an object of keys"},
        {R"({"delivery": {"firstPrice": null}})", "/delivery/firstPrice", "must be a number of 0 or more"},
        {R"({"floors": {"boxIntervalStep": 0.002}})", "/floors/boxIntervalStep",
         "leaves no interval at the last level"},
        {R"({"levels": {"needGrowthLateFrom": 20}})", "/levels/needGrowthLateFrom", "must not come before"},
        {R"({"a/b": 1})", "/a~1b", "is no key of the economy"},
        {"[1, 2]", "", "must be an object of keys"},
        {R"({"floors": )", "", "is not JSON the game can read: it breaks off at byte 11"},
        {R"({"floors": {"firstBoxInterval": 1e400}})", "",
         "the number at /floors/firstBoxInterval (byte 37) is beyond what the game can hold"},
    };
    for (const Case& c : cases) {
        Economy economy;
        // No text below gives this key, so the 12 is lost only if a refused load writes to the
        // object.
        economy.ads.coolDownSeconds = 12;
        const auto fault = Economy::FromJsonText(c.text, economy);
        ASSERT_TRUE(fault) << c.text;
        EXPECT_EQ(fault->place, c.place) << c.text;
        EXPECT_NE(fault->message.find(c.message), std::string::npos) << c.text << ": " << fault->message;
        EXPECT_EQ(economy.ads.coolDownSeconds, 12) << "a refused file leaves the economy as it was";
    }
}

}  // namespace
