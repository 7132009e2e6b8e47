/*
 * Runs the delivery cycle in game frames: a countdown ends, the truck drives to the bay, takes the
 * whole store, pays for it and drives back, and the countdown starts again. The tests put box
 * values straight into the GameManager and use its truck statistic to notice a loading. They then
 * check coins, experience, the offline earning rate, the countdown and the income popup. Much
 * depends on when a value is set within the cycle, because a loading takes what is in the store at
 * that moment.
 */
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/Text.h"
#include "floor/BoxMoveToCar.h"
#include "floor/CarArrivalTime.h"
#include "floor/CarBehavior.h"
#include "floor/WorkerMachineryBehavior.h"
#include "game/GameManager.h"
#include "game/Lvl.h"
#include "game/UpdateData.h"
#include "persistence/SaveManager.h"
#include "scene/GameFixture.h"

namespace {

class TruckTest : public GameFixture {
protected:
    void SetUp() override {
        StartGameWithFirstFloor();
        // Only the test's own boxes reach the store: floor 0 makes none.
        RunFrames(1);
        // The machine's worker is switched off so that the sums below are exact: a single extra
        // box would change both the coins and the rate.
        SaveManager::SM->workersMachinery[0]->GetComponent<WorkerMachineryBehavior>()->SetEnabled(false);
    }
    static GameManager& Gm() { return *GameManager::GM; }
    CarArrivalTime& Countdown() { return *Find("Countdown").GetComponent<CarArrivalTime>(); }
    // Replaces the store rather than adding to it. The list of values and the box count are
    // separate fields and must be set together to agree.
    void FillStore(std::vector<double> values) {
        Gm().storageBoxesProfits = values;
        Gm().amountBoxesStore = static_cast<double>(values.size());
    }
    // Runs until the next truck has loaded; returns the frames that took.
    std::int64_t RunUntilTruckLoads() {
        const std::int64_t before = Gm().statistics.trucks;
        const std::int64_t start = GetScene().Time().frameCount;
        // Waits for the statistic to change, not for a given value, so it can be called repeatedly
        // in one test. If no truck comes within the limit, the failure is recorded and the test
        // continues.
        EXPECT_TRUE(RunUntil([&] { return Gm().statistics.trucks != before; }, 30)) << "no truck came";
        return GetScene().Time().frameCount - start;
    }
    // Null when no popup is in the scene, which the last test uses to see that it was destroyed.
    SceneObject* Popup() { return GetScene().FindObject("IncomePopup"); }
};

TEST_F(TruckTest, TakesTheWholeStoreAndPaysItsValueInCoinsAndExperience) {
    FillStore({10, 20, 30});
    RunUntilTruckLoads();
    EXPECT_EQ(Gm().coins, 60);
    EXPECT_EQ(Lvl::LV->currentExp, 60);
    EXPECT_TRUE(Gm().storageBoxesProfits.empty());
    EXPECT_EQ(Gm().amountBoxesStore, 0);
    // 10 + 20 + 30 = 60, and 60 / 5 gives a rate of 12 per second.
    EXPECT_EQ(Gm().offlineEarningsOneSecond, 60.0 / 5) << "the raw value over the 5 s the countdown took";
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->GetComponent<BoxMoveToCar>()->textIncome->text, "+60");
    EXPECT_FALSE(Popup()->Child(1)->ActiveSelf()) << "no profit badge without the booster";
}

TEST_F(TruckTest, AnEmptyStorePaysNothingAndSetsTheRateToZero) {
    // A non-zero start value, so that the zero below proves the loading wrote the rate.
    Gm().offlineEarningsOneSecond = 99;
    RunUntilTruckLoads();
    EXPECT_EQ(Gm().coins, 0);
    EXPECT_EQ(Gm().offlineEarningsOneSecond, 0);
    EXPECT_EQ(Popup()->GetComponent<BoxMoveToCar>()->textIncome->text, "+0");
}

TEST_F(TruckTest, TheProfitBoosterTriplesThePayButNotTheRate) {
    Gm().profitBoost = 3;
    FillStore({100});
    RunUntilTruckLoads();
    EXPECT_EQ(Gm().coins, 300);
    EXPECT_EQ(Lvl::LV->currentExp, 300);
    // The rate stays at 100 / 5 = 20, while the coins get 100 * 3 = 300.
    EXPECT_EQ(Gm().offlineEarningsOneSecond, 100.0 / 5);
    EXPECT_TRUE(Popup()->Child(1)->ActiveSelf());
}

