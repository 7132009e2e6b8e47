/*
 * Checks that the economy file changes the game's numbers where it says so and nowhere else. The
 * fixture has the program print its default economy and saves that text, and tests feed it back to
 * show that tables, a played game and its save come out the same as without a file. Others change
 * a single value and look for its effect in the price table, the pay for time away or a sweep's
 * report. Bad files have to be refused before a command produces anything.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/ProgramRun.h"
#include "app/SimulateCommand.h"
#include "app/SummaryField.h"
#include "app/SweepCommand.h"
#include "app/TablesCommand.h"
#include "game/Economy.h"
#include "store/SqlitePreferenceStore.h"
#include "store/TemporaryDirectory.h"

namespace {

std::filesystem::path WriteFile(const std::filesystem::path& file, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // its path is returned.
    std::ofstream(file) << text;
    return file;
}

std::string Tables(const std::string& table, const std::optional<std::filesystem::path>& economy) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunTablesCommand(table, economy, out, err), 0) << err.str();
    return out.str();
}

// FNV-1a: a digest of a whole table, to hold it to the bytes it had before the economy had a file.
std::uint64_t Digest(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    // Taken as unsigned, a byte above 127 is not widened with its sign, which would change the
    // digest.
    for (const unsigned char c : text) {
        // The product wraps at 64 bits, which is well defined for unsigned numbers.
        hash = (hash ^ c) * 0x100000001b3u;
    }
    return hash;
}

std::string WithoutWallTime(const std::string& summary) {
    // Cuts the field from its leading comma up to the next comma or brace. The real time a run
    // took differs from run to run and would spoil a comparison of whole summaries.
    return std::regex_replace(summary, std::regex(",\"wallSeconds\":[^,}]*"), "");
}

class EconomyCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ProgramRun printed = RunProgram("economy");
        // A fatal failure here keeps the test's body from running without a defaults file.
        ASSERT_EQ(printed.status, 0) << printed.err;
        defaultsText = printed.out;
        defaults = WriteFile(folder.Path() / "defaults.json", defaultsText);
    }

    TemporaryDirectory folder;
    std::string defaultsText;
    std::filesystem::path defaults;
};

TEST_F(EconomyCommandTest, PrintsTheDefaultsThatLoadBackToTheSameBytes) {
    EXPECT_EQ(defaultsText, Economy().ToJsonText());
    Economy loaded;
    ASSERT_EQ(Economy::FromJsonText(defaultsText, loaded), std::nullopt);
    EXPECT_EQ(loaded.ToJsonText(), defaultsText);
}

TEST_F(EconomyCommandTest, TheTablesAreTheBytesTheyWereWithoutAFileAndWithTheDefaultsGivenBack) {
    const std::string upgrades = Tables("upgrades", std::nullopt);
    const std::string levels = Tables("levels", std::nullopt);
    // The digest and the size pin the table without a file; the comparisons below then hold the
    // table made from the defaults to those same bytes.
    EXPECT_EQ(Digest(upgrades), 0xa854c843f49b4f0du) << "the upgrades' table as it was before";
    EXPECT_EQ(upgrades.size(), 1510974u);
    EXPECT_EQ(Digest(levels), 0x1511236b5aaf3f37u) << "the levels' table as it was before";
    EXPECT_EQ(Tables("upgrades", defaults), upgrades);
    EXPECT_EQ(Tables("levels", defaults), levels);
}

TEST_F(EconomyCommandTest, AGameByTheDefaultsGivenBackIsTheGameWithoutAFile) {
    SimulateOptions options;
    options.seconds = 900;
    options.autoplay = true;
    options.ads = AdsMode::Watch;
    options.seed = 4;
    // The options are shared between both calls, so the runs differ in nothing but the economy and
    // the folder they save in.
    const auto run = [&](const std::optional<std::filesystem::path>& economy, const std::string& data) {
        options.economyFile = economy;
        options.dataDir = folder.Path() / data;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunSimulateCommand(options, out, err), 0) << err.str();
        return WithoutWallTime(out.str());
    };
    const std::string without = run(std::nullopt, "without");
    EXPECT_EQ(run(defaults, "with"), without);
    // Makes sure the game got far enough for the comparison to mean something.
    EXPECT_GT(Field(without, "openFloors"), 2);

    // The saved record, but for the moments of the save and of the install, which are the clock's.
    std::string error;
    auto withoutSave = SqlitePreferenceStore::ReadCopy(folder.Path() / "without" / "prefs.sqlite", error);
    auto withSave = SqlitePreferenceStore::ReadCopy(folder.Path() / "with" / "prefs.sqlite", error);
    ASSERT_TRUE(withoutSave && withSave) << error;
    for (auto* save : {&*withoutSave, &*withSave}) {
        // Both moments are removed from the two copies in memory, so they cannot make equal games
        // look different.
        save->DeleteKey("QuitTime");
        save->DeleteKey("inst_time");
    }
    // Two records without a save would also be the same, so the save must be there first.
    EXPECT_FALSE(withoutSave->GetString("Save").empty());
    EXPECT_TRUE(withoutSave->SameAs(*withSave, ""));
}

TEST_F(EconomyCommandTest, LowerUpgradePriceGrowthAfterLevelNineteenChangesTheFloorsPricesFromLevelTwenty) {
    const auto cheaper = WriteFile(folder.Path() / "cheaper.json", R"({"floors": {"upgradePriceGrowthLate": 1.10}})");
    const std::string before = Tables("upgrades", std::nullopt);
    const std::string after = Tables("upgrades", cheaper);
    // Level 19 is the last of the early growth; level 20 costs level 19's price times 1.10, not 1.12.
    EXPECT_NE(before.find("\nFLOOR0,19,1597.3999968531136,"), std::string::npos);
    // The growth changes after level 19, so this row must read the same in both tables.
    EXPECT_NE(after.find("\nFLOOR0,19,1597.3999968531136,"), std::string::npos);
    EXPECT_NE(before.find("\nFLOOR0,20,1789.0879964754874,1.4900000095367432,465.0891312828994\n"), std::string::npos);
    EXPECT_NE(after.find("\nFLOOR0,20,1757.139996538425,1.4900000095367432,465.0891312828994\n"), std::string::npos)
        << "1597.3999968531136 x 1.10; the box's price is not the upgrade's";
    // Compares the text up to the first floor's first row, which the floors' growth must leave
    // alone.
    EXPECT_EQ(before.substr(0, before.find("\nFLOOR0,")), after.substr(0, after.find("\nFLOOR0,")))
        << "the trucks' upgrade is another table";
}

TEST_F(EconomyCommandTest, TheTimeAwayPaysByTheEconomysDivisor) {
    const auto fifth = WriteFile(folder.Path() / "fifth.json", R"({"offline": {"divisor": 5}})");
    SimulateOptions first;
    first.seconds = 120;
    first.dataDir = folder.Path() / "game";
    std::ostringstream out;
    std::ostringstream err;
    // The first run earns an income and saves it; the runs below return to that same save.
    ASSERT_EQ(RunSimulateCommand(first, out, err), 0) << err.str();
    const double rate = Field(out.str(), "rate");
    ASSERT_GT(rate, 0);
    for (const auto& [economy, divisor] : {std::pair{std::optional<std::filesystem::path>(), 10.0},
                                           std::pair{std::optional<std::filesystem::path>(fifth), 5.0}}) {
        // A run writes to its folder, so each economy gets its own copy and starts from the same
        // state.
        const TemporaryDirectory copy;
        std::filesystem::copy(folder.Path() / "game", copy.Path() / "game");
        SimulateOptions back;
        // No time is played after the return, so the pay comes from the hour away alone. At a rate
        // of 2 a second it would be 2 x 3600 / 10 = 720, or 1440 with the divisor 5.
        back.seconds = 0;
        back.awaySeconds = 3600;
        back.dataDir = copy.Path() / "game";
        back.economyFile = economy;
        std::ostringstream returned;
        ASSERT_EQ(RunSimulateCommand(back, returned, err), 0) << err.str();
        EXPECT_DOUBLE_EQ(Field(returned.str(), "offlineFree"), rate * 3600 / divisor) << divisor;
    }
}

TEST_F(EconomyCommandTest, EveryCommandRefusesABadFileWithItsPlaceBeforeItRunsAnything) {
    const auto bad = WriteFile(folder.Path() / "bad.json", R"({"boosters": {"profit": {"multiplier": "x3"}}})");
    const std::string file = " --economy " + bad.string();
    const std::string out = (folder.Path() / "sweep").string();
    // The first four commands get the bad file as their economy and the last as the one to compare
    // against, where it must be refused in the same words.
    for (const std::string& command :
         {"simulate --seconds 10" + file, "tables upgrades" + file, "play --frames 1" + file,
          "sweep --seeds 1 --ads off --seconds 10 --out " + out + file,
          "sweep --seeds 1 --ads off --seconds 10 --out " + out + " --against " + bad.string()}) {
        const ProgramRun run = RunProgram(command);
        EXPECT_EQ(run.status, 2) << command;
        EXPECT_EQ(run.out, "") << command;
        EXPECT_NE(run.err.find("bad.json is refused: /boosters/profit/multiplier must be a number above 0"),
                  std::string::npos)
            << command << ": " << run.err;
    }
    // The refused sweeps left no results, so the file was checked before the first run.
    EXPECT_FALSE(std::filesystem::exists(out / std::filesystem::path("runs.csv")));
    // A file that is not there has a message of its own but the same exit status.
    const ProgramRun missing = RunProgram("tables levels --economy " + (folder.Path() / "none.json").string());
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("cannot read the economy file"), std::string::npos) << missing.err;
}

TEST_F(EconomyCommandTest, ASweepAgainstASecondEconomyRunsTheSameRunsByBoth) {
    const auto cheaper = WriteFile(folder.Path() / "cheaper.json", R"({"floors": {"upgradePriceGrowthLate": 1.10}})");
    SweepOptions options;
    options.seeds = {1, 2};
    options.modes = {"off"};
    options.seconds = 120;
    options.economyFile = defaults;
    options.againstFile = cheaper;
    options.outDir = folder.Path() / "sweep";
    // Four runs may go on at once, yet the rows are expected in a fixed order below.
    options.jobs = 4;
    options.program = CRATEWICK_EXECUTABLE;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunSweepCommand(options, out, err), 0) << err.str();
    std::ifstream runs(options.outDir / "runs.csv");
    std::string line;
    // The first line holds the column names and is dropped.
    std::getline(runs, line);
    std::vector<std::string> economies;
    while (std::getline(runs, line)) {
        // Keeps what stands between "off," and the first ",0,": a row with "off,cheaper,0," gives
        // "cheaper". The 4 is the length of "off,".
        economies.push_back(line.substr(0, line.find(",0,")).substr(line.find("off,") + 4));
    }
    // An economy is named after its file without the extension. Two seeds in one mode by two
    // economies make four rows, with both seeds of the first economy before those of the second.
    EXPECT_EQ(economies, (std::vector<std::string>{"defaults", "defaults", "cheaper", "cheaper"}));
    std::ifstream page(options.outDir / "report.html");
    const std::string report{std::istreambuf_iterator<char>(page), {}};
    EXPECT_NE(report.find("The two economies side by side"), std::string::npos);
    EXPECT_NE(report.find(">ads off, cheaper<"), std::string::npos);
    EXPECT_NE(report.find("stroke-dasharray=\"8 5\""), std::string::npos) << "the second economy is dashed";
}

}  // namespace
