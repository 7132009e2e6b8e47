/*
 * Plays the real game through a bot and judges the result from the game's own state, then checks
 * the parser that reads displayed amounts back into numbers. The bot tests start the game, attach
 * the bot, and let PlayUntil alternate one frame of the game with one step of the bot until a
 * condition holds. What the bot achieved is read from the managers' static pointers, which are
 * reached through the scene the fixture built. The simulate test goes through the command instead
 * and takes its figures from the printed summary.
 */
#include "app/AutoPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/DisplayNumberParser.h"
#include "app/SimulateCommand.h"
#include "engine/Image.h"
#include "engine/RawImage.h"
#include "floor/WorkerMachineryBehavior.h"
#include "format/NiceCurrencyFormat.h"
#include "format/NumberSystem.h"
#include "game/GameManager.h"
#include "game/Lvl.h"
#include "game/ProductDataProfit.h"
#include "game/UpdateData.h"
#include "scene/GameFixture.h"
#include "store/TemporaryDirectory.h"
#include "ui/MoveToCoinsTopPanel.h"
#include "ui/Tutorial.h"
#include "ui/UIChooseProduct.h"

namespace {

class AutoPlayerTest : public GameFixture {
protected:
    // The game is started first, so the bot is handed the scene of a game that has already begun.
    void StartWithBot() {
        StartGame();
        bot = std::make_unique<AutoPlayer>(GetScene());
    }
    // Lets the bot play, frame by frame, until the condition holds or the game time runs out.
    bool PlayUntil(double seconds, const std::function<bool()>& done) {
        // The limit is the scene's clock, not the wall's, and it counts from the current moment,
        // so consecutive calls in one test get their full time one after the other.
        const double end = GetScene().Time().time + seconds;
        while (GetScene().Time().time < end) {
            RunFrames(1);
            // The bot acts on the frame just run and the condition is tested after that, so a
            // state the bot brings about is seen before the next frame can change it.
            bot->AfterFrame();
            if (done()) {
                return true;
            }
        }
        return false;
    }
    static UIChooseProduct& Chooser() { return *GameManager::GM->panelChooseItem->GetComponent<UIChooseProduct>(); }
    static int LevelsBought() {
        // Sums the levels the upgrades hold now. That equals the number bought as long as the
        // upgrades begin at level 0, which is what lets the tutorial test compare it with the
        // bot's own count.
        int levels = 0;
        for (const auto& [key, upgrade] : UpdateData::updates) {
            levels += upgrade->currentUpdate;
        }
        return levels;
    }