TEST_F(TruckTest, DoubleTimeScaleHalvesTheWaitAndDoublesTheRecordedRate) {
    // Brings the truck to a loading, so that the next measurement runs from one loading to the
    // next.
    RunUntilTruckLoads();
    const std::int64_t normal = RunUntilTruckLoads();  // a whole cycle: countdown, drive, pause, drive
    GetScene().SetTimeScale(2);
    // One cycle passes at the new scale before the measured one. The store is filled only after
    // it, so the 100 goes to the measured truck.
    RunUntilTruckLoads();
    FillStore({100});
    const std::int64_t fast = RunUntilTruckLoads();
    EXPECT_NEAR(static_cast<double>(fast), normal / 2.0, 2);
    // The 5 s countdown lasts 2.5 s at double scale, so the rate is 40 instead of 20.
    EXPECT_EQ(Gm().offlineEarningsOneSecond, 100.0 / 2.5);
}

TEST_F(TruckTest, TheCountdownStandsStillWhileTheTruckIsOutAndRestartsFromTheInterval) {
    RunUntilTruckLoads();
    EXPECT_FALSE(Countdown().Enabled());
    // Already reset to the full interval while disabled. That is why the level set next does not
    // change the coming countdown, which still starts from 5, and shows only after the following
    // loading.
    EXPECT_EQ(Countdown().countdown, 5);
    // A faster delivery level bought now applies from the next reset.
    UpdateData::updates.At("DELIVERY").currentUpdate = 998;
    ASSERT_TRUE(RunUntil([&] { return Countdown().Enabled(); }, 10));
    EXPECT_EQ(Countdown().countdown, 5);
    const SceneObject& truck = Find("Truck");
    EXPECT_EQ(truck.localPosition, Find("TruckWait").localPosition) << "back at its waiting place";
    RunUntilTruckLoads();
    EXPECT_NEAR(Countdown().countdown, 1.008, 1e-6);
}

TEST_F(TruckTest, TheCountdownEndsOnTheFrameThatReachesItsTime) {
    struct Case {
        float speedBoost;
        std::int64_t frames;
    };
    // 5 s is 300 frames of 1/60 s; the truck booster counts down twice as fast.
    for (const Case& c : {Case{1, 300}, Case{2, 150}}) {
        Gm().speedBoost = c.speedBoost;
        // Waits for the countdown to stop and then to start again, so that the count begins at a
        // fresh interval and not in the middle of one.
        ASSERT_TRUE(RunUntil([&] { return !Countdown().Enabled(); }, 30));
        ASSERT_TRUE(RunUntil([&] { return Countdown().Enabled(); }, 30)) << "the truck came back";
        const std::int64_t start = GetScene().Time().frameCount;
        ASSERT_TRUE(RunUntil([&] { return !Countdown().Enabled(); }, 30));
        EXPECT_EQ(GetScene().Time().frameCount - start, c.frames) << "truck speed x" << c.speedBoost;
    }
}

TEST_F(TruckTest, BoxesArrivingDuringThePauseWaitForTheNextTruck) {
    RunUntilTruckLoads();
    // The truck before this one found an empty store and paid nothing, so the 7 coins can only
    // come from the next.
    FillStore({7});  // arrives while the truck stands at the bay
    RunUntilTruckLoads();
    EXPECT_EQ(Gm().coins, 7);
}

TEST_F(TruckTest, ThePopupRisesHoldsFadesAndGoes) {
    FillStore({5});
    RunUntilTruckLoads();
    SceneObject& popup = *Popup();
    // Copied by value, while popup and amount refer to objects that end with the popup. The last
    // check therefore searches the scene again instead of using them.
    const Vec2 target = popup.GetComponent<BoxMoveToCar>()->riseTarget;
    const Text& amount = *popup.GetComponent<BoxMoveToCar>()->textIncome;
    RunSeconds(1.2);
    EXPECT_EQ(popup.localPosition, (Vec3{target.x, target.y, 0}));
    EXPECT_EQ(target.y, 42 + 100) << "100 above where the template places it";
    EXPECT_EQ(amount.color.a, 1);
    RunSeconds(0.9);  // the hold is over: everything fades
    EXPECT_LT(amount.color.a, 1);
    EXPECT_LT(popup.FindChild("Coin")->GetComponent<Image>()->color.a, 1);
    // By now 3.1 s have passed. The fade had begun by 2.1 s, so with its 0.8 s the popup is gone
    // by 2.9 s at the latest.
    RunSeconds(1.0);
    EXPECT_EQ(Popup(), nullptr) << "destroyed 0.8 s after the fade began";
}

}  // namespace
