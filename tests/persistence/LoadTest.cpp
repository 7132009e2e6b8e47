/*
 * Checks the state of the running game after it starts from a saved game, and what a new game does
 * before it has one. A test writes the record, the lists and single keys into the preferences,
 * starts the game, and compares the managers, floors and labels with what was written. The
 * preferences must be filled before StartGame, which does the loading. Tests that depend on the
 * first frame's work run one or more frames before they look.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RawImage.h"
#include "engine/Text.h"
#include "floor/CarArrivalTime.h"
#include "format/NumberSystem.h"
#include "game/GameManager.h"
#include "game/Lvl.h"
#include "game/UpdateData.h"
#include "persistence/SaveManager.h"
#include "persistence/SavedGameFixture.h"

namespace {

class LoadTest : public SavedGameFixture {
protected:
    // A product that is put on a floor leaves localProducts, so a name no longer found there
    // counts as placed. A name that never existed would count as placed too.
    bool Placed(const std::string& product) const {
        const auto& left = UpdateData::UD->localProducts;
        return std::none_of(left.begin(), left.end(), [&](const Sprite* sprite) { return sprite->name == product; });
    }
};

TEST_F(LoadTest, RebuildsTheBuildingFromTheSavedGame) {
    // The record reads coins, boxes in the store, their total value, open floors: 12345.5 coins, 3
    // boxes worth 60 together, 3 floors. The lists are products, workers and walls, one entry per
    // floor from floor 0, each ended by a comma.
    WriteSavedGame(Record("12345.5=3=60=3", {{"DELIVERY", 4}, {"FLOOR0", 12}, {"FLOOR2", 5}}), "3,0,17,", "1,2,0,",
                   "4,4,1,");
    preferences.SetInt("Lvl", 4);
    preferences.SetString("Exp", "100");
    preferences.SetString("OfflineEarningsOneSecond", "39.6");
    StartGame();
    RunFrames(1);

    const GameManager& gm = *GameManager::GM;
    EXPECT_EQ(gm.openFloors, 3);
    const char* products[] = {"3", "0", "17"};
    const char* workers[] = {"Worker1", "Worker2", "Worker0"};
    const char* walls[] = {"Wall4", "Wall4", "Wall1"};
    for (int floor = 0; floor < 3; ++floor) {
        SCOPED_TRACE(floor);
        EXPECT_TRUE(FloorOpen(floor));
        EXPECT_EQ(Machine(floor).spriteBox->name, products[floor]);
        EXPECT_EQ(Machine(floor).worker->texture->name, workers[floor]);
        EXPECT_EQ(Machine(floor).wall->sprite->name, walls[floor]);
        EXPECT_TRUE(Placed(products[floor]));
    }
    EXPECT_FALSE(FloorOpen(3));
    // No floor was saved with product 1, so it must still be among the products left to choose.
    EXPECT_FALSE(Placed("1"));
    EXPECT_EQ(UpdateData::UD->specialListForChoicesProducts, UpdateData::UD->localProducts);

    EXPECT_EQ(UpdateData::updates.At("DELIVERY").currentUpdate, 4);
    // Updates are stored counting from 0: the saved 12 is LEVEL 13 on the floor's label. FLOOR1 is
    // not in the record and stays at 0.
    EXPECT_EQ(UpdateData::updates.At("FLOOR0").currentUpdate, 12);
    EXPECT_EQ(UpdateData::updates.At("FLOOR1").currentUpdate, 0);
    EXPECT_EQ(UpdateData::updates.At("FLOOR2").currentUpdate, 5);
    // Each floor reads its level when it first runs, after loading.
    EXPECT_EQ(SaveManager::SM->workersMachinery[0]->Child(1)->GetComponent<Text>()->text, "LEVEL 13");

    EXPECT_EQ(gm.coins, 12345.5);
    // The free offer checked further down is a tenth of this rate for one second: 39.6 / 10 =
    // 3.96.
    EXPECT_EQ(gm.offlineEarningsOneSecond, 39.6);
    EXPECT_EQ(Find("Coins").GetComponent<Text>()->text, "12K");
    EXPECT_EQ(Lvl::LV->currentLvl, 4);
    EXPECT_EQ(Lvl::LV->currentExp, 100);
    EXPECT_EQ(Lvl::LV->textLvl->text, "LEVEL 4");
    EXPECT_EQ(gm.amountBoxesStore, 3);
    EXPECT_EQ(gm.storageBoxesProfits, (std::vector<double>{20, 20, 20}));
    EXPECT_TRUE(SaveManager::SM->carArrivalTime->Enabled());
    // Loading prepares the offline figures for the zero time away it knows of: one second's worth.
    EXPECT_DOUBLE_EQ(OfflineOffer().freeCoins, 3.96);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(LoadTest, ANegativeCoinTotalLoadsAsItIsAndIsLogged) {
    WriteSavedGame(Record("-1500=0=0=1"), "3,", "1,", "4,");
    StartGame();
    RunFrames(1);

    EXPECT_EQ(GameManager::GM->coins, -1500);
    EXPECT_TRUE(log.ContainsFragment("the coin total -1500 is below 0; it loads as it is"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(LoadTest, AGameSavedBeforeWorkersAndWallsWereChosenGetsTheFirstOfEach) {
    WriteSavedGame(Record("0=0=0=2"), "5,9,");
    StartGame();
    // Two floors are open, so each missing list is filled with two entries of 0. The filled lists
    // are stored during the start itself, before a frame runs.
    EXPECT_EQ(preferences.GetString("Workers"), "0,0,");
    EXPECT_EQ(preferences.GetString("Walls"), "0,0,");
    for (int floor = 0; floor < 2; ++floor) {
        EXPECT_TRUE(FloorOpen(floor));
        EXPECT_EQ(Machine(floor).worker->texture->name, "Worker0");
        EXPECT_EQ(Machine(floor).wall->sprite->name, "Wall0");
    }
    EXPECT_EQ(Machine(1).spriteBox->name, "9");
}

TEST_F(LoadTest, TheStoreComesBackAsBoxesOfTheAverageValue) {
    // Each whole box gets value / count: 60 / 3 = 20. For 2.5 boxes worth 50 that is 20 again, but
    // only two whole boxes come back, and 0.5 gives none. The count itself keeps its fraction.
    // With 0 boxes the value text is not used, and no warning follows.
    const struct {
        const char* count;
        const char* value;
        double restoredCount;
        std::vector<double> boxes;
    } cases[] = {
        {"3", "60", 3, {20, 20, 20}},
        {"0", "not read", 0, {}},
        {"2.5", "50", 2.5, {20, 20}},  // only a damaged save holds part of a box
        {"0.5", "50", 0.5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        preferences = MemoryPreferenceStore();
        WriteSavedGame(Record(std::string("0=") + c.count + "=" + c.value + "=1"), "0,", "0,", "0,");
        StartGame();
        EXPECT_EQ(GameManager::GM->amountBoxesStore, c.restoredCount);
        EXPECT_EQ(GameManager::GM->storageBoxesProfits, c.boxes);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        session.reset();
    }
}

TEST_F(LoadTest, TheStoreBoardShowsWhatTheStoreHoldsFromTheLoadOnAndAfterEveryTruck) {
    WriteSavedGame(Record("0=3=60=1"), "0,", "0,", "0,");
    StartGame();
    const GameManager& gm = *GameManager::GM;
    const Text& boxes = *gm.currentAmountBoxesStore;
    const Text& value = *gm.currentAmountProfit;
    const auto showsTheStore = [&] {
        return boxes.text == NumberSystem::Plain(gm.amountBoxesStore) && value.text == NumberSystem::Output(StoreSum());
    };
    EXPECT_TRUE(showsTheStore()) << "loaded: " << boxes.text << " / " << value.text;
    // Through two trucks and the boxes between them, checked after every frame.
    ASSERT_TRUE(RunUntil(
        [&] {
            EXPECT_TRUE(showsTheStore()) << "frame " << GetScene().Time().frameCount << ": " << boxes.text << " / "
                                         << value.text << " for " << gm.amountBoxesStore << " boxes";
            // Ends at the first frame that fails, instead of reporting the same mismatch in every
            // later one.
            return gm.statistics.trucks == 2 || HasFailure();
        },
        30));
}

TEST_F(LoadTest, FloorsWithoutAProductEntryStayLocked) {
    WriteSavedGame(Record("0=0=0=3"), "3,0,", "0,0,", "0,0,");
    StartGame();
    // The list has 2 entries for 3 open floors, so loading stops at index 2. Floor 2 stays closed,
    // yet openFloors keeps the saved 3.
    EXPECT_TRUE(log.Contains("break getsavedProducts.Length = 2 i = 2"));
    EXPECT_TRUE(FloorOpen(0));
    EXPECT_TRUE(FloorOpen(1));
    EXPECT_FALSE(FloorOpen(2));
    EXPECT_EQ(GameManager::GM->openFloors, 3);
}

TEST_F(LoadTest, TheLevelIsRestoredThroughTheLevelComponent) {
    WriteSavedGame(Record("0=0=0=1"), "0,", "0,", "0,");
    preferences.SetInt("Lvl", 1000);
    preferences.SetString("Exp", "5");
    StartGame();
    EXPECT_EQ(Lvl::LV->textLvl->text, "MAXLEVEL 1000");
    EXPECT_EQ(Lvl::LV->barExp->FillAmount(), 1.0f);
    EXPECT_FALSE(Lvl::LV->lvlUp->Interactable());
}

TEST_F(LoadTest, ANewGameSavesNothingUntilFloorZeroIsDesigned) {
    StartGame();
    RunFrames(1);
    EXPECT_FALSE(FloorOpen(0));
    EXPECT_EQ(preferences.GetString("Save"), "") << "a player who quits in the chooser starts anew";
    FinishChooser();
    EXPECT_TRUE(FloorOpen(0));
    for (const char* list : {"Products", "Workers", "Walls"}) {
        const std::string stored = preferences.GetString(list);
        // Each entry ends with a comma, so one comma means one floor.
        EXPECT_EQ(std::count(stored.begin(), stored.end(), ','), 1) << list;
    }
    EXPECT_EQ(preferences.GetString("Save").substr(0, 9), "0=0=0=1,D");
    EXPECT_EQ(Lvl::LV->currentLvl, 1);
}

TEST_F(LoadTest, ANewGameOpensFloorZeroOnlyOnceTheDesignChooserIsClosed) {
    StartGame();
    SceneObject& chooser = *GameManager::GM->panelChooseItem;
    RunFrames(10);
    EXPECT_TRUE(chooser.ActiveSelf());
    EXPECT_FALSE(FloorOpen(0));
    EXPECT_FALSE(SaveManager::SM->carArrivalTime->Enabled());

    // Hiding the chooser is enough: by the end of the next frame floor 0 is open and
    // carArrivalTime is enabled.
    chooser.SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(FloorOpen(0));
    EXPECT_TRUE(SaveManager::SM->carArrivalTime->Enabled());
}

}  // namespace