    std::unique_ptr<AutoPlayer> bot;
};

TEST_F(AutoPlayerTest, PlaysTheTutorialThroughToItsEndAndBuysAnUpgrade) {
    StartWithBot();
    ASSERT_TRUE(PlayUntil(180, [] { return Tutorial::T->finished; }))
        << "step " << static_cast<int>(Tutorial::T->currentStep);
    EXPECT_FALSE(Find("HintWelcome").ActiveSelf());
    EXPECT_GE(GameManager::GM->openFloors, 1);
    EXPECT_EQ(preferences.GetInt("TutorialStep"), 5);
    EXPECT_GE(Lvl::LV->currentLvl, 2);
    EXPECT_GE(bot->UpgradesBought(), 1);
    EXPECT_EQ(bot->UpgradesBought(), LevelsBought()) << "the bot counts what the game sold it";
}

TEST_F(AutoPlayerTest, TakesEveryLevelUpWithItsBonusAndGoesOnPlaying) {
    StartWithBot();
    // Each level-up opens the bonus panel and then the reward panel over the level-up button: a bot
    // that left either open would stay at the first level-up.
    ASSERT_TRUE(PlayUntil(240, [] { return Lvl::LV->currentLvl >= 5; })) << "level " << Lvl::LV->currentLvl;
    // The condition above can come true while the fifth level's panels are still open, so the bot
    // gets a few more seconds to close both.
    EXPECT_TRUE(
        PlayUntil(5, [this] { return !Find("PanelBonusLvlUp").ActiveSelf() && !Find("PanelReward").ActiveSelf(); }));
}

TEST_F(AutoPlayerTest, DesignsEachFloorWithTheBestPricedProductOnOfferAndTheBestWorker) {
    StartWithBot();
    int designed = 0;
    std::vector<const Sprite*> offered;
    WorkerMachineryBehavior* machine = nullptr;
    // Floor 3's prices are thousands ("5.4K"), so the choice reads suffixed amounts back.
    PlayUntil(900, [&] {
        // The machine pointer doubles as the memory of the last frame: null means the chooser was
        // closed. Opening it records the machine and the offers, closing it checks the choice, and
        // the frames between do nothing.
        const bool open = GameManager::GM->panelChooseItem->ActiveSelf();
        if (open && !machine) {
            machine = Chooser().workerMachineryBehavior;
            offered.clear();
            for (const Image* slot : Chooser().productSelection) {
                offered.push_back(slot->sprite);
            }
        } else if (!open && machine) {
            // The base profit belongs to the floor, found by its position among its siblings, and
            // the product's own profit is worked out from that base.
            const double base =
                UpdateData::UD->profitsFloors.at(static_cast<std::size_t>(machine->Object().Parent()->SiblingIndex()));
            const auto profit = [base](const Sprite* product) {
                return ProductDataProfit::PDP->GetDataFirstProfit(base, product->name);
            };
            const Sprite* best =
                *std::max_element(offered.begin(), offered.end(),
                                  [&](const Sprite* a, const Sprite* b) { return profit(a) < profit(b); });
            // The bot reads the prices the slots show: two offers that both show "6.1K" are alike to it.
            EXPECT_EQ(NumberSystem::Output(profit(machine->spriteBox)), NumberSystem::Output(profit(best)))
                << "floor " << machine->Object().Name();
            // The workers' bonuses read "+10", "+15%", ...: the second is the best.
            EXPECT_EQ(machine->worker->texture, UpdateData::UD->workers.at(1));
            // Forgetting the machine arms the check for the next floor's chooser.
            machine = nullptr;
            ++designed;
        }
        // Three open floors are not enough to stop: while a machine is remembered, its choice has
        // yet to be checked.
        return GameManager::GM->openFloors >= 3 && !machine;
    });
    EXPECT_GE(designed, 2);
    EXPECT_EQ(bot->FloorsBought(), GameManager::GM->openFloors - 1) << "the first floor comes with the game";
    EXPECT_GE(GameManager::GM->openFloors, 3)
        << "the third floor needs a scroll: its buy button starts under the top bar";
}

TEST_F(AutoPlayerTest, CollectsARewardThatCameOverTheChooserAndThenDesignsTheFloor) {
    StartWithBot();
    ASSERT_TRUE(PlayUntil(60, [] { return GameManager::GM->openFloors >= 1; }));
    // The first floor's chooser has to be closed, or the check for an open chooser further down
    // could be met by the wrong one.
    ASSERT_TRUE(PlayUntil(5, [] { return !GameManager::GM->panelChooseItem->ActiveSelf(); }));
    // The second floor is bought, and a video's reward comes while its chooser is open.
    Lvl::LV->currentLvl = std::max(Lvl::LV->currentLvl, UpdateData::UD->openFloorEachAmountLvl);
    // The level was written straight into its field, so the locks are brought up to date by hand
    // before the floor's button is clicked.
    Lvl::LV->UpdateFloorLocks();
    Income::I->ChangeCoins(100000);
    // Floors count from 0 here, so index 1 is the second floor.
    SaveManager::SM->emptyFloors.at(1)->Child(1)->GetComponent<Button>()->Click();
    ASSERT_TRUE(GameManager::GM->panelChooseItem->ActiveSelf());
    GameManager::GM->rewardPanel->OpenRewardPanel(500);
    // Read after the floor is paid for, so its price stays out of the comparison and the 500 must
    // show on top of this amount.
    const double coins = GameManager::GM->coins;
    EXPECT_TRUE(PlayUntil(20, [] { return GameManager::GM->openFloors >= 2; })) << "the bot was stuck";
    EXPECT_GE(GameManager::GM->coins, coins + 500);
}

// The numbers of one field of the one-line JSON summary: a number, or the entries of a list.
std::vector<double> Field(const std::string& json, const std::string& name) {
    // The quotes and the colon make the match whole: looking for "level" does not stop at
    // "levelReachedAt".
    const std::string key = "\"" + name + "\":";
    std::size_t at = json.find(key);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no field " << name << " in " << json;
        // The failure is recorded but the test goes on, and a caller that takes at(0) of this
        // empty result throws.
        return {};
    }
    at += key.size();
    const bool list = json[at] == '[';
    // A list ends at its bracket and a single number at the next comma or brace. For [12.5,61] the
    // text between the brackets is split into 12.5 and 61; an empty list yields no values.
    const std::size_t end = json.find_first_of(list ? "]" : ",}", at);
    std::istringstream entries(json.substr(at + (list ? 1 : 0), end - at - (list ? 1 : 0)));
    std::vector<double> values;
    for (std::string entry; std::getline(entries, entry, ',');) {
        values.push_back(std::stod(entry));
    }
    return values;
}

