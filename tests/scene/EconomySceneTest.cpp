/*
 * Builds whole games from an Economy and checks that its numbers reach the running game: lock
 * captions, upgrade tables, countdowns, booster timers and the boosters' wording. Each test points
 * the fixture's economy at its own object, or at null for the defaults, and then starts a game.
 * The pointer is read while the session is built, so it has to be set before the start and a
 * change shows only in the next game.
 */
#include <gtest/gtest.h>

#include "boosters/BoosterBase.h"
#include "boosters/Timer.h"
#include "boosters/UITimeBehaviorBoost.h"
#include "engine/Text.h"
#include "floor/BoxWings.h"
#include "floor/CarArrivalTime.h"
#include "floor/DroneBox.h"
#include "format/NumberSystem.h"
#include "game/Economy.h"
#include "scene/GameFixture.h"

namespace {

class EconomySceneTest : public GameFixture {
protected:
    // The caption of floor i's level lock, and the video price on its cover.
    std::string LockCaption(int floor) {
        // The caption is reached by child position, so reordering the children of the empty floor
        // or of its lock breaks this lookup.
        return SaveManager::SM->emptyFloors[static_cast<std::size_t>(floor)]
            ->Child(3)
            ->Child(2)
            ->GetComponent<Text>()
            ->text;
    }
    template <class Component>
    Component& Only() {
        // Throwing turns a missing component into a failed test with a message, where
        // dereferencing null would bring down the whole test run.
        Component* found = GetScene().FindComponent<Component>();
        if (!found) {
            throw std::runtime_error("no such component in the scene");
        }
        return *found;
    }
    // The reference belongs to the current game's scene. Starting another game destroys that
    // scene, so fetch the timer again afterwards.
    Boosters::Timer& TimerOf(std::string_view booster) { return *Find(booster).GetComponent<Boosters::Timer>(); }
};

// The game that is built plays by the economy it is given, and the next game built without one by the defaults.
TEST_F(EconomySceneTest, TheGamePlaysByTheEconomyItIsBuiltWith) {
    Economy pace;
    pace.floors.levelsPerFloor = 3;
    pace.floors.videoPriceDivider = 4;
    pace.floors.prices[0] = 1000;
    pace.delivery.firstCountdown = 7;
    pace.levels.firstNeed = 250;
    pace.boosters.profit.seconds = 30;
    pace.boosters.truck.reloadSeconds = 5;
    pace.turbo.secondsPerUse = 3600;
    pace.carriers.wingedBoxEverySeconds = 90;
    economy = &pace;
    StartGameWithFirstFloor();
    // Compares addresses, not values: the current economy has to be the very object the running
    // GameManager holds.
    EXPECT_EQ(&Economy::Current(), &GameManager::GM->economy);
    // Floor 2 opens at 2 x 3 levels, hence 6; the same lock reads 12 under the defaults, which is
    // 6 levels a floor.
    EXPECT_EQ(LockCaption(2), "LEVEL 6");
    EXPECT_EQ(UpdateData::UD->costsFloors[0], 1000);
    EXPECT_EQ(UpdateData::UD->adsFloorDivider, 4);
    EXPECT_EQ(UpdateData::updates.At("DELIVERY").GetData(0, 0), 7);
    EXPECT_EQ(UpdateData::updates.At("FLOOR1").allCostUpdates[0], 1000) << "a floor's upgrade starts at its price";
    EXPECT_EQ(Lvl::LV->expUpLvl[0], 250);
    EXPECT_EQ(CarArrivalTime::Interval(), 7);
    EXPECT_NEAR(Only<CarArrivalTime>().countdown, 7, 0.05) << "the truck's first countdown, a frame or two in";
    // pace sets nothing for production, so this stays at the default 60 while profit, next to it,
    // changes to 30.
    EXPECT_EQ(TimerOf("BoosterProductionSpeed").effectDuration, 60);
    EXPECT_EQ(TimerOf("BoosterProfitValue").effectDuration, 30);
    EXPECT_EQ(TimerOf("BoosterTruckSpeed").reloadDuration, 5);
    EXPECT_EQ(TimerOf("BoosterTruckSpeed").timerDuration, 5) << "set-up starts the reload by the economy";
    EXPECT_EQ(Only<UITimeBehaviorBoost>().secondsPerBoost, 3600);
    EXPECT_EQ(Only<BoxWings>().interval, 90);
    EXPECT_EQ(Only<DroneBox>().interval, 2);

    // The second game follows in the same process, so these checks also show that nothing of pace
    // lingers in the static tables.
    economy = nullptr;
    StartGameWithFirstFloor();
    EXPECT_EQ(LockCaption(2), "LEVEL 12");
    EXPECT_EQ(UpdateData::UD->costsFloors[0], 45000);
    EXPECT_EQ(Only<BoxWings>().interval, 180);
}

// What a booster's badge and pop-up say follows its numbers; the design's own boosters read as they always did.
TEST_F(EconomySceneTest, TheBoostersSayWhatTheEconomyMakesThemDo) {
    // Finds the booster anew on each call and returns copies, so the same lambda serves both
    // games. The order is badge, description before use, message after use.
    const auto texts = [&](std::string_view name) {
        const auto& booster = *Find(name).GetComponent<Boosters::BoosterBase>();
        return std::vector<std::string>{Find(name).Child(1)->GetComponent<Text>()->text,
                                        booster.infoDescription, booster.usedDescription};
    };
    StartGameWithFirstFloor();
    EXPECT_EQ(texts("BoosterProductionSpeed"),
              (std::vector<std::string>{
                  "x2", "Production x2: the whole building works twice as fast for a minute of game time.",
                  "Double speed! The building, the trucks and this timer all run twice as fast."}));
    EXPECT_EQ(texts("BoosterProfitValue"),
              (std::vector<std::string>{
                  "x3", "Profit x3: for 60 seconds every truck pays three times the value of its load.",
                  "Profit x3! For 60 seconds every truck pays triple."}));
    EXPECT_EQ(texts("BoosterTruckSpeed"),
              (std::vector<std::string>{
                  "x2", "Truck speed x2: for 60 seconds trucks come twice as often and drive twice as fast.",
                  "Turbo trucks! For 60 seconds they come twice as often."}));

    Economy pace;
    // The values fill the members in declaration order: the first appears in the texts as the
    // seconds, the last as the multiple.
    pace.boosters.production = {30, 0, 3};
    pace.boosters.profit = {90, 0, 4};
    pace.boosters.truck = {45, 0, 2.5};
    economy = &pace;
    StartGameWithFirstFloor();
    EXPECT_EQ(texts("BoosterProductionSpeed"),
              (std::vector<std::string>{
                  "x3", "Production x3: the whole building works three times as fast for 30 seconds of game time.",
                  "Triple speed! The building, the trucks and this timer all run three times as fast."}));
    // Multiples of 2 and 3 are put in words, such as "triple"; 4 has none here and is written as a
    // digit.
    EXPECT_EQ(texts("BoosterProfitValue"),
              (std::vector<std::string>{
                  "x4", "Profit x4: for 90 seconds every truck pays 4 times the value of its load.",
                  "Profit x4! For 90 seconds every truck pays 4 times as much."}));
    // A fractional multiple keeps its decimals, x2.5, while a whole one shows none, x3.
    EXPECT_EQ(texts("BoosterTruckSpeed"),
              (std::vector<std::string>{
                  "x2.5", "Truck speed x2.5: for 45 seconds trucks come 2.5 times as often and drive 2.5 times as fast.",
                  "Turbo trucks! For 45 seconds they come 2.5 times as often."}));
    // pace ends with this test body, but the fixture lives on through tear-down, so its pointer is
    // cleared first.
    economy = nullptr;
}

}  // namespace
