/*
 * Runs RunSimulateCommand in process with hand-built SimulateOptions and judges a run by what it
 * leaves behind: the exit status, the one-line JSON summary in the out stream, the messages in the
 * err stream, the CSV, and the files of the data folder. Figures are taken from the summary by
 * name through Field, which fails the test when the name is missing, and from the CSV by position
 * through CsvColumns. The statuses expected here are 0 for a finished run, 1 for a last save that
 * failed and 2 for refused options. Tests that need files work in a TemporaryDirectory of their
 * own.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/SimulateCommand.h"
#include "app/SummaryField.h"
#include "store/SettingsFile.h"
#include "store/TemporaryDirectory.h"

namespace {

// The columns of one CSV row.
std::vector<std::string> CsvColumns(const std::string& line) {
    // An empty column between two commas is kept, but getline yields nothing after a trailing
    // comma: "a,,b" gives three columns, "a,b," gives two. A row whose last cell is empty would
    // therefore fail the callers' check against csvColumns.
    std::vector<std::string> columns;
    std::stringstream row(line);
    for (std::string column; std::getline(row, column, ',');) {
        columns.push_back(column);
    }
    return columns;
}

// The CSV's columns of the time scale, the profit multiplier and the truck speed multiplier.
constexpr std::size_t timeScaleColumn = 11;
constexpr std::size_t profitBoostColumn = 12;
constexpr std::size_t speedBoostColumn = 13;
// After wallSeconds: what the run has done so far.
constexpr std::size_t coinsEarnedColumn = 15;
// A count and not a position: the last column, carriersTapped, is 19, so the five counts from
// coinsEarnedColumn on fill 15 to 19.
constexpr std::size_t csvColumns = 20;

TEST(SimulateCommandTest, TenMinutesOfANewGameShipEveryBoxTheFloorMakes) {
    std::ostringstream out;
    std::ostringstream err;
    SimulateOptions options;
    options.seconds = 600;
    ASSERT_EQ(RunSimulateCommand(options, out, err), 0) << err.str();
    const std::string json = out.str();
    ASSERT_EQ(json.find('\n'), json.size() - 1) << "one line";

    // 36000 frames in 600 s make 60 frames per game second. At one box per 90 frames that is 400
    // boxes, and the check below allows one more or less.
    EXPECT_EQ(Field(json, "frames"), 36000);
    EXPECT_NEAR(Field(json, "seconds"), 600, 1e-6);
    // One box every 90 frames on floor 0.
    EXPECT_NEAR(Field(json, "boxesMade"), 36000 / 90.0, 1);
    // A truck comes every 5 s of countdown plus its drive and its half-second stop.
    EXPECT_GT(Field(json, "trucks"), 80);
    // The countdown alone would allow 600 / 5 = 120 trucks, so drive and stop must bring the
    // number below that.
    EXPECT_LT(Field(json, "trucks"), 120);
    // Every coin came from a truck: the boxes shipped, all at the first level's price of the product
    // DONE gave the floor (50 moved by the product's percentage, -35 % to +5 %).
    const double shipped = Field(json, "boxesStored") - Field(json, "storeBoxes");
    // Boxes stored less those still in the store are the ones the trucks took. The bounds are 50 *
    // 0.65 = 32.5 and 50 * 1.05 = 52.5. With nothing shipped and no coins the division gives NaN,
    // which fails both comparisons.
    const double perBox = Field(json, "coins") / shipped;
    EXPECT_GE(perBox, 32.5);
    EXPECT_LE(perBox, 52.5);
    EXPECT_EQ(perBox * shipped, Field(json, "coins"));
    EXPECT_EQ(Field(json, "exp"), Field(json, "coins"));
    EXPECT_EQ(Field(json, "coinsEarned"), Field(json, "coins")) << "a watched game spends nothing";
    EXPECT_EQ(Field(json, "adsShown"), 0);
    EXPECT_EQ(Field(json, "openFloors"), 1);
    EXPECT_GT(Field(json, "rate"), 0);
}

TEST(SimulateCommandTest, ThePlayerBotsCarriersAreCountedAndTheCsvShowsTheBoostersMultipliers) {
    const TemporaryDirectory folder;
    SimulateOptions options;
    // Long enough to pass the 180 s mark at which the winged box comes, with 20 s left for the bot
    // to tap it.
    options.seconds = 200;
    options.autoplay = true;
    options.csvFile = folder.Path() / "run.csv";
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunSimulateCommand(options, out, err), 0) << err.str();
    EXPECT_GE(Field(out.str(), "carriersTapped"), 1) << "the winged box comes at 180 s";
    EXPECT_EQ(Field(out.str(), "boostersUsed"), 0) << "no video without ads";
    // The file is read right after the command returns, so the command must have written out and
    // closed its CSV by then. The header is taken off first, which leaves just data rows for the
    // loop to count.
    std::ifstream csv(*options.csvFile);
    std::string header;
    std::getline(csv, header);
    EXPECT_NE(header.find(",rate,timeScale,profitBoost,speedBoost,wallSeconds"), std::string::npos) << header;
    std::string row;
    int rows = 0;
    while (std::getline(csv, row)) {
        ++rows;
        const std::vector<std::string> columns = CsvColumns(row);
        ASSERT_EQ(columns.size(), csvColumns) << row;
        for (const std::size_t column : {timeScaleColumn, profitBoostColumn, speedBoostColumn}) {
            EXPECT_EQ(columns[column], "1") << "normal speed and profit: " << row;
        }
    }
    // One row per game second. This also catches a CSV without data rows, for which the loop above
    // would check nothing.
    EXPECT_EQ(rows, 200);
}

TEST(SimulateCommandTest, RefusesTimesBeyondWhatAFrameCountHolds) {
    struct Case {
        const char* name;
        void (*set)(SimulateOptions&);
    };
    // At 60 frames a second, 1.6e17 s are 9.6e18 frames, just over the largest signed 64-bit
    // number (about 9.2e18), while 1e18 s overflow even an unsigned one. The smaller case catches
    // a limit set slightly too high.
    const Case cases[] = {
        {"--seconds", [](SimulateOptions& o) { o.seconds = 1e18; }},
        {"--seconds", [](SimulateOptions& o) { o.seconds = 1.6e17; }},
        {"--pause-at", [](SimulateOptions& o) { o.pauseAt = 1e300; }},
    };
    for (const Case& c : cases) {
        SimulateOptions options;
        c.set(options);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunSimulateCommand(options, out, err), 2) << c.name;
        // A refused run leaves the out stream empty, so a reader of the summary never gets half a
        // result.
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find(c.name), std::string::npos) << err.str();
    }
}

TEST(SimulateCommandTest, AFailedLastSaveEndsTheRunWithAnError) {
    const TemporaryDirectory data;
    SimulateOptions options;
    options.seconds = 30;
    options.dataDir = data.Path();
    std::ostringstream out;
    std::ostringstream err;
    // This first run has to succeed: it creates prefs.sqlite and its prefs table, without which
    // the triggers below could not be made.
    ASSERT_EQ(RunSimulateCommand(options, out, err), 0) << err.str();
    {
        // The disk fills up: from now on the store refuses every write.
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((data.Path() / "prefs.sqlite").c_str(), &database), SQLITE_OK);
        // Triggers are stored in the database file, so they also bind the connection the next run
        // opens. RAISE(ABORT) makes the writing statement fail, while reading goes on working and
        // the saved game can still be loaded.
        for (const char* change : {"INSERT", "UPDATE", "DELETE"}) {
            const std::string sql = std::string("CREATE TRIGGER full_") + change + " BEFORE " + change +
                                    " ON prefs BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END";
            EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        }
        // Closed before the second run, so that the test's own connection holds nothing on the
        // file while the game uses it.
        sqlite3_close(database);
    }
    std::ostringstream failedOut;
    std::ostringstream failedErr;
    EXPECT_EQ(RunSimulateCommand(options, failedOut, failedErr), 1);
    EXPECT_NE(failedErr.str().find("simulate: the saved game could not be written"), std::string::npos)
        << failedErr.str();
}

TEST(SimulateCommandTest, TheSameSeedRunsTheSameGame) {
    SimulateOptions options;
    options.seconds = 120;
    options.seed = 7;
    std::ostringstream first;
    std::ostringstream second;
    std::ostringstream err;
    // Both runs share one process and one set of options, so state left over from the first run
    // would show as a difference. The statuses are not looked at, but a run without a summary
    // still fails in Field.
    RunSimulateCommand(options, first, err);
    RunSimulateCommand(options, second, err);
    EXPECT_EQ(Field(first.str(), "coins"), Field(second.str(), "coins"));
    EXPECT_EQ(Field(first.str(), "boxesMade"), Field(second.str(), "boxesMade"));
}

// The player bot over ten minutes, with each thing a player may do with a rewarded video.
TEST(SimulateCommandTest, WatchedVideosPayMoreThanNoAdsAndSkippedOnesPayNoDoubledAmount) {
    // The three runs differ in the ads mode alone, which makes their coins comparable. EXPECT is
    // used because ASSERT cannot stand in a function that returns a value; after a failure Field
    // reports the missing figures.
    const auto run = [](AdsMode ads) {
        SimulateOptions options;
        options.seconds = 600;
        options.autoplay = true;
        options.ads = ads;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunSimulateCommand(options, out, err), 0) << err.str();
        return out.str();
    };
    const std::string off = run(AdsMode::Off);
    const std::string watched = run(AdsMode::Watch);
    const std::string skipped = run(AdsMode::Skip);
    EXPECT_EQ(Field(off, "adsShown"), 0);
    EXPECT_GT(Field(watched, "adsShown"), 0);
    EXPECT_GT(Field(watched, "rewardedWatched"), 0);
    EXPECT_GT(Field(watched, "coinsEarned"), Field(off, "coinsEarned"));
    EXPECT_GT(Field(skipped, "adsShown"), 0) << "the bot asked for videos and closed them";
    // A video closed early counts in adsShown but not in rewardedWatched, so the two figures must
    // part here.
    EXPECT_EQ(Field(skipped, "rewardedWatched"), 0);
    EXPECT_EQ(Field(watched, "adsSinceInstall"), Field(watched, "adsShown")) << "a new game in memory";
}

// The player bot uses every booster the bar shows ready, as long as videos come; the CSV shows them run.
TEST(SimulateCommandTest, WithVideosWatchedTheBotUsesTheBoostersAndTheCsvShowsTheirMultipliers) {
    const TemporaryDirectory folder;
    SimulateOptions options;
    options.seconds = 1200;  // the truck booster comes third: its first turn takes a while
    options.autoplay = true;
    options.ads = AdsMode::Watch;
    options.csvFile = folder.Path() / "run.csv";
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunSimulateCommand(options, out, err), 0) << err.str();
    // Three uses are the fewest that could show all three multipliers; the tallies below check
    // them one by one.
    EXPECT_GE(Field(out.str(), "boostersUsed"), 3);
    EXPECT_GE(Field(out.str(), "carriersTapped"), 1);
    std::ifstream csv(*options.csvFile);
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(CsvColumns(line), (std::vector<std::string>{"seconds", "frames", "coins", "level", "exp", "openFloors",
                                                          "boxesMade", "boxesStored", "trucks", "storeBoxes", "rate",
                                                          "timeScale", "profitBoost", "speedBoost", "wallSeconds",
                                                          "coinsEarned", "adsShown", "rewardedWatched",
                                                          "boostersUsed", "carriersTapped"}));
    int doubleSpeed = 0;
    int tripleProfit = 0;
    int fastTrucks = 0;
    std::vector<std::string> last;
    while (std::getline(csv, line)) {
        last = CsvColumns(line);
        ASSERT_EQ(last.size(), csvColumns) << line;
        // The cells are compared as text, so "2.0" would not count. A row is a sample of one
        // moment, and a booster is seen when it is running at that moment.
        doubleSpeed += last[timeScaleColumn] == "2" ? 1 : 0;
        tripleProfit += last[profitBoostColumn] == "3" ? 1 : 0;
        fastTrucks += last[speedBoostColumn] == "2" ? 1 : 0;
    }
    EXPECT_GT(doubleSpeed, 0);
    EXPECT_GT(tripleProfit, 0);
    EXPECT_GT(fastTrucks, 0);
    // The last row, at the run's last frame, counts what the summary counts.
    ASSERT_EQ(last.size(), csvColumns);
    // The names must stay in the order of the CSV's columns: k = 0 reads column 15, coinsEarned,
    // and k = 4 reads column 19, carriersTapped.
    const char* const counts[] = {"coinsEarned", "adsShown", "rewardedWatched", "boostersUsed", "carriersTapped"};
    for (std::size_t k = 0; k < std::size(counts); ++k) {
        EXPECT_EQ(std::stod(last[coinsEarnedColumn + k]), Field(out.str(), counts[k])) << counts[k];
    }
}

// A file that cannot be opened gives an empty text and no error, so callers have to rule that out
// before they look for something absent.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SimulateCommandTest, ARunInADataFolderKeepsItsEventsAndRemindersAndNoKeyOfTheSettingsFile) {
    TemporaryDirectory folder;
    GameSettings settings;
    settings.analyticsApiKey = "Q7ANALYTICSKEYOFTHISTEST00000042";
    settings.attributionDeveloperKey = "AttributionKeyOfTest42";
    settings.mediationSdkKey = std::string(86, 'M');
    settings.testPanelCode = "332211";
    // The settings must be on disk before the run starts. The unnamed stream is closed at the end
    // of this statement, which completes the file.
    std::ofstream(folder.Path() / SettingsFile::fileName) << SettingsFile::ToJsonText(settings);
    SimulateOptions options;
    options.seconds = 10;
    options.dataDir = folder.Path();
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunSimulateCommand(options, out, err), 0) << err.str();

    const std::string events = FileText(folder.Path() / "events.jsonl");
    // The search is on the raw text, so the order of the JSON keys and the lack of spaces between
    // them matter.
    EXPECT_NE(events.find(R"("service":"attribution","operation":"start")"), std::string::npos) << events;
    EXPECT_NE(events.find(R"("service":"analytics","operation":"connect")"), std::string::npos)
        << "the first launch starts the analytics service";
    const std::string reminders = FileText(folder.Path() / "reminders.json");
    EXPECT_NE(reminders.find("Spend your Idle money"), std::string::npos) << "scheduled when the run quits";
    const std::string log = FileText(folder.Path() / "cratewick.log");
    // Without this a missing log would pass the key searches below. The other two files are
    // already known to hold text from the finds above.
    ASSERT_FALSE(log.empty());
    for (const std::string& key : {settings.analyticsApiKey, settings.attributionDeveloperKey, settings.mediationSdkKey,
                                   settings.testPanelCode}) {
        EXPECT_EQ(events.find(key), std::string::npos) << key;
        EXPECT_EQ(reminders.find(key), std::string::npos) << key;
        EXPECT_EQ(log.find(key), std::string::npos) << key;
    }
}

}  // namespace