TEST_F(AutoPlayerTest, CatchesTheWingedBoxInFlightAndCollectsItsTenSeconds) {
    StartWithBot();
    const auto tapped = [] { return GameManager::GM->statistics.carriersTapped; };
    // The condition is never true, so this simply plays 175 seconds, and its result is of no
    // interest.
    PlayUntil(175, [] { return false; });
    const std::int64_t before = tapped();
    // Its three minutes are counted while no panel is open, and the bot opens many.
    ASSERT_TRUE(PlayUntil(180, [&] { return tapped() > before; })) << "the box came";
    // PlayUntil returned right after the step that saw the tap counted, so the rate is read before
    // another frame can move it and the reward can be compared exactly.
    const double rate = GameManager::GM->offlineEarningsOneSecond;
    EXPECT_GT(rate, 0);
    EXPECT_EQ(GameManager::GM->rewardPanel->rewardCoins, rate * 10);
    const double coins = GameManager::GM->coins;
    ASSERT_TRUE(PlayUntil(5, [&] { return !Find("PanelReward").ActiveSelf(); }));
    EXPECT_GE(GameManager::GM->coins, coins + rate * 10) << "collected";
}

TEST(AutoplaySimulateTest, TheSummaryTellsWhenEachFloorOpenedAndEachLevelCameAndThePlotIsWritten) {
    TemporaryDirectory folder;
    SimulateOptions options;
    options.seconds = 600;
    options.autoplay = true;
    options.plotFile = folder.Path() / "run.svg";
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunSimulateCommand(options, out, err), 0) << err.str();
    const std::string json = out.str();

    EXPECT_EQ(Field(json, "tutorialStep"), std::vector<double>{5});
    EXPECT_GE(Field(json, "upgradesBought").at(0), 10);
    const std::vector<double> floors = Field(json, "floorOpenedAt");
    const std::vector<double> levels = Field(json, "levelReachedAt");
    // Nothing was saved beforehand, so the number of opening times must match the number of open
    // floors.
    EXPECT_EQ(floors.size(), Field(json, "openFloors").at(0)) << "a new game opens every floor in the run";
    // The game starts at level 1, which is not reached but given: a run that ends at level 5 lists
    // four times.
    EXPECT_EQ(levels.size() + 1, Field(json, "level").at(0));
    EXPECT_TRUE(std::is_sorted(floors.begin(), floors.end()));
    EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end()));
    ASSERT_FALSE(floors.empty());
    ASSERT_FALSE(levels.empty());
    EXPECT_GT(floors.front(), 0);
    EXPECT_LE(levels.back(), 600);

    std::ifstream plot(*options.plotFile);
    // Stream buffer iterators keep white space, so the final line break can be checked too.
    const std::string svg((std::istreambuf_iterator<char>(plot)), std::istreambuf_iterator<char>());
    // No seed was set above, so the title shows the options' default.
    EXPECT_NE(svg.find("Cratewick autoplay, seed 1"), std::string::npos);
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
}

