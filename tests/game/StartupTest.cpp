/*
 * Checks the state of a freshly started game before the player acts: which components stand behind
 * the static instance pointers, how long the tables and floor lists are, and that only floor 0 is
 * waiting to be set up. Finishing the product chooser then opens floor 0 and leaves floor 1
 * locked. A last test takes the single-instance base class alone, in an empty scene, and gives it
 * a second instance.
 */
#include <gtest/gtest.h>

#include "engine/Text.h"
#include "floor/WorkerMachineryBehavior.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "game/ProductDataProfit.h"
#include "game/SingletonBehaviour.h"
#include "game/UpdateData.h"
#include "persistence/DebugSavePanel.h"
#include "persistence/SaveManager.h"
#include "scene/GameFixture.h"
#include "ui/SoundManager.h"
#include "ui/Tutorial.h"
#include "ui/UIChooseProduct.h"
#include "ui/UIUpdateBehavior.h"

namespace {

class StartupTest : public GameFixture {};

TEST_F(StartupTest, PublishesEverySingleInstanceFromTheBootstrap) {
    StartGame();
    SceneObject& bootstrap = Find("GameManager");
    GameManager& gm = *GameManager::GM;
    EXPECT_EQ(&gm, bootstrap.GetComponent<GameManager>());
    EXPECT_EQ(UpdateData::UD, bootstrap.GetComponent<UpdateData>());
    EXPECT_EQ(SaveManager::SM, bootstrap.GetComponent<SaveManager>());
    EXPECT_EQ(ProductDataProfit::PDP, bootstrap.GetComponent<ProductDataProfit>());
    // Income sits on the first child of the bootstrap object, not on the object itself.
    EXPECT_EQ(Income::I, bootstrap.Child(0)->GetComponent<Income>());
    // These components live elsewhere in the scene, so the static pointers are compared with the
    // references the game manager holds.
    EXPECT_EQ(UIUpdateBehavior::UB, gm.uiUpdateBehavior);
    EXPECT_EQ(DebugSavePanel::DS, gm.debugSavePanel);
    EXPECT_EQ(SoundManager::Instance, gm.soundManager);
    EXPECT_EQ(Tutorial::T, gm.tutorial);
    ASSERT_NE(Lvl::LV, nullptr);
    // Sound was initialised during start-up, so cues can play from the first frame.
    EXPECT_NE(SoundManager::Instance->audioSource, nullptr);
    EXPECT_EQ(GetScene().App().targetFrameRate, 60);
}

TEST_F(StartupTest, BuildsTheTablesAndTheFloorListsForEveryFloor) {
    StartGame();
    EXPECT_EQ(GameManager::GM->currentAmountFloors, 20);
    // One record for each of the 20 floors and one for the delivery.
    EXPECT_EQ(UpdateData::updates.Size(), 21u);
    const UpdateData& ud = *UpdateData::UD;
    // Floor 0 is never bought, so the lists about buying have 19 entries and start at floor 1.
    // Lists about running a floor have 20.
    EXPECT_EQ(ud.costsFloors.size(), 19u);
    EXPECT_EQ(ud.profitsFloors.size(), 20u);
    EXPECT_EQ(ud.floorUpgradeButtons.size(), 20u);
    EXPECT_EQ(ud.floorBuyButtons.size(), 19u);
    EXPECT_EQ(ud.floorAdBuyButtons.size(), 19u);
    EXPECT_EQ(SaveManager::SM->workersMachinery.size(), 20u);
    // Each floor's record is lit through the button on that floor's worker machine.
    EXPECT_EQ(UpdateData::updates.At("FLOOR5").glow, ud.floorUpgradeButtons[5]);
    EXPECT_EQ(UpdateData::updates.At("DELIVERY").glow, ud.GlowClock);
    // The level locks name the level that opens each floor.
    for (int i : {0, 1, 7, 19}) {
        // The lock is the fourth child of the empty floor and its text the third child of the
        // lock. Floor i opens at i times the gate step, which makes floor 0 read "LEVEL 0".
        const Text& lock = *SaveManager::SM->emptyFloors[static_cast<std::size_t>(i)]->Child(3)->Child(2)->GetComponent<Text>();
        EXPECT_EQ(lock.text, "LEVEL " + std::to_string(i * ud.openFloorEachAmountLvl));
    }
}

TEST_F(StartupTest, ANewGameOpensTheChooserForFloorZeroAndRunsNothingYet) {
    StartGame();
    EXPECT_EQ(GameManager::GM->openFloors, 0);
    EXPECT_TRUE(Find("PanelChooseItem").ActiveSelf());
    const auto& machines = SaveManager::SM->workersMachinery;
    EXPECT_EQ(Find("PanelChooseItem").GetComponent<UIChooseProduct>()->workerMachineryBehavior,
              machines[0]->GetComponent<WorkerMachineryBehavior>());
    for (const auto& [key, record] : UpdateData::updates) {
        EXPECT_EQ(record->currentUpdate, 0) << key;
    }
    RunFrames(2);
    FinishChooser();
    EXPECT_EQ(GameManager::GM->openFloors, 1);
    EXPECT_TRUE(machines[0]->GetComponent<WorkerMachineryBehavior>()->Enabled());
    // The machine's name is the key of its upgrade record, so the two must stay equal.
    EXPECT_EQ(machines[0]->Name(), "FLOOR0");
    EXPECT_FALSE(machines[1]->GetComponent<WorkerMachineryBehavior>()->Enabled());
    EXPECT_FALSE(SaveManager::SM->emptyFloors[0]->ActiveSelf());
    EXPECT_TRUE(SaveManager::SM->emptyFloors[1]->ActiveSelf());
}

class TestSingleton : public SingletonBehaviour<TestSingleton> {};

TEST(SingletonBehaviourTest, ASecondInstanceRemovesItselfWithAnErrorAndTheFirstStays) {
    Scene scene({});
    // The pointer is static and outlives a scene. Left over from elsewhere, it would make the
    // first instance here count as the second.
    TestSingleton::In = nullptr;
    scene.Start();
    LogCapture log;
    auto& first = scene.CreateObject("First").AddComponent<TestSingleton>();
    auto& second = scene.CreateObject("Second").AddComponent<TestSingleton>();
    EXPECT_EQ(TestSingleton::In, &first);
    // The second is marked at once but stays in memory until the frame ends, so the reference can
    // still be read here. After AdvanceFrame it must not be used, and the object is looked up by
    // name instead.
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_TRUE(log.Contains("An instance of this singleton already exists."));
    scene.AdvanceFrame(1.0 / 60);
    EXPECT_EQ(scene.FindObject("Second")->GetComponent<TestSingleton>(), nullptr);
    EXPECT_EQ(TestSingleton::In, &first);
    // The scene and its first instance go away with this test, which would leave the pointer
    // dangling.
    TestSingleton::In = nullptr;
}

}  // namespace
