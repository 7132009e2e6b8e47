/*
 * Plays through the panel where a new floor gets its product, worker and wall, and checks the
 * result on the floor's machine and in the saved preferences. The tests start a game, let one
 * frame pass so that the panel opens, then tap choices or finish without any. The same slots serve
 * the three tabs, so what a slot shows has to be read before moving on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/Image.h"
#include "engine/RawImage.h"
#include "engine/Text.h"
#include "floor/WorkerMachineryBehavior.h"
#include "game/GameManager.h"
#include "game/UpdateData.h"
#include "persistence/SaveManager.h"
#include "scene/GameFixture.h"
#include "ui/UIChooseProduct.h"
#include "ui/UIUpdateBehavior.h"

namespace {

class ChooserTest : public GameFixture {
protected:
    // Looked up anew on each call, so after another StartGame it leads to the new game's panel
    // instead of the old one's.
    static UIChooseProduct& Chooser() { return *GameManager::GM->panelChooseItem->GetComponent<UIChooseProduct>(); }
    // Floors count from 0, and the index is not checked here.
    static WorkerMachineryBehavior& Machine(int floor) {
        return *SaveManager::SM->workersMachinery[static_cast<std::size_t>(floor)]->GetComponent<WorkerMachineryBehavior>();
    }
    // The frame has to run before the panel is looked for. A failed ASSERT leaves just this
    // helper, without closing the welcome; the calling test goes on.
    void StartAtTheChooser() {
        StartGame();
        RunFrames(1);
        ASSERT_TRUE(Find("PanelChooseItem").ActiveSelf()) << "a new game opens the chooser for floor 0";
        CloseWelcome();
    }
    // Copies the pointers in slot order, so the list stays valid for comparison after the slots
    // change. A product shown twice would appear twice.
    std::vector<const Sprite*> Offered() {
        std::vector<const Sprite*> offered;
        for (Image* slot : Chooser().productSelection) {
            offered.push_back(slot->sprite);
        }
        return offered;
    }
    // Compares pointers, not contents. An item that is not found gives the list's size, for
    // example 10 for a list of 10, which is no valid index.
    static int IndexIn(const std::vector<const Sprite*>& list, const Sprite* item) {
        return static_cast<int>(std::find(list.begin(), list.end(), item) - list.begin());
    }
};

TEST_F(ChooserTest, ANewGameOpensTheChooserAndTheFloorWaitsForIt) {
    StartAtTheChooser();
    RunSeconds(3);
    EXPECT_FALSE(Machine(0).Enabled());
    EXPECT_EQ(GameManager::GM->openFloors, 0);
    EXPECT_EQ(GameManager::GM->statistics.boxesMade, 0);
}

TEST_F(ChooserTest, DoneWithNothingTappedGivesAnOfferedProductAndDrawnWorkerAndWall) {
    StartAtTheChooser();
    // Must be noted before finishing, since it is what the placed product is compared with.
    const auto offered = Offered();
    FinishChooser();
    const UpdateData& ud = *UpdateData::UD;
    EXPECT_NE(std::find(offered.begin(), offered.end(), Machine(0).spriteBox), offered.end());
    ASSERT_NE(Machine(0).worker->texture, nullptr);
    ASSERT_NE(Machine(0).wall->sprite, nullptr);
    // What was drawn is not known in advance, so the expected text is built from the machine: an
    // index and a comma, such as 7, for the eighth product.
    EXPECT_EQ(preferences.GetString("Products"), std::to_string(IndexIn(ud.products, Machine(0).spriteBox)) + ",");
    EXPECT_EQ(preferences.GetString("Workers"), std::to_string(IndexIn(ud.workers, Machine(0).worker->texture)) + ",");
    EXPECT_EQ(preferences.GetString("Walls"), std::to_string(IndexIn(ud.walls, Machine(0).wall->sprite)) + ",");
    EXPECT_EQ(GameManager::GM->openFloors, 1);
    EXPECT_TRUE(Machine(0).Enabled());
    EXPECT_FALSE(preferences.GetString("Save").empty()) << "the design is saved at once";
}

TEST_F(ChooserTest, TheNewFloorsUpgradeButtonWorksFromTheFrameItShows) {
    StartAtTheChooser();
    Tap("Next");
    Tap("Next");
    Tap("DONE");
    SceneObject& cover = *GameManager::GM->rootFloors->Child(0)->FindChild("LockedCover");
    // Stops as soon as the cover is hidden, which is the earliest moment a player could tap the
    // button.
    ASSERT_TRUE(RunUntil([&] { return !cover.ActiveSelf(); }, 1));
    // The cover is gone and the button shows: a player may tap it before the floor's first step runs.
    SceneObject& button = *SaveManager::SM->workersMachinery[0];
    EXPECT_EQ(button.Name(), "FLOOR0");
    TapIn("Floor0", "ConveyorTap");  // the floor has made no box yet: nothing to speed up
    ASSERT_NO_THROW(pointer->TapObject(button));
    EXPECT_TRUE(Find("PanelUpdateFloor").ActiveSelf());
    // The internal name counts floors from 0 while the title shown counts from 1, so FLOOR0
    // appears as FLOOR1.
    EXPECT_EQ(UIUpdateBehavior::UB->nameUpdate, "FLOOR0");
    EXPECT_EQ(UIUpdateBehavior::UB->_name->text, "FLOOR1");
}

TEST_F(ChooserTest, TappedChoicesAreAppliedAndSurviveMovingBetweenTabs) {
    StartAtTheChooser();
    pointer->TapObject(Chooser().productSelection[2]->Object());
    // Products are offered in a drawn selection, so the slot's sprite is kept for the check at the
    // end. Workers and walls are checked by position instead: slot 4 must give workers[4] and be
    // saved as 4.
    const Sprite* product = Chooser().productSelection[2]->sprite;
    EXPECT_NE(Find("Daw").Parent(), nullptr);
    Tap("Next");
    EXPECT_EQ(Chooser().textValueBottom[1]->text, "+15%");
    EXPECT_EQ(Chooser().nameChoiceText[0]->text, "SPEED:");
    pointer->TapObject(Chooser().productSelection[4]->Object());
    Tap("Next");
    EXPECT_EQ(Chooser().textValueBottom[5]->text, "+10%");
    pointer->TapObject(Chooser().productSelection[1]->Object());
    Tap("Previous");
    Tap("Previous");
    // Two steps back from the wall tab lead to the products, where the mark must hang on slot 2
    // again, not on slot 1 or 4 tapped since.
    EXPECT_EQ(GetScene().FindObject("Daw")->Parent(), &Chooser().productSelection[2]->Object())
        << "the mark comes back on the product chosen before";
    Tap("Next");
    Tap("Next");
    Tap("DONE");
    RunFrames(1);
    EXPECT_EQ(Machine(0).spriteBox, product);
    EXPECT_EQ(Machine(0).worker->texture, UpdateData::UD->workers[4]);
    EXPECT_EQ(Machine(0).wall->sprite, UpdateData::UD->walls[1]);
    EXPECT_EQ(preferences.GetString("Workers"), "4,");
    EXPECT_EQ(preferences.GetString("Walls"), "1,");
}

TEST_F(ChooserTest, OneOpeningOffersSixDifferentProductsNeverOneAlreadyPlaced) {
    // The offers depend on the seed, so twenty different games are tried; a fixed seed makes a
    // failure repeatable.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        preferences = MemoryPreferenceStore();  // a new game each time
        StartGame(seed);
        RunFrames(1);
        const auto firstOffer = Offered();
        // The set merges equal pointers, so one product offered twice would leave 5.
        EXPECT_EQ(std::set<const Sprite*>(firstOffer.begin(), firstOffer.end()).size(), 6u);
        FinishChooser();
        const Sprite* placed = Machine(0).spriteBox;
        // The second floor's chooser, opened as a purchase opens it.
        Chooser().workerMachineryBehavior = &Machine(1);
        GameManager::GM->panelChooseItem->SetActive(true);
        const auto secondOffer = Offered();
        EXPECT_EQ(std::set<const Sprite*>(secondOffer.begin(), secondOffer.end()).size(), 6u);
        EXPECT_EQ(std::find(secondOffer.begin(), secondOffer.end(), placed), secondOffer.end()) << "seed " << seed;
        // Checked while the second offer is open: the five products not placed must be in the pool
        // even if some of them are on show again.
        for (const Sprite* product : firstOffer) {
            if (product != placed) {
                EXPECT_NE(std::find(UpdateData::UD->localProducts.begin(), UpdateData::UD->localProducts.end(), product),
                          UpdateData::UD->localProducts.end())
                    << "offers not taken go back to the pool";
            }
        }
    }
}

}  // namespace
