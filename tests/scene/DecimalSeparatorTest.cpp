#include <gtest/gtest.h>

#include "engine/Text.h"
#include "format/NiceCurrencyFormat.h"
#include "persistence/SavedGameFixture.h"

namespace {

// The game as a player with a decimal comma in their locale sees it: the play command hands the
// formatter the user's separator.
class DecimalSeparatorTest : public SavedGameFixture {
protected:
    void SetUp() override { NiceCurrencyFormat::SetDecimalSeparator(','); }
    void TearDown() override { NiceCurrencyFormat::SetDecimalSeparator('.'); }
    std::string Label(std::string_view name) { return Find(name).GetComponent<Text>()->text; }
};

TEST_F(DecimalSeparatorTest, LabelsShowTheUsersSeparatorAndTheSavedGameKeepsTheFullStop) {
    WriteSavedGame(Record("1234.5=3=60=1"), "0,", "0,", "0,");
    preferences.SetString("OfflineEarningsOneSecond", "39.6");
    StartGame();
    RunFrames(30);
    EXPECT_EQ(Label("Coins"), "1,2K");
    EXPECT_EQ(Label("Countdown"), "4,5") << "the truck's countdown, half a second in";

    GetScene().NotifyPause(true);
    EXPECT_EQ(preferences.GetString("Save").substr(0, 14), "1234.5=3=60=1,");
    EXPECT_EQ(preferences.GetString("OfflineEarningsOneSecond"), "39.6");
}

}  // namespace
