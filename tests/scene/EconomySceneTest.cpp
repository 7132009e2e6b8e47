#include <gtest/gtest.h>

#include "boosters/Timer.h"
#include "boosters/UITimeBehaviorBoost.h"
#include "floor/BoxWings.h"
#include "floor/CarArrivalTime.h"
#include "floor/DroneBox.h"
#include "format/NumberSystem.h"
#include "game/Economy.h"
#include "platform/Text.h"
#include "scene/GameFixture.h"

namespace {

class EconomySceneTest : public GameFixture {
protected:
    // The caption of floor i's level lock, and the video price on its cover.
    std::string LockCaption(int floor) {
        return SaveManager::SM->emptyFloors[static_cast<std::size_t>(floor)]
            ->Child(3)
            ->Child(2)
            ->GetComponent<Text>()
            ->text;
    }
    template <class Component>
    Component& Only() {
        Component* found = GetScene().FindComponent<Component>();
        if (!found) {
            throw std::runtime_error("no such component in the scene");
        }
        return *found;
    }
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
    EXPECT_EQ(&Economy::Current(), &GameManager::GM->economy);
    EXPECT_EQ(LockCaption(2), "LEVEL 6");
    EXPECT_EQ(UpdateData::UD->costsFloors[0], 1000);
    EXPECT_EQ(UpdateData::UD->adsFloorDivider, 4);
    EXPECT_EQ(UpdateData::updates.At("DELIVERY").GetData(0, 0), 7);
    EXPECT_EQ(UpdateData::updates.At("FLOOR1").allCostUpdates[0], 1000) << "a floor's upgrade starts at its price";
    EXPECT_EQ(Lvl::LV->expUpLvl[0], 250);
    EXPECT_EQ(CarArrivalTime::Interval(), 7);
    EXPECT_NEAR(Only<CarArrivalTime>().countdown, 7, 0.05) << "the truck's first countdown, a frame or two in";
    EXPECT_EQ(TimerOf("BoosterProductionSpeed").effectDuration, 60);
    EXPECT_EQ(TimerOf("BoosterProfitValue").effectDuration, 30);
    EXPECT_EQ(TimerOf("BoosterTruckSpeed").reloadDuration, 5);
    EXPECT_EQ(TimerOf("BoosterTruckSpeed").timerDuration, 5) << "set-up starts the reload by the economy";
    EXPECT_EQ(Only<UITimeBehaviorBoost>().secondsPerBoost, 3600);
    EXPECT_EQ(Only<BoxWings>().interval, 90);
    EXPECT_EQ(Only<DroneBox>().interval, 2);

    economy = nullptr;
    StartGameWithFirstFloor();
    EXPECT_EQ(LockCaption(2), "LEVEL 12");
    EXPECT_EQ(UpdateData::UD->costsFloors[0], 45000);
    EXPECT_EQ(Only<BoxWings>().interval, 180);
}

}  // namespace