// One round trip through the display: 12345 is shown as "12K", which reads back as 12000 because
// the dropped digits are gone.
struct ShownAmount {
    double value;
    const char* text;
    double readsAs;
};

TEST(DisplayNumberParserTest, ReadsBackWhatTheFormatterShows) {
    const ShownAmount cases[] = {
        {0, "0", 0},
        {0.756, "0.76", 0.76},
        {5, "5", 5},
        {2.375, "2.38", 2.38},
        {15.5, "16", 16},
        {999.4, "999", 999},
        {1000, "1.0K", 1000},
        {1500, "1.5K", 1500},
        {9960, "10.0K", 10000},
        {12345, "12K", 12000},
        {999600, "1000K", 1e6},
        {1234567, "1.2M", 1.2e6},
        {45000, "45K", 45000},
        {79734375000, "80B", 80e9},
        {615282812500000, "615T", 615e12},
        {2.5e15, "2.5aa", 2.5e15},
        {6.62095562255859e29, "662ae", 662e27},
        {-5000, "-5000", -5000},
        {-1.5e20, "-1.5E+20", -1.5e20},
        {std::numeric_limits<double>::infinity(), "Infinity", std::numeric_limits<double>::infinity()},
    };
    for (const ShownAmount& c : cases) {
        const std::string shown = NumberSystem::Output(c.value);
        ASSERT_EQ(shown, c.text);
        const std::optional<double> read = DisplayNumberParser::Parse(shown);
        ASSERT_TRUE(read) << shown;
        EXPECT_DOUBLE_EQ(*read, c.readsAs) << shown;
        EXPECT_EQ(NumberSystem::Output(*read), NumberSystem::Output(c.readsAs)) << "reading is stable: " << shown;
        // Zero and infinity are left out because the relative error would divide by zero or come
        // out as not a number. For 1234567, shown as "1.2M", the error is about 0.028.
        if (std::isfinite(c.value) && c.value != 0) {
            // Read back within what the text shows: two digits below 1000, then a tenth of the mantissa's unit.
            EXPECT_LE(std::fabs(*read - c.value) / std::fabs(c.value), 0.05) << shown;
        }
    }
}

TEST(DisplayNumberParserTest, ReadsTheUsersDecimalSeparatorAndRefusesWhatIsNoAmount) {
    // The separator is shared by the whole process. It is put back before the first assertion,
    // since a failed ASSERT would return early and leave the comma to later tests.
    NiceCurrencyFormat::SetDecimalSeparator(',');
    const std::string shown = NumberSystem::Output(2.5e15);
    const std::optional<double> read = DisplayNumberParser::Parse(shown);
    NiceCurrencyFormat::SetDecimalSeparator('.');
    EXPECT_EQ(shown, "2,5aa");
    ASSERT_TRUE(read);
    EXPECT_DOUBLE_EQ(*read, 2.5e15);

    // Refused are an empty text, a suffix without a number, an unknown, lower-case or doubled
    // suffix, a space before the suffix, a sign with a percentage, and plain words.
    for (const char* text : {"", "K", "1.5X", "1.5k", "LEVEL 3", "MAX", "+15%", "1.5 K", "1.5KK"}) {
        EXPECT_FALSE(DisplayNumberParser::Parse(text)) << text;
    }
}

}  // namespace
