/*
 * Follows boxes from the machine over the conveyor and the lift to the store, checking how often
 * they are made, what they are worth, how they look and how fast they move. Production is timed in
 * frames through the count of boxes made. Tests that look at the store set the truck's speedBoost
 * to 0, so that what arrives stays there to be counted. Floor 0 is the open floor, and levels are
 * written straight into its update data.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

#include "engine/Image.h"
#include "engine/Text.h"
#include "floor/BoxBehavior.h"
#include "floor/MachineryAcceleration.h"
#include "floor/WorkerMachineryBehavior.h"
#include "format/NumberSystem.h"
#include "game/GameManager.h"
#include "game/ProductDataProfit.h"
#include "game/UpdateData.h"
#include "persistence/SaveManager.h"
#include "scene/GameFixture.h"

namespace {

class ProductionTest : public GameFixture {
protected:
    void SetUp() override { StartGameWithFirstFloor(); }

    // These helpers read the static GameManager::GM, so they work only after SetUp has started the
    // game.
    static GameManager& Gm() { return *GameManager::GM; }
    static SceneObject& Floor(int i) { return *Gm().rootFloors->Child(static_cast<std::size_t>(i)); }
    static SceneObject& Boxes(int i) { return *Floor(i).FindChild("Boxes"); }
    // The boxes on their way; the floor's pool keeps its hidden copies among them.
    static std::vector<SceneObject*> BoxesInPlay(int i) {
        std::vector<SceneObject*> shown;
        // Only active children count, since the pool's copies share this parent but stay hidden. A
        // box that has moved to the lift has another parent and is no longer found here.
        for (const auto& box : Boxes(i).Children()) {
            if (box->ActiveSelf()) {
                shown.push_back(box.get());
            }
        }
        return shown;
    }
    static std::int64_t Made() { return Gm().statistics.boxesMade; }

    // Frames between the first few boxes of floor 0.
    std::vector<std::int64_t> ProductionGaps(int boxes) {
        std::vector<std::int64_t> madeAt;
        std::int64_t seen = Made();
        // Notes the frame at each change of the count, and needs one box more than the gaps
        // wanted: boxes at frames 100, 190 and 280 give the two gaps 90 and 90. If the time runs
        // out, the check fails and the shorter list is still returned, so callers that index it
        // rely on production going on.
        const bool enough = RunUntil([&] {
            if (Made() != seen) {
                seen = Made();
                madeAt.push_back(GetScene().Time().frameCount);
            }
            return static_cast<int>(madeAt.size()) >= boxes + 1;
        });
        EXPECT_TRUE(enough) << "the floor stopped making boxes";
        std::vector<std::int64_t> gaps;
        for (std::size_t i = 1; i < madeAt.size(); ++i) {
            gaps.push_back(madeAt[i] - madeAt[i - 1]);
        }
        return gaps;
    }
    // Runs until the first box of floor 0 exists, and returns it.
    BoxBehavior& FirstBox() {
        if (!RunUntil([&] { return !BoxesInPlay(0).empty(); })) {
            // Throws because the method has to return a reference, and GoogleTest's ASSERT macros
            // work only in functions that return void. GoogleTest reports the exception as a
            // failure of the test.
            throw std::runtime_error("floor 0 made no box");
        }
        return *BoxesInPlay(0).front()->GetComponent<BoxBehavior>();
    }
};

TEST_F(ProductionTest, FloorZeroMakesABoxEveryLevelIntervalOnTheFrameThatReachesIt) {
    // 1.5 s is 90 frames of 1/60 s, though the sum of 90 such frames falls a hair short of 1.5.
    for (std::int64_t gap : ProductionGaps(5)) {
        EXPECT_EQ(gap, 90);
    }
}

TEST_F(ProductionTest, DoubleTimeScaleDoublesProduction) {
    RunFrames(1);  // the tutorial settles the time scale when it starts
    GetScene().SetTimeScale(2);
    for (std::int64_t gap : ProductionGaps(5)) {
        EXPECT_EQ(gap, 45) << "1.5 s in frames of 1/30 s of game time";
    }
}

TEST_F(ProductionTest, EachLevelsIntervalTakesTheFramesThatReachIt) {
    struct Case {
        int level;
        std::int64_t frames;
    };
    // 1.45 s is a little over in single precision, 1.25 s is exact, 1.001 s needs a 61st frame.
    for (const Case& c : {Case{100, 87}, Case{500, 75}, Case{998, 61}}) {
        UpdateData::updates.At("FLOOR0").currentUpdate = c.level;
        ProductionGaps(1);  // the countdown under way was set at the level before
        EXPECT_EQ(ProductionGaps(3), (std::vector<std::int64_t>(3, c.frames))) << "level " << c.level;
    }
}

TEST_F(ProductionTest, ALevelUpShortensTheNextIntervalsAndTheMachineAcceleratorTakesHalfASecondOff) {
    UpdateData::updates.At("FLOOR0").currentUpdate = 998;  // 1.001 s
    ProductionGaps(1);
    EXPECT_EQ(ProductionGaps(3), (std::vector<std::int64_t>{61, 61, 61}));
    Floor(0).FindChild("Machine")->GetComponent<MachineryAcceleration>()->AddEnergy(2);
    const auto gaps = ProductionGaps(3);
    // Half a second off 1.001 s leaves 0.501 s, which is 30.06 frames and so needs the 31st.
    EXPECT_EQ(gaps[1], 31) << "0.501 s while accelerated";
}

TEST_F(ProductionTest, ABoxIsWorthThePriceOfItsLevelAdjustedForTheProductAndKeepsIt) {
    const auto& production = *SaveManager::SM->workersMachinery[0]->GetComponent<WorkerMachineryBehavior>();
    Gm().speedBoost = 0;  // keep the truck away so the store shows what arrived
    RunFrames(1);
    // The first level's price of 50, moved by the product's percentage.
    const double firstPrice = ProductDataProfit::PDP->GetDataFirstProfit(50, production.spriteBox->name);
    EXPECT_EQ(production.costProductUI->text, NumberSystem::Output(firstPrice));
    EXPECT_EQ(FirstBox().cost, firstPrice);
    // The first box already carries its price, so the new level may change only the boxes made
    // after it. The first entry in the store must therefore keep the old price, while the last
    // one, made later, has the price of level 10.
    UpdateData::updates.At("FLOOR0").currentUpdate = 10;  // bought while the box travels
    RunSeconds(12);
    ASSERT_GE(Gm().storageBoxesProfits.size(), 2u);
    EXPECT_EQ(Gm().storageBoxesProfits[0], firstPrice);
    EXPECT_EQ(Gm().storageBoxesProfits.back(), UpdateData::updates.At("FLOOR0").GetData(1, 0));
}

TEST_F(ProductionTest, ABoxChangesItsPictureTwiceAndEntersTheLiftAtLiftSpeed) {
    BoxBehavior& box = FirstBox();
    const Image& picture = *box.Object().GetComponent<Image>();
    EXPECT_EQ(picture.sprite, SaveManager::SM->workersMachinery[0]->GetComponent<WorkerMachineryBehavior>()->spriteBox);
    const Sprite* product = picture.sprite;
    // The predicate also checks: on each frame until the box reaches x = 30, the picture must
    // still be the product.
    ASSERT_TRUE(RunUntil([&] {
        EXPECT_EQ(picture.sprite, product);
        return box.Object().localPosition.x <= 30;
    }));
    // The picture may change only on the frame after the one that ended the wait.
    RunFrames(1);
    EXPECT_EQ(picture.sprite, box.spriteBasicBox);
    EXPECT_EQ(box.Object().size, BoxBehavior::closedBoxSize);
    ASSERT_TRUE(RunUntil([&] { return box.isOnLift; }));
    EXPECT_EQ(picture.sprite, box.spriteLifterBox);
    EXPECT_EQ(box.boxSpeedMove, 1.5f);
    // The box leaves its floor for the parent shared by all boxes on the lift, so its x of -0.44
    // is measured from there.
    EXPECT_EQ(box.Object().Parent(), Gm().liftForAllBoxes);
    EXPECT_EQ(box.Object().localPosition.x, -0.44f);

    Tap("LiftShaft");
    EXPECT_EQ(box.boxSpeedMove, 3) << "a tap on the lift speeds up the boxes riding it";
}

TEST_F(ProductionTest, ATapOnTheConveyorSpeedsUpItsBoxesWhileThePackerIsNotAccelerated) {
    BoxBehavior& box = FirstBox();
    ASSERT_TRUE(RunUntil([&] { return box.isOnConveyor; }));
    ASSERT_EQ(box.boxSpeedMove, 1);
    MachineryAcceleration& packer = *Floor(0).FindChild("Packer")->GetComponent<MachineryAcceleration>();
    // Any energy left in the packer makes a tap on the conveyor do nothing for the boxes on it.
    packer.AddEnergy(0.5f);
    TapIn("Floor0", "ConveyorTap");
    EXPECT_EQ(box.boxSpeedMove, 1) << "the packer's energy already speeds up the boxes it makes";
    // Taking away 1 covers the 0.5 given, however much of it has been used since.
    packer.AddEnergy(-1);
    TapIn("Floor0", "ConveyorTap");
    EXPECT_EQ(box.boxSpeedMove, 3);
    ASSERT_TRUE(RunUntil([&] { return box.isOnLift; }));
    // The lift sets the speed instead of scaling it, so the 3 gained on the conveyor is lost here.
    EXPECT_EQ(box.boxSpeedMove, 1.5f) << "the lift takes every box at its own speed";
}

TEST_F(ProductionTest, BoxesEndTheirTripInTheStoreAndTheStoreShowsItsValue) {
    Gm().speedBoost = 0;
    RunSeconds(12);
    // With no truck to empty the store, the boxes stored, the amount in the store and the list of
    // their prices must all agree.
    ASSERT_GE(Gm().statistics.boxesStored, 2);
    EXPECT_EQ(Gm().amountBoxesStore, static_cast<double>(Gm().statistics.boxesStored));
    ASSERT_EQ(Gm().storageBoxesProfits.size(), static_cast<std::size_t>(Gm().statistics.boxesStored));
    // The start value is 0.0 because std::accumulate sums in the type of that argument; a plain 0
    // would cut each partial sum to an integer.
    const double sum = std::accumulate(Gm().storageBoxesProfits.begin(), Gm().storageBoxesProfits.end(), 0.0);
    EXPECT_EQ(Find("StoreValue").GetComponent<Text>()->text, NumberSystem::Output(sum));
    EXPECT_EQ(Gm().storageBoxesProfits.front(), Gm().storageBoxesProfits.back()) << "one product, one level: one price";
    // Every box still alive is somewhere on its way; none is left behind on the lift.
    EXPECT_EQ(Gm().statistics.boxesMade - Gm().statistics.boxesStored,
              static_cast<std::int64_t>(BoxesInPlay(0).size() + Gm().liftForAllBoxes->ChildCount()));
}

TEST_F(ProductionTest, TheStoreHasNoLimit) {
    Gm().speedBoost = 0;  // the truck never comes
    RunSeconds(120);
    // 120 s at one box every 1.5 s make about 80, and those still on their way are not in the
    // store yet, hence the lower bound of 70.
    EXPECT_GT(Gm().amountBoxesStore, 70);
    EXPECT_EQ(Gm().amountBoxesStore, static_cast<double>(Gm().storageBoxesProfits.size()));
    // The amount is a double, and std::to_string would write it with six decimals, so it is cast
    // to get the whole number the label shows.
    EXPECT_EQ(Find("StoreBoxes").GetComponent<Text>()->text, std::to_string(static_cast<int>(Gm().amountBoxesStore)));
}

}  // namespace
