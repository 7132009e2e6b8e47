/*
 * Drives a started game through changes of coins and level and reads back from the scene which
 * upgrade glows and floor buttons are lit. The price and gate tests write the coins by hand and
 * then call the check themselves; the test of coin changes goes through Income, which must do that
 * refresh on its own. A floor button needs both its level gate and its price, so the tests hold
 * one of them satisfied while they move the other.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "floor/WorkerMachineryBehavior.h"
#include "format/NumberSystem.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "game/UpdateData.h"
#include "persistence/SaveManager.h"
#include "scene/GameFixture.h"

namespace {

class AffordabilityTest : public GameFixture {
protected:
    void SetUp() override {
        StartGameWithFirstFloor();
        RunFrames(2);
    }
    // A glow is an image and an animator on the first child of the record's button, and the two
    // must be switched together. A mismatch is reported under the record's key, but the test goes
    // on with the image's state as the answer.
    static bool GlowLit(const std::string& key) {
        const SceneObject& glow = *UpdateData::updates.At(key).glow->Object().Child(0);
        const bool image = glow.GetComponent<Image>()->Enabled();
        EXPECT_EQ(image, glow.GetComponent<Animator>()->Enabled()) << key;
        return image;
    }
    // Writing the field goes round Income, so nothing reacts until CheckAvailableUpdate is called
    // here.
    static void SetCoins(double coins) {
        GameManager::GM->coins = coins;
        UpdateData::UD->CheckAvailableUpdate();
    }
    // The list starts at floor 1, which is index 0. Floor 0 has no entry: its index of -1 would
    // turn into a huge unsigned number.
    static Button& BuyButton(int floor) { return *UpdateData::UD->floorBuyButtons[static_cast<std::size_t>(floor - 1)]; }
    static Button& VideoButton(int floor) {
        return *UpdateData::UD->floorAdBuyButtons[static_cast<std::size_t>(floor - 1)];
    }
    static bool Shines(const Button& button) { return button.Object().Child(2)->GetComponent<Image>()->Enabled(); }
};

TEST_F(AffordabilityTest, CoinsEqualToTheNextPriceLightTheGlow) {
    SetCoins(49.99);
    EXPECT_FALSE(GlowLit("FLOOR0"));
    SetCoins(50);
    EXPECT_TRUE(GlowLit("FLOOR0"));
    EXPECT_FALSE(GlowLit("DELIVERY"));
    SetCoins(300);
    EXPECT_TRUE(GlowLit("DELIVERY"));
    SetCoins(0);
    EXPECT_FALSE(GlowLit("FLOOR0"));
}

TEST_F(AffordabilityTest, TheLastLevelIsDarkEvenWhenItsPriceCouldBePaid) {
    // 998 is the last index of the 999-entry tables, so there is no next level to buy however many
    // coins there are.
    UpdateData::updates.At("FLOOR0").currentUpdate = 998;
    SetCoins(1e300);
    EXPECT_FALSE(GlowLit("FLOOR0"));
    EXPECT_TRUE(GlowLit("FLOOR1"));
}

TEST_F(AffordabilityTest, FloorButtonsWaitForTheirLevelGate) {
    const int gate = UpdateData::UD->openFloorEachAmountLvl;
    SetCoins(1e12);
    EXPECT_FALSE(BuyButton(1).Interactable()) << "level 1 is below floor 1's gate";
    EXPECT_FALSE(VideoButton(1).Interactable());

    Lvl::LV->currentLvl = gate;
    // Half of floor 1's price of 45000: enough for the video button and not for the plain one,
    // with the gate open for both.
    SetCoins(22500);
    EXPECT_FALSE(BuyButton(1).Interactable());
    EXPECT_FALSE(Shines(BuyButton(1)));
    EXPECT_TRUE(VideoButton(1).Interactable()) << "the video route costs half";
    EXPECT_TRUE(Shines(VideoButton(1)));
    SetCoins(45000);
    EXPECT_TRUE(BuyButton(1).Interactable());
    EXPECT_TRUE(Shines(BuyButton(1)));
    EXPECT_FALSE(BuyButton(2).Interactable()) << "floor 2's gate is still shut";
}

TEST_F(AffordabilityTest, ButtonsPastTheFirstShutGateStayAsTheyWere) {
    // The first pass lights floors 1 to 3. The level then drops back to floor 1's gate and the
    // coins to 0, so a button still lit afterwards was not visited by the second pass.
    Lvl::LV->currentLvl = UpdateData::UD->openFloorEachAmountLvl * 3;
    SetCoins(1e30);
    ASSERT_TRUE(BuyButton(3).Interactable());
    Lvl::LV->currentLvl = UpdateData::UD->openFloorEachAmountLvl;
    SetCoins(0);
    EXPECT_FALSE(BuyButton(1).Interactable());
    EXPECT_TRUE(BuyButton(2).Interactable()) << "the check stops at floor 2's gate and leaves it alone";
    EXPECT_TRUE(BuyButton(3).Interactable());
}

TEST_F(AffordabilityTest, EveryChangeOfCoinsRefreshesTextsAndAffordability) {
    GameManager::GM->offlineEarningsOneSecond = 1500;
    Income::I->ChangeCoins(60);
    EXPECT_EQ(Find("Coins").GetComponent<Text>()->text, "60");
    EXPECT_EQ(Find("Rate").GetComponent<Text>()->text, "1.5K");
    EXPECT_TRUE(GlowLit("FLOOR0"));
    Income::I->ChangeCoins(-60);
    EXPECT_EQ(GameManager::GM->coins, 0);
    EXPECT_FALSE(GlowLit("FLOOR0"));
    Income::I->ChangeCoins(-10);
    EXPECT_EQ(Find("Coins").GetComponent<Text>()->text, "-10") << "the wallet has no lower bound";
}

TEST_F(AffordabilityTest, APurchaseRefreshesThePriceLabelOfTheUpgradedFloorOnly) {
    SceneObject& machine = *SaveManager::SM->workersMachinery[0];
    auto& production = *machine.GetComponent<WorkerMachineryBehavior>();
    UpdateData::Update& floor = UpdateData::updates.At("FLOOR0");
    // Level 5 pays 50 · 1.12^5 = 88.117, which the label shows as "88".
    floor.currentUpdate = 5;
    UpdateData::UD->UpdateUIDataGame(machine);
    EXPECT_EQ(production.costProductUI->text, NumberSystem::Output(floor.GetData(1, 0)));
    EXPECT_EQ(production.costProductUI->text, "88");
    // The trucks' sign carries no worker machine: nothing changes and nothing fails.
    UpdateData::UD->UpdateUIDataGame(Find("DELIVERY"));
}

}  // namespace
