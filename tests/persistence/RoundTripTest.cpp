/*
 * Plays a game on a preference store in a temporary folder, ends it, opens the same folder again
 * and checks that the building comes back as it was. The first test drives GameSession itself with
 * a hand-moved clock and compares two SavedState snapshots; the second goes through the simulate
 * command and compares the numbers in its JSON summaries. Snapshots are read through the global
 * game objects, so a session must be alive and started when one is taken. The folder is all that
 * passes from one game to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/SimulateCommand.h"
#include "engine/Image.h"
#include "engine/ManualClock.h"
#include "engine/RawImage.h"
#include "floor/WorkerMachineryBehavior.h"
#include "format/NumberText.h"
#include "game/GameManager.h"
#include "game/Lvl.h"
#include "game/UpdateData.h"
#include "persistence/SaveManager.h"
#include "services/SilentAudioBackend.h"
#include "store/SqlitePreferenceStore.h"
#include "store/TemporaryDirectory.h"

namespace {

// Where the building stands, as far as the saved game keeps it. Amounts are compared in their stored
// form, which keeps 15 significant digits.
struct SavedState {
    std::string coins;
    int level = 0;
    std::string exp;
    int openFloors = 0;
    std::vector<std::string> designs;  // product, worker and wall of each open floor
    std::map<std::string, int> upgradeLevels;
    double storeCount = 0;
    std::string storeValue;
    std::string rate;

    bool operator==(const SavedState&) const = default;

    // Reads the globals GM, LV and SM, so it describes whichever session is alive at the call. The
    // first test therefore takes its "before" inside the block that owns the first session.
    static SavedState Of() {
        const GameManager& gm = *GameManager::GM;
        SavedState state;
        state.coins = StoredNumberText(gm.coins);
        state.level = Lvl::LV->currentLvl;
        state.exp = StoredNumberText(Lvl::LV->currentExp);
        state.openFloors = gm.openFloors;
        for (int floor = 0; floor < gm.openFloors; ++floor) {
            const auto& machine = *SaveManager::SM->workersMachinery[static_cast<std::size_t>(floor)]
                                       ->GetComponent<WorkerMachineryBehavior>();
            state.designs.push_back(machine.spriteBox->name + "/" + machine.worker->texture->name + "/" +
                                    machine.wall->sprite->name);
        }
        for (const auto& [key, update] : UpdateData::updates) {
            state.upgradeLevels[key] = update->currentUpdate;
        }
        state.storeCount = gm.amountBoxesStore;
        // Only the count and the sum of the boxes can be compared across a restart, because
        // restored boxes carry the average and not their own values.
        double storeValue = 0;
        for (double box : gm.storageBoxesProfits) {
            storeValue += box;
        }
        state.storeValue = StoredNumberText(storeValue);
        state.rate = StoredNumberText(gm.offlineEarningsOneSecond);
        return state;
    }
};

std::ostream& operator<<(std::ostream& out, const SavedState& s) {
    out << "coins " << s.coins << ", level " << s.level << ", exp " << s.exp << ", floors " << s.openFloors << " (";
    for (const std::string& design : s.designs) {
        out << design << " ";
    }
    out << "), store " << s.storeCount << " worth " << s.storeValue << ", rate " << s.rate << ", upgrades";
    for (const auto& [key, level] : s.upgradeLevels) {
        out << " " << key << "=" << level;
    }
    return out;
}

std::unique_ptr<SqlitePreferenceStore> OpenStore(const TemporaryDirectory& folder) {
    auto opened = SqlitePreferenceStore::Open(folder.Path() / "prefs.sqlite");
    // EXPECT and not ASSERT, because a fatal gtest assertion can only stand in a function that
    // returns void.
    EXPECT_NE(opened.store, nullptr) << opened.error;
    return std::move(opened.store);
}

TEST(RoundTripTest, TenMinutesIntoADataFolderComeBackAsTheyWere) {
    TemporaryDirectory folder;
    ManualClock clock(LocalDateTime::FromLocalCivil({2026, 6, 1, 12, 0, 0}, 7200));
    SilentAudioBackend audio;
    SavedState before;
    {
        // Declared before the session, the store is destroyed after it, and both are gone at the
        // end of this block. The second store opens the folder only then.
        auto store = OpenStore(folder);
        // Three designed floors with upgrades, as a player leaves them.
        store->SetString("Save", "5000=0=0=3,DELIVERY=40,FLOOR0=30,FLOOR1=12,FLOOR2=3,");
        // The lists run by floor: floor 0 takes the first entry of each, product 3, worker 1 and
        // wall 4, which the test expects below as "3/Worker1/Wall4".
        store->SetString("Products", "3,0,17,");
        store->SetString("Workers", "1,2,0,");
        store->SetString("Walls", "4,4,1,");
        store->SetInt("Lvl", 3);
        store->SetString("Exp", "250");
        store->Flush();
        GameSession game(*store, clock, audio, {7});
        game.Start();
        // 600 * 60 = 36000 frames of 1/60 second make the ten minutes. The clock and the scene
        // take the same step, so the time of day and the time played stay together.
        for (int frame = 0; frame < 600 * 60; ++frame) {
            clock.Advance(1.0 / 60);
            game.GetScene().AdvanceFrame(1.0 / 60);
        }
        game.GetScene().NotifyQuit();
        // Quitting saves, and no frame runs between that and the snapshot, so the snapshot shows
        // the same moment as the saved game.
        before = SavedState::Of();
        ASSERT_GT(GameManager::GM->statistics.trucks, 50);
        ASSERT_GT(before.storeCount, 0) << "boxes wait in the store when the game ends";
    }
    auto store = OpenStore(folder);
    // The clock has not moved since the first game quit, and the snapshot is taken before a frame
    // runs, so neither time away nor new play can change the amounts.
    GameSession game(*store, clock, audio, {7});
    game.Start();
    const SavedState after = SavedState::Of();
    EXPECT_EQ(after, before);
    EXPECT_EQ(after.designs, (std::vector<std::string>{"3/Worker1/Wall4", "0/Worker2/Wall4", "17/Worker0/Wall1"}));
    const auto& boxes = GameManager::GM->storageBoxesProfits;
    // The count was asserted to be above 0, so once the sizes agree the loop below has boxes to
    // check.
    ASSERT_EQ(static_cast<double>(boxes.size()), before.storeCount);
    for (double box : boxes) {
        EXPECT_EQ(box, boxes.front()) << "every restored box carries the average";
    }
    EXPECT_EQ(store->GetString("Products"), "3,0,17,");
}

// The value of a key in simulate's one-line JSON summary.
double JsonNumber(const std::string& json, const std::string& key) {
    // The number starts after the key, its two quotes and the colon: for "rate" that is 4 + 3 = 7
    // characters from the opening quote. stod stops by itself at the comma or brace behind the
    // number.
    const std::size_t at = json.find("\"" + key + "\":");
    EXPECT_NE(at, std::string::npos) << key;
    return std::stod(json.substr(at + key.size() + 3));
}

std::string Simulate(SimulateOptions options) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunSimulateCommand(options, out, err), 0) << err.str();
    return out.str();
}

TEST(RoundTripTest, SimulateKeepsItsGameInTheDataFolderAndOffersTheTimeAway) {
    TemporaryDirectory folder;
    SimulateOptions options;
    options.dataDir = folder.Path();
    options.seconds = 600;
    const std::string first = Simulate(options);

    // With no seconds played, the second summary shows what was loaded from the folder, next to an
    // offer for 180 seconds away.
    options.seconds = 0;
    options.awaySeconds = 180;
    const std::string second = Simulate(options);
    for (const char* key : {"coins", "level", "exp", "openFloors", "storeBoxes", "rate"}) {
        const double saved = JsonNumber(first, key);
        // The stored form keeps 15 significant digits, which can shift a value by up to 5 parts in
        // 10^15; the tolerance is twice that. A saved 0 has to come back as exactly 0.
        EXPECT_NEAR(JsonNumber(second, key), saved, std::abs(saved) * 1e-14) << key;
    }
    EXPECT_EQ(JsonNumber(first, "offlineFree"), 0);
    const double rate = JsonNumber(first, "rate");
    ASSERT_GT(rate, 0);
    // The free offer is a tenth of what the time away would earn, and the video doubles it: a rate
    // of 50 gives 50 * 180 / 10 = 900, or 1800.
    EXPECT_DOUBLE_EQ(JsonNumber(second, "offlineFree"), rate * 180 / 10);
    EXPECT_DOUBLE_EQ(JsonNumber(second, "offlineVideo"), rate * 180 / 10 * 2);

    // No time away before the start, so an offer in this run can only come from the pause, which
    // begins 10 seconds into the 30 played.
    options.awaySeconds = 0;
    options.seconds = 30;
    options.pauseAt = 10;
    options.pauseSeconds = 3600;
    const std::string paused = Simulate(options);
    EXPECT_GT(JsonNumber(paused, "offlineFree"), 0) << "a pause of an hour during the run offers its earnings";
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "cratewick.log"));
}

}  // namespace
