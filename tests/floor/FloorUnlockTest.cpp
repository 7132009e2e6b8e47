/*
 * Checks how a closed floor is bought: its price labels, its level gate, and payment with coins or
 * after a video. Each test starts with the first floor open and works on floor index 1, the second
 * one. The helpers open the gate and set the balance; a purchase then opens the chooser, and only
 * closing the chooser starts the floor.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Text.h"
#include "floor/FloorsManager.h"
#include "floor/InicCostEmptyFloor.h"
#include "floor/WorkerMachineryBehavior.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "game/UpdateData.h"
#include "persistence/SaveManager.h"
#include "scene/GameFixture.h"

namespace {

class FloorUnlockTest : public GameFixture {
protected:
    void SetUp() override { StartGameWithFirstFloor(); }

    // Floors are counted from 0. Among a cover's children, 1 is the coin button, 2 the video
    // button and 3 the level lock.
    static SceneObject& Cover(int floor) { return *SaveManager::SM->emptyFloors[static_cast<std::size_t>(floor)]; }
    static WorkerMachineryBehavior& Machine(int floor) {
        return *SaveManager::SM->workersMachinery[static_cast<std::size_t>(floor)]->GetComponent<WorkerMachineryBehavior>();
    }
    static Button& CoverButton(int floor, std::size_t child) { return *Cover(floor).Child(child)->GetComponent<Button>(); }
    void OpenGateOfFloor(int floor) {
        // Gates are one step of levels apart: floor 1 needs one step, floor 2 two. The level is
        // written directly, so the locks have to be refreshed by the call that follows.
        Lvl::LV->currentLvl = UpdateData::UD->openFloorEachAmountLvl * floor;
        Lvl::LV->UpdateFloorLocks();
    }
    // Sets the balance rather than adding to it: with 30000 held, GiveCoins(45000) adds 15000. The
    // frame lets the game react to the change.
    void GiveCoins(double coins) {
        Income::I->ChangeCoins(coins - GameManager::GM->coins);
        RunFrames(1);
    }
    bool ChooserOpen() { return Find("PanelChooseItem").ActiveSelf(); }
};

TEST_F(FloorUnlockTest, TheSecondFloorCosts45000Or22500ByVideo) {
    EXPECT_EQ(Cover(1).Child(1)->Child(0)->GetComponent<Text>()->text, "45K");
    EXPECT_EQ(Cover(1).Child(2)->Child(0)->GetComponent<Text>()->text, "22K") << "22.5 rounds to the even 22";
    EXPECT_EQ(Cover(0).Child(1)->Child(0)->GetComponent<Text>()->text, "") << "the first floor opens free";
}

TEST_F(FloorUnlockTest, ItsButtonsWaitForTheLevelGate) {
    GiveCoins(1e6);
    EXPECT_FALSE(CoverButton(1, 1).Interactable());
    OpenGateOfFloor(1);
    // Coins alone were not enough above. This repeats the balance change and runs a frame with the
    // gate open, so the buttons are read with both conditions met.
    GiveCoins(1e6);
    EXPECT_TRUE(CoverButton(1, 1).Interactable());
    EXPECT_TRUE(CoverButton(1, 2).Interactable());
    EXPECT_FALSE(Cover(1).Child(3)->ActiveSelf()) << "the level lock is off";
}

TEST_F(FloorUnlockTest, BuyingWithCoinsOpensTheChooserAndTheFloorStartsWhenItCloses) {
    OpenGateOfFloor(1);
    // Exactly the price is enough, and it leaves a balance of 0.
    GiveCoins(45000);
    // Drops earlier sounds, so the single OpenPanel below belongs to this tap.
    audio.Clear();
    pointer->TapObject(*Cover(1).Child(1));
    EXPECT_EQ(GameManager::GM->coins, 0);
    EXPECT_TRUE(ChooserOpen());
    EXPECT_EQ(audio.CountOf("OpenPanel"), 1);
    RunSeconds(3);
    EXPECT_FALSE(Machine(1).Enabled()) << "no production while the floor is being designed";
    EXPECT_EQ(GameManager::GM->openFloors, 1);

    FinishChooser();
    EXPECT_TRUE(Machine(1).Enabled());
    EXPECT_FALSE(Cover(1).ActiveSelf());
    EXPECT_EQ(GameManager::GM->openFloors, 2);
    EXPECT_EQ(Machine(1).Object().Name(), "FLOOR1");
    EXPECT_TRUE(Find("Floor2").ActiveSelf()) << "the floor list now shows the next floor to buy";
    const std::int64_t made = GameManager::GM->statistics.boxesMade;
    RunSeconds(2);
    EXPECT_GT(GameManager::GM->statistics.boxesMade, made);
}

TEST_F(FloorUnlockTest, TheVideoRouteWithNoVideoReadyPaysNothingAndOpensNothing) {
    OpenGateOfFloor(1);
    GiveCoins(30000);
    LogCapture log;
    pointer->TapObject(*Cover(1).Child(2));
    EXPECT_TRUE(log.Contains("TamarindAds rewardvideo not ready"));
    EXPECT_EQ(GameManager::GM->coins, 30000);
    EXPECT_FALSE(ChooserOpen());
    // The failed request leaves no floor pending, so the call below names its floor itself. It
    // takes 22500 from 30000 and leaves 7500.
    EXPECT_EQ(FloorsManager::In->pendingFloor, nullptr) << "no video waits for this floor";
    // Once a video for it is watched to the end the reduced price is paid.
    FloorsManager::In->OnVideoWatched(*Cover(1).GetComponent<InicCostEmptyFloor>());
    EXPECT_EQ(GameManager::GM->coins, 7500);
    EXPECT_TRUE(ChooserOpen());
}

}  // namespace
