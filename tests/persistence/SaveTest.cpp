/*
 * Pins down what the game writes into its preferences and when. Most tests set the global game
 * objects by hand, trigger a save through Save, a coin change, a truck's pay, a pause or a quit,
 * and then read the stored keys back as text. The store's commit and flush counters tell a quick
 * save from one that waits for the disk. The remaining tests cover reading QuitTime back and the
 * reset by DeleteSave, after which saving stays blocked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "game/UpdateData.h"
#include "persistence/SaveManager.h"
#include "persistence/SavedGameFixture.h"

namespace {

class SaveTest : public SavedGameFixture {
protected:
    // Saving does nothing while no floor is open, so each test begins with one. The game starts
    // with 0 coins and an empty store, which the expected records below rely on.
    void SetUp() override { StartGameWithFirstFloor(); }
};

TEST_F(SaveTest, WritesTheCoreRecordByteForByte) {
    GameManager& gm = *GameManager::GM;
    gm.coins = 150;
    // The first group of the record reads coins=boxes=their worth=open floors, so these three
    // boxes appear as 3 and 10 + 20 + 30 = 60.
    gm.storageBoxesProfits = {10, 20, 30};
    gm.amountBoxesStore = 3;
    gm.openFloors = 2;
    gm.offlineEarningsOneSecond = 12.5;
    UpdateData::updates.At("DELIVERY").currentUpdate = 4;
    UpdateData::updates.At("FLOOR0").currentUpdate = 12;
    Lvl::LV->currentLvl = 7;
    Lvl::LV->currentExp = 2.5;
    clock.SetNow(LocalDateTime::FromLocalCivil({2026, 6, 1, 12, 0, 0}, 7200));

    SaveManager::SM->Save();

    EXPECT_EQ(preferences.GetString("Save"),
              "150=3=60=2,DELIVERY=4,FLOOR0=12,FLOOR1=0,FLOOR2=0,FLOOR3=0,FLOOR4=0,FLOOR5=0,FLOOR6=0,FLOOR7=0,FLOOR8=0,"
              "FLOOR9=0,FLOOR10=0,FLOOR11=0,FLOOR12=0,FLOOR13=0,FLOOR14=0,FLOOR15=0,FLOOR16=0,FLOOR17=0,FLOOR18=0,"
              "FLOOR19=0,");
    EXPECT_EQ(preferences.GetFloat("Version"), 1.0f);
    EXPECT_EQ(preferences.GetString("OfflineEarningsOneSecond"), "12.5");
    EXPECT_EQ(preferences.GetInt("Lvl"), 7);
    EXPECT_EQ(preferences.GetString("Exp"), "2.5");
    // The clock shows 2026-06-01 12:00:00 two hours east of UTC.
    EXPECT_EQ(preferences.GetString("QuitTime"), "-8584212988854775808");
}

TEST_F(SaveTest, TheStoreValueCountsOnlyTheBoxesTheCountCovers) {
    GameManager& gm = *GameManager::GM;
    gm.coins = 0;
    gm.storageBoxesProfits = {10, 20, 30};
    // Three boxes are held but the count says none, so the stored worth must be 0 and not 60.
    gm.amountBoxesStore = 0;
    SaveManager::SM->Save();
    // Nine characters take in the whole first group, its comma and the D of DELIVERY, so a longer
    // number in the group would show.
    EXPECT_EQ(preferences.GetString("Save").substr(0, 9), "0=0=0=1,D");

    // A count of 2.5 (which only a damaged save gives) covers the boxes at positions 0 to 2.
    gm.amountBoxesStore = 2.5;
    SaveManager::SM->Save();
    EXPECT_EQ(preferences.GetString("Save").substr(0, 10), "0=2.5=60=1");
    // Positions 0 and 1 exist and position 2, which the count still covers, does not: 10 + 20 =
    // 30.
    gm.storageBoxesProfits = {10, 20};
    SaveManager::SM->Save();
    EXPECT_EQ(preferences.GetString("Save").substr(0, 10), "0=2.5=30=1") << "the sum stops at the boxes held";
}

TEST_F(SaveTest, StoresNumbersInTheGeneralFifteenDigitForm) {
    // The third value has 21 digits and is rounded to 15, ending in 346 where the digits ran
    // 34567. The fourth shows that small numbers also go over to an exponent, written with at
    // least two digits.
    const struct {
        double value;
        const char* text;
    } cases[] = {{150, "150"}, {2.5, "2.5"}, {123456789012345678901.0, "1.23456789012346E+20"}, {1e-5, "1E-05"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        GameManager::GM->coins = c.value;
        // Coins, rate and experience get the same value because all three are stored in this one
        // form.
        GameManager::GM->offlineEarningsOneSecond = c.value;
        Lvl::LV->currentExp = c.value;
        SaveManager::SM->Save();
        const std::string firstGroup = std::string(c.text) + "=0=0=1,";
        EXPECT_EQ(preferences.GetString("Save").substr(0, firstGroup.size()), firstGroup);
        EXPECT_EQ(preferences.GetString("OfflineEarningsOneSecond"), c.text);
        EXPECT_EQ(preferences.GetString("Exp"), c.text);
    }
}

TEST_F(SaveTest, QuitTimeIsTheLocalDateTimeWordAndReadsBackInTheSameZone) {
    // The word holds the UTC moment in ticks of 100 nanoseconds since year 1, with the top bit set
    // as the local mark, hence the minus sign. Adding 2^63 to the first word gives
    // 639159048000000000 ticks, which is 10:00 UTC for 12:00 two hours east. In the last case the
    // moment is -36000000000 ticks; 2^62 is added to it before the mark.
    const struct {
        CivilDateTime local;
        std::int32_t offsetSeconds;
        const char* word;
    } cases[] = {
        {{2026, 6, 1, 12, 0, 0}, 7200, "-8584212988854775808"},
        {{2026, 1, 15, 8, 30, 0}, -18000, "-8584331230854775808"},
        // An hour after the calendar starts, two hours east: the UTC moment lies before it and is stored 2^62 up.
        {{1, 1, 1, 1, 0, 0}, 7200, "-4611686054427387904"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        clock.SetNow(LocalDateTime::FromLocalCivil(c.local, c.offsetSeconds));
        SaveManager::SM->Save();
        EXPECT_EQ(preferences.GetString("QuitTime"), c.word);
        // The clock still stands in the zone of the case, so reading gives the local time back:
        // 12:00 in the first case, not the 10:00 that was stored.
        EXPECT_EQ(SaveManager::QuitTimeLocalTicks(c.word, clock), LocalDateTime::TicksFromCivil(c.local));
    }
}

TEST_F(SaveTest, QuitTimeTextsThatHoldNoMomentReadAsNothing) {
    EXPECT_EQ(SaveManager::QuitTimeLocalTicks("0", clock), 0) << "a word without the local mark is its own ticks";
    // The optional keeps "no moment" apart from a real 0. The fourth text does not fit 64 bits;
    // the last fits, but without its mark it leaves 4000000000000000000 ticks, more than 12,000
    // years.
    for (const char* text :
         {"", "abc", "12.5", "99999999999999999999", "9223372036854775807", "-5223372036854775808"}) {
        EXPECT_EQ(SaveManager::QuitTimeLocalTicks(text, clock), std::nullopt) << text;
    }
}

TEST_F(SaveTest, EveryCoinChangeSavesAndCommitsWithoutWaitingForTheDisk) {
    const int flushes = preferences.FlushCount();
    const int commits = preferences.CommitCount();
    Income::I->ChangeCoins(75);
    EXPECT_EQ(preferences.GetString("Save").substr(0, 3), "75=");
    // A commit without a flush: the coin change stores the record but does not hold up the frame
    // for the disk.
    EXPECT_EQ(preferences.CommitCount(), commits + 1);
    EXPECT_EQ(preferences.FlushCount(), flushes);
}

TEST_F(SaveTest, SavesWaitForTheDiskOnceAMinuteOfPlay) {
    const long long trucksBefore = GameManager::GM->statistics.trucks;
    const int commitsBefore = preferences.CommitCount();
    const int flushesBefore = preferences.FlushCount();
    // Starts with second 0, so the wait before the first flush is held to the same bounds as the
    // later ones.
    std::vector<int> flushedAt{0};
    for (int second = 1; second <= 300; ++second) {
        // The counter is sampled before each second of play, so a flush is noted under the whole
        // second it fell in. The bounds below leave some slack for that.
        const int flushes = preferences.FlushCount();
        RunSeconds(1);
        if (preferences.FlushCount() != flushes) {
            flushedAt.push_back(second);
        }
    }
    const long long trucks = GameManager::GM->statistics.trucks - trucksBefore;
    const int flushes = preferences.FlushCount() - flushesBefore;
    ASSERT_GT(trucks, 30) << "trucks pay every few seconds";
    // A save ends in either a commit or a flush, so the two counts together must equal the number
    // of trucks that paid.
    EXPECT_EQ(preferences.CommitCount() - commitsBefore + flushes, trucks) << "each truck's pay is saved once";
    for (std::size_t i = 1; i < flushedAt.size(); ++i) {
        EXPECT_GE(flushedAt[i] - flushedAt[i - 1], 59) << "no more than one wait for the disk a minute";
        EXPECT_LE(flushedAt[i] - flushedAt[i - 1], 70) << "a minute and the next truck's few seconds at the most";
    }
    // Without this the loop above would pass with no flush at all. Even at the longest gap of 70
    // seconds, four flushes fit into 4 * 70 = 280 of the 300 seconds.
    EXPECT_GE(flushes, 4);
}

TEST_F(SaveTest, NothingIsSavedBeforeTheFirstFloorIsDesigned) {
    const std::string before = preferences.GetString("Save");
    GameManager::GM->openFloors = 0;
    Income::I->ChangeCoins(75);
    EXPECT_EQ(preferences.GetString("Save"), before);
}

TEST_F(SaveTest, PauseAndQuitSaveAndFlush) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        clock.Advance(30);
        // Added directly and not through ChangeCoins, which would save by itself. The pause round
        // then stores 1 coin and the quit round 2, so each round proves its own save.
        GameManager::GM->coins += 1;
        const int flushes = preferences.FlushCount();
        quit ? GetScene().NotifyQuit() : GetScene().NotifyPause(true);
        EXPECT_EQ(preferences.GetString("QuitTime"), std::to_string(SaveManager::DateTimeWord(clock.Now())));
        EXPECT_EQ(preferences.GetString("Save").substr(0, 2), quit ? "2=" : "1=");
        EXPECT_GT(preferences.FlushCount(), flushes);
    }
}

TEST_F(SaveTest, DeleteSaveResetsTheSavedGameAndBlocksSavingUntilTheNextStart) {
    Income::I->ChangeCoins(500);
    // These settings and counters are not part of the saved game and must outlive the reset;
    // TutorialStep and RatePressed below are set so that their return to 0 can be seen.
    preferences.SetInt("MusicOn", 1);
    preferences.SetInt("SoundOn", 1);
    preferences.SetInt("sum_count_", 7);
    preferences.SetString("inst_time", "6/1/2026 12:00:00 PM");
    preferences.SetInt("LEVEL30", 1);
    preferences.SetInt("TutorialStep", 5);
    preferences.SetInt("RatePressed", 1);
    const int flushes = preferences.FlushCount();

    SaveManager::SM->DeleteSave();

    for (const char* key : {"Save", "QuitTime", "OfflineEarningsOneSecond", "Products", "Workers", "Walls"}) {
        // The default "missing" tells a key stored as an empty string from one that was removed.
        // The -1 below does the same for the numbers.
        EXPECT_EQ(preferences.GetString(key, "missing"), "") << key;
    }
    EXPECT_EQ(preferences.GetString("Exp"), "0");
    for (const char* key : {"Lvl", "RatePressed", "TutorialStep"}) {
        EXPECT_TRUE(preferences.HasKey(key)) << key;
        EXPECT_EQ(preferences.GetInt(key, -1), 0) << key;
    }
    EXPECT_EQ(preferences.GetInt("MusicOn"), 1);
    EXPECT_EQ(preferences.GetInt("SoundOn"), 1);
    EXPECT_EQ(preferences.GetInt("sum_count_"), 7);
    EXPECT_EQ(preferences.GetString("inst_time"), "6/1/2026 12:00:00 PM");
    EXPECT_EQ(preferences.GetInt("LEVEL30"), 1);
    EXPECT_EQ(preferences.GetFloat("Version"), 1.0f);
    EXPECT_GT(preferences.FlushCount(), flushes) << "the reset is made durable at once";
    EXPECT_EQ(GameManager::GM->coins, 0);
    EXPECT_EQ(GameManager::GM->openFloors, 0);

    // With no floor open, saving would be off anyway. Opening one leaves the block set by
    // DeleteSave as the only thing that can stop the coin change, the trucks and the pause from
    // saving.
    GameManager::GM->openFloors = 1;  // even with a floor open again
    Income::I->ChangeCoins(900);
    RunSeconds(12);  // trucks pay
    GetScene().NotifyPause(true);
    EXPECT_EQ(preferences.GetString("Save"), "");
    EXPECT_EQ(preferences.GetString("QuitTime"), "");
}

}  // namespace
