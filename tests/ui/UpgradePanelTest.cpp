/*
 * Drives the upgrade panel through its buttons and checks the texts it shows against the upgrade
 * record, the balance and the floor's own label. A typical test sets the level or the coins, opens
 * the panel, presses a multiplier or the buy button, and compares the result with sums taken from
 * the same price table. The panel, the records and the game manager are reached through statics,
 * so tests can put them into states that would take long to play to, such as the last levels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "floor/WorkerMachineryBehavior.h"
#include "format/NumberSystem.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/UpdateData.h"
#include "persistence/SaveManager.h"
#include "scene/GameFixture.h"
#include "ui/UIUpdateBehavior.h"

namespace {

class UpgradePanelTest : public GameFixture {
protected:
    // Each test begins with a first floor in place, since FLOOR0 is the object tapped to open the
    // panel.
    void SetUp() override { StartGameWithFirstFloor(); }

    static GameManager& Gm() { return *GameManager::GM; }
    static UIUpdateBehavior& Panel() { return *UIUpdateBehavior::UB; }
    static UpdateData::Update& Floor0() { return UpdateData::updates.At("FLOOR0"); }
    SceneObject& PanelObject() { return Find("PanelUpdateFloor"); }
    // Presses an object of the open panel by name, as a player does.
    void Press(std::string_view name) {
        TapIn("PanelUpdateFloor", name);
        RunFrames(2);
    }
    void OpenFloorPanel() {
        Tap("FLOOR0");
        RunFrames(2);
    }
    // Sums the prices at indices from to from + count - 1, which must lie inside the table. Tests
    // compare the result with the panel's cost for exact equality, so the adding goes in level
    // order from 0.0; another order could round differently.
    static double SumOfPrices(const UpdateData::Update& record, int from, int count) {
        return std::accumulate(record.allCostUpdates.begin() + from, record.allCostUpdates.begin() + from + count, 0.0);
    }
    void SetCoins(double coins) {
        Income::I->ChangeCoins(coins - Gm().coins);
        Gm().coins = coins;  // exactly, whatever the subtraction left
        // The direct assignment above bypasses ChangeCoins, so the output is processed again and a
        // frame runs before a test reads the panel.
        Income::I->OutputProcessing();
        RunFrames(1);
    }
    bool BuyEnabled() const { return Panel().updateButton->Interactable(); }
};

TEST_F(UpgradePanelTest, TappingAFloorOpensItsPanelWithItsValues) {
    OpenFloorPanel();
    ASSERT_TRUE(PanelObject().ActiveSelf());
    EXPECT_EQ(Panel().nameUpdate, "FLOOR0");
    EXPECT_EQ(Panel()._name->text, "FLOOR1");
    EXPECT_EQ(Panel().currentLvl->text, "1");
    EXPECT_EQ(Panel().cost->text, "50");
    EXPECT_EQ(Panel().description[0]->text, "PRODUCTION SPEED ");
    EXPECT_EQ(Panel().description[1]->text, "PRODUCT PRICE ");
    EXPECT_EQ(Panel().currentData[0]->text, "100") << "speed in percent of the first level's";
    EXPECT_EQ(Panel().currentData[1]->text, NumberSystem::Output(Floor0().GetData(1, 0)));
    EXPECT_EQ(Panel().nextData[1]->text, NumberSystem::Output(Floor0().GetData(1, 1)));
    // The picture is expected to be the box sprite of the first entry of workersMachinery.
    EXPECT_EQ(Panel().productImage->sprite, SaveManager::SM->workersMachinery[0]->GetComponent<WorkerMachineryBehavior>()->spriteBox);
    EXPECT_FALSE(BuyEnabled()) << "a new game has no coins";
}

TEST_F(UpgradePanelTest, AButtonWhoseNameIsNoUpgradeKeyOpensNothing) {
    SceneObject& button = Find("FLOOR0");
    // The keys cover a missing number, a letter, a minus sign, a space, a number with no upgrade,
    // one too large for a 32-bit int, a name of another kind and an empty name.
    for (const char* key : {"FLOOR", "FLOORx", "FLOOR-1", "FLOOR 0", "FLOOR20", "FLOOR99999999999", "TRUCK", ""}) {
        button.SetName(key);
        // Made anew for each key, so a message logged for an earlier one can't satisfy the check.
        LogCapture log;
        ASSERT_NO_THROW(pointer->TapObject(button)) << '"' << key << '"';
        RunFrames(1);
        EXPECT_FALSE(PanelObject().ActiveSelf()) << '"' << key << '"';
        EXPECT_TRUE(log.Contains("No upgrade is named \"" + std::string(key) + "\": its panel stays closed"));
    }
    button.SetName("FLOOR0");
    OpenFloorPanel();
    EXPECT_TRUE(PanelObject().ActiveSelf()) << "a good key still opens it";
}

TEST_F(UpgradePanelTest, TheTrucksSignOpensTheDeliveryPanel) {
    Tap("DELIVERY");
    RunFrames(2);
    EXPECT_TRUE(Find("PanelUpdateDelivery").ActiveSelf());
    EXPECT_EQ(UIUpdateBehavior::UB->_name->text, "DELIVERY");
    EXPECT_EQ(UIUpdateBehavior::UB->cost->text, "300");
    EXPECT_EQ(UIUpdateBehavior::UB->currentData.size(), 1u);
}

TEST_F(UpgradePanelTest, BuyingOneLevelChargesItsPriceAndRaisesTheFloor) {
    OpenFloorPanel();
    SetCoins(70);
    EXPECT_TRUE(BuyEnabled());
    Press("BuyButton");
    EXPECT_EQ(Floor0().currentUpdate, 1);
    // 70 less the price of 50 leaves 20, short of the next level's 60, which is why the button is
    // disabled again.
    EXPECT_EQ(Gm().coins, 20);
    EXPECT_EQ(Panel().currentLvl->text, "2");
    EXPECT_EQ(Panel().cost->text, "60");
    EXPECT_FALSE(BuyEnabled());
    // Labels count from 1 while currentUpdate counts from 0, so index 1 reads LEVEL 2.
    EXPECT_EQ(Find("FLOOR0").Child(1)->GetComponent<Text>()->text, "LEVEL 2");
    EXPECT_EQ(audio.CountOf("PurchaseClick"), 1);
    // The values count up over a second and land on the new level's.
    RunSeconds(1.2);
    EXPECT_EQ(Panel().currentData[1]->text, NumberSystem::Output(Floor0().GetData(1, 0)));
}

TEST_F(UpgradePanelTest, MaxBuysAsManyLevelsAsTheBalancePaysFor) {
    OpenFloorPanel();
    const double fiveLevels = SumOfPrices(Floor0(), 0, 5);
    SetCoins(fiveLevels);
    Press("0");
    EXPECT_EQ(Panel().amountLevels, 5);
    EXPECT_EQ(Panel().costUpdate, fiveLevels);
    EXPECT_TRUE(BuyEnabled());
    // One hundredth short of five levels must give four: the amount is never rounded up to a level
    // the balance can't pay for.
    SetCoins(fiveLevels - 0.01);
    Press("0");
    EXPECT_EQ(Panel().amountLevels, 4);
    SetCoins(10);
    Press("0");
    EXPECT_EQ(Panel().amountLevels, 1) << "not even one level: one is shown";
    EXPECT_EQ(Panel().costUpdate, 50);
    EXPECT_FALSE(BuyEnabled());
    SetCoins(fiveLevels);
    Press("0");
    Press("BuyButton");
    EXPECT_EQ(Floor0().currentUpdate, 5);
    EXPECT_EQ(Gm().coins, 0);
}

TEST_F(UpgradePanelTest, MultipliersBuyOnlyTheLevelsLeft) {
    // The last level index is 998, so 30 levels are left from 968. The 100 multiplier is cut to
    // 30, with prices 968 to 997, while 10 still fits and leads to 978.
    Floor0().currentUpdate = 968;
    OpenFloorPanel();
    SetCoins(1e300);
    Press("100");
    EXPECT_EQ(Panel().amountLevels, 30);
    EXPECT_EQ(Panel().costUpdate, SumOfPrices(Floor0(), 968, 30));
    Press("10");
    EXPECT_EQ(Panel().amountLevels, 10);
    Press("BuyButton");
    EXPECT_EQ(Floor0().currentUpdate, 978);
}

// MAX near the top of the table: the levels left bound it, never the table's last price, which is
// never charged.
struct MaxNearTheTopCase {
    const char* what;
    int level;         // the upgrade's level index when the panel opens
    int paidLevels;    // the balance is the summed price of this many levels from there (998's included)...
    double scale;      // ...times this
    bool justShort;    // ...less the smallest amount a double can take off
    int boughtLevels;  // what MAX then shows and buys
};

TEST_F(UpgradePanelTest, MaxNearTheLastLevelShowsAndChargesOnlyTheLevelsLeft) {
    // In the first case the balance is the prices at 997 and 998 times a million, yet only the
    // step from 997 to 998 remains, so MAX must show one level and charge the price at 997 alone.
    const MaxNearTheTopCase cases[] = {
        {"one level left, a huge balance", 997, 2, 1e6, false, 1},
        {"one level left, exactly its price", 997, 1, 1, false, 1},
        {"two levels left, a huge balance", 996, 3, 1e6, false, 2},
        {"eight levels left, a huge balance", 990, 9, 1e6, false, 8},
        {"eight levels left, exactly their price", 990, 8, 1, false, 8},
        {"eight levels left, just short of their price", 990, 8, 1, true, 7},
    };
    for (const MaxNearTheTopCase& c : cases) {
        SCOPED_TRACE(c.what);
        Floor0().currentUpdate = c.level;
        double balance = SumOfPrices(Floor0(), c.level, c.paidLevels) * c.scale;
        if (c.justShort) {
            // Takes the nearest smaller double, the tightest shortfall possible; the eighth level
            // must then drop out, leaving seven.
            balance = std::nextafter(balance, 0.0);
        }
        SetCoins(balance);
        OpenFloorPanel();
        Press("0");
        const double price = SumOfPrices(Floor0(), c.level, c.boughtLevels);
        EXPECT_EQ(Panel().amountLevels, c.boughtLevels);
        EXPECT_EQ(Panel().costUpdate, price);
        EXPECT_EQ(Panel().cost->text, NumberSystem::Output(price));
        // The second argument of GetData is an offset from the current level, so this has to be
        // read before the purchase moves that level.
        EXPECT_EQ(Panel().nextData[1]->text, NumberSystem::Output(Floor0().GetData(1, c.boughtLevels)));
        ASSERT_TRUE(BuyEnabled());

        Press("BuyButton");
        const int reached = c.level + c.boughtLevels;
        EXPECT_EQ(Floor0().currentUpdate, reached);
        EXPECT_EQ(Gm().coins, balance - price);
        EXPECT_EQ(Find("FLOOR0").Child(1)->GetComponent<Text>()->text, "LEVEL " + std::to_string(reached + 1));
        // From 990, eight levels reach 998, where the cost reads MAX and the label LEVEL 999.
        // Seven reach 997, whose price is still shown.
        EXPECT_EQ(Panel().cost->text, reached == 998 ? "MAX" : NumberSystem::Output(Floor0().allCostUpdates[reached]));
        Press("Close");
        // Lets the delayed closing finish, so the next case opens the panel afresh with its own
        // level and balance.
        RunFrames(6);
    }
}

TEST_F(UpgradePanelTest, AtTheLastLevelEverythingReadsMax) {
    Floor0().currentUpdate = 998;
    SetCoins(1e300);
    OpenFloorPanel();
    RunFrames(2);
    EXPECT_EQ(Panel().cost->text, "MAX");
    EXPECT_EQ(Panel().currentLvl->text, "MAX");
    for (const Text* next : Panel().nextData) {
        EXPECT_EQ(next->text, "MAX");
    }
    EXPECT_FALSE(BuyEnabled());
    // Calls the purchase directly, past the disabled button, to show that the level itself stops
    // at 998.
    Panel().ChangeUpdate();
    EXPECT_EQ(Floor0().currentUpdate, 998);
}

TEST_F(UpgradePanelTest, MaxFollowsTheBalanceAfterEveryTruck) {
    OpenFloorPanel();
    Press("0");
    const int before = Panel().amountLevels;
    // Puts one box worth 2000 into the store; in the twelve seconds that follow its income must
    // raise the MAX amount without another press.
    Gm().storageBoxesProfits.assign(1, 2000);
    Gm().amountBoxesStore = 1;
    RunSeconds(12);
    EXPECT_GT(Panel().amountLevels, before);
    EXPECT_TRUE(BuyEnabled());
}

TEST_F(UpgradePanelTest, TheCloseControlHidesThePanelATenthOfASecondLater) {
    OpenFloorPanel();
    Press("10");
    Press("Close");
    // Press has already run two frames, so the panel is still up at that point and gone after six
    // more.
    EXPECT_TRUE(PanelObject().ActiveSelf());
    RunFrames(6);
    EXPECT_FALSE(PanelObject().ActiveSelf());
    OpenFloorPanel();
    EXPECT_EQ(Panel().currentUIImageMuliplier->Object().Name(), "10") << "the multiplier chosen last is kept";
    EXPECT_EQ(Panel().amountLevels, 10);
}

}  // namespace
