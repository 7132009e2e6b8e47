/*
 * Sweeps the built game over seeds and ads modes with RunSweepCommand and reads back the tables
 * and the report it leaves in the output folder. ShortSweep gives the common options, and the
 * sweep tests change a few of them, among them the program to start: one test puts a failing
 * script in its place, another a path where nothing is. ReadCsv names the cells by the header, so
 * the order of columns does not matter. The last tests check the seed parser directly and the
 * refusal of bad options through RunProgram.
 */
#include "app/SweepCommand.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/ProgramRun.h"
#include "app/SimulateCommand.h"
#include "format/NumberText.h"
#include "store/TemporaryDirectory.h"

namespace {

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream row(line);
    for (std::string cell; std::getline(row, cell, ',');) {
        cells.push_back(cell);
    }
    // getline yields no cell after a trailing comma, so "2,off," would give two cells. The third
    // is added here, because the figures of a failed run are left empty and its row must still
    // match the header.
    if (!line.empty() && line.back() == ',') {
        cells.emplace_back();
    }
    return cells;
}

// A CSV file as rows of named cells.
std::vector<std::map<std::string, std::string>> ReadCsv(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = Cells(line);
    std::vector<std::map<std::string, std::string>> rows;
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = Cells(line);
        EXPECT_EQ(cells.size(), header.size()) << line;
        std::map<std::string, std::string>& row = rows.emplace_back();
        // A row of the wrong length has been reported above; stopping at the shorter of the two
        // keeps the loop inside both.
        for (std::size_t k = 0; k < header.size() && k < cells.size(); ++k) {
            row[header[k]] = cells[k];
        }
    }
    return rows;
}

// Three seeds in two modes make six runs. With four jobs they may end in any order, yet the tests
// expect the rows by mode and then by seed. The output folder need not exist beforehand.
SweepOptions ShortSweep(const std::filesystem::path& out) {
    SweepOptions options;
    options.seeds = {1, 2, 3};
    options.modes = {"off", "watch"};
    options.seconds = 600;
    options.outDir = out;
    options.jobs = 4;
    options.program = CRATEWICK_EXECUTABLE;
    return options;
}

// The row of the issue's own check: the sweep's run is the run simulate makes alone.
TEST(SweepCommandTest, ARunOfTheSweepIsTheRunSimulateMakesAlone) {
    const TemporaryDirectory folder;
    SweepOptions options = ShortSweep(folder.Path());
    options.seeds = {7};
    options.modes = {"watch"};
    options.seconds = 7200;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunSweepCommand(options, out, err), 0) << err.str();
    const auto rows = ReadCsv(folder.Path() / "runs.csv");
    ASSERT_EQ(rows.size(), 1u);
    const auto& row = rows.front();
    EXPECT_EQ(row.at("seed"), "7");
    EXPECT_EQ(row.at("mode"), "watch");
    EXPECT_EQ(row.at("economy"), "defaults");
    EXPECT_EQ(row.at("exit"), "0");

    // The same run set up by hand. The bot has to be switched on here because the sweep's runs are
    // played by it.
    SimulateOptions alone;
    alone.autoplay = true;
    alone.seed = 7;
    alone.ads = AdsMode::Watch;
    alone.seconds = 7200;
    std::ostringstream summary;
    std::ostringstream said;
    ASSERT_EQ(RunSimulateCommand(alone, summary, said), 0);
    const auto json = nlohmann::ordered_json::parse(summary.str());
    int scalars = 0;
    for (const auto& [key, value] : json.items()) {
        // Lists are spread over numbered columns, some of which are checked after the loop, and
        // wallSeconds is real time, which differs from run to run.
        if (value.is_structured() || key == "wallSeconds") {
            continue;
        }
        ++scalars;
        ASSERT_TRUE(row.count(key)) << key;
        // Compared as text, in the form that reads back to the same number, so a figure that lost
        // a digit on its way into the table fails.
        const std::string expected = value.is_number_float() ? RoundTripNumberText(value.get<double>()) : value.dump();
        EXPECT_EQ(row.at(key), expected) << key;
    }
    // Keeps the loop from passing on a summary that has hardly any figures left to compare.
    EXPECT_GE(scalars, 20);
    const auto& floors = json["floorOpenedAt"];
    for (std::size_t k = 0; k < floors.size(); ++k) {
        // The list counts from 0 and the columns from 1: floors[0] belongs to floorOpenedAt1.
        EXPECT_EQ(row.at("floorOpenedAt" + std::to_string(k + 1)), RoundTripNumberText(floors[k].get<double>()));
    }
    // The list begins with level 2, so level 30 is at 30 - 2 = 28.
    EXPECT_EQ(row.at("levelReachedAt30"), RoundTripNumberText(json["levelReachedAt"][28].get<double>()));
}

TEST(SweepCommandTest, WritesTheTablesAndTheReportOfEverySeriesAndCleansUpAfterItself) {
    const TemporaryDirectory folder;
    SweepOptions options = ShortSweep(folder.Path() / "sweep");
    options.showProgress = true;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunSweepCommand(options, out, err), 0) << err.str();
    // The carriage return redraws the progress on one line; 3 seeds times 2 modes make the 6.
    EXPECT_NE(err.str().find("\rsweep: 6 of 6 runs done"), std::string::npos) << err.str();
    EXPECT_NE(out.str().find("6 runs (0 failed)"), std::string::npos) << out.str();
    EXPECT_FALSE(std::filesystem::exists(options.outDir / "runs")) << "the runs' own files go once read";

    const auto runs = ReadCsv(options.outDir / "runs.csv");
    ASSERT_EQ(runs.size(), 6u);
    // Rows 0 to 2 are mode off with seeds 1 to 3, and rows 3 to 5 are mode watch with the same
    // seeds.
    EXPECT_EQ(runs[0].at("mode"), "off");
    EXPECT_EQ(runs[3].at("mode"), "watch");
    EXPECT_EQ(runs[5].at("seed"), "3");

    // Ten minutes of play per run: one row per minute, per series, with the percentiles in order.
    const auto progress = ReadCsv(options.outDir / "progress.csv");
    ASSERT_EQ(progress.size(), 2 * 10u);
    for (const auto& row : progress) {
        for (const char* figure : {"coinsEarned", "level", "openFloors"}) {
            const std::string name = figure;
            EXPECT_LE(std::stod(row.at(name + "P10")), std::stod(row.at(name + "P50"))) << name;
            EXPECT_LE(std::stod(row.at(name + "P50")), std::stod(row.at(name + "P90"))) << name;
        }
    }
    const auto& lastWatched = progress.back();
    EXPECT_EQ(lastWatched.at("mode"), "watch");
    EXPECT_EQ(lastWatched.at("minute"), "10");
    // With three runs the 90th percentile is the largest value, since 0.9 * 3 = 2.7 is rounded up
    // to the third. From ten runs on this would no longer hold, so more seeds need another
    // expectation.
    double most = 0;
    for (const auto& run : runs) {
        if (run.at("mode") == "watch") {
            most = std::max(most, std::stod(run.at("coinsEarned")));
        }
    }
    EXPECT_EQ(std::stod(lastWatched.at("coinsEarnedP90")), most) << "the last minute is the run's end";

    const auto milestones = ReadCsv(options.outDir / "milestones.csv");
    ASSERT_FALSE(milestones.empty());
    EXPECT_EQ(milestones.front().at("milestone"), "floor");
    EXPECT_EQ(milestones.front().at("number"), "1");
    // A share and not a count: each series has three runs, and 1 means that all of them got there.
    EXPECT_EQ(milestones.front().at("reached"), "1");
    EXPECT_LE(std::stod(milestones.front().at("playSecondsP50")), 5) << "the first floor opens at once";

    const std::string report = FileText(options.outDir / "report.html");
    EXPECT_TRUE(report.starts_with("<!DOCTYPE html>"));
    EXPECT_TRUE(report.ends_with("</html>\n"));
    EXPECT_EQ(report.find("<script"), std::string::npos) << "the page needs nothing but itself";
    EXPECT_EQ(report.find(" src="), std::string::npos);
    for (const char* text : {"coins earned (log scale)", "play time (h:mm)", "play time to open it (h:mm)",
                             "per hour of play", ">ads off<", ">ads watch<", "None: every run ended well."}) {
        EXPECT_NE(report.find(text), std::string::npos) << text;
    }
}

// A stand-in for the game that fails the runs of one seed, as a crash would.
std::filesystem::path FailingSeedProgram(const std::filesystem::path& folder, int seed) {
    // The script takes its fourth argument for the seed, so it depends on the order in which the
    // sweep passes arguments. For other seeds exec replaces the shell with the real program and
    // hands on the arguments unchanged, which makes output and exit status the game's own.
    const auto script = folder / "cratewick-failing";
    std::ofstream(script) << "#!/bin/sh\n"
                          << "if [ \"$4\" = " << seed
                          << " ]; then echo \"the lift is stuck on floor 3\" >&2; exit 4; fi\n"
                          << "exec " << CRATEWICK_EXECUTABLE << " \"$@\"\n";
    // A newly written file is not executable. The stream above is already closed at this point, as
    // a file still open for writing may refuse to start.
    chmod(script.c_str(), 0755);
    return script;
}

TEST(SweepCommandTest, AFailedRunIsListedWithItsExitAndWhatItSaidAndTheSweepFails) {
    const TemporaryDirectory folder;
    SweepOptions options = ShortSweep(folder.Path() / "sweep");
    options.seconds = 60;
    options.program = FailingSeedProgram(folder.Path(), 2);
    std::ostringstream out;
    std::ostringstream err;
    // Status 1 means that the sweep ran to its end with failed runs; a program that cannot be
    // started at all gives 2.
    EXPECT_EQ(RunSweepCommand(options, out, err), 1);
    EXPECT_NE(err.str().find("seed 2, ads off, economy defaults failed with exit status 4"), std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("the lift is stuck on floor 3"), std::string::npos) << err.str();

    const auto runs = ReadCsv(options.outDir / "runs.csv");
    ASSERT_EQ(runs.size(), 6u);
    for (const auto& run : runs) {
        // The failed seed keeps its row in both modes, with its exit status and empty figures, so
        // the table still has six rows.
        const bool failed = run.at("seed") == "2";
        EXPECT_EQ(run.at("exit"), failed ? "4" : "0");
        EXPECT_EQ(run.at("coins").empty(), failed);
    }
    const auto milestones = ReadCsv(options.outDir / "milestones.csv");
    EXPECT_EQ(milestones.front().at("runs"), "2") << "a failed run counts in no figure";
    const std::string report = FileText(options.outDir / "report.html");
    EXPECT_NE(report.find("<pre>the lift is stuck on floor 3</pre>"), std::string::npos);
    // The folder of the runs' own files goes after a sweep without failures; here the error text
    // of seed 2 in mode watch must still be there.
    EXPECT_TRUE(std::filesystem::exists(options.outDir / "runs" / "economy1-watch-2.err.txt"))
        << "a failed run keeps its files";
}

TEST(SweepCommandTest, AProgramThatCannotStartEndsTheSweepAtOnce) {
    const TemporaryDirectory folder;
    SweepOptions options = ShortSweep(folder.Path() / "sweep");
    options.program = folder.Path() / "no-such-program";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunSweepCommand(options, out, err), 2);
    EXPECT_NE(err.str().find("cannot start"), std::string::npos) << err.str();
}

TEST(SweepOptionsTest, SeedsAreARangeOrAListEachSeedOnce) {
    using Seeds = std::vector<std::uint64_t>;
    struct Case {
        const char* text;
        std::optional<Seeds> seeds;
    };
    // 18446744073709551615 is the largest unsigned 64-bit number: one more must be refused and not
    // wrap to 0, and a range that ends on it must not count past it. "1-3,2" names seed 2 twice,
    // and "0-100000" is well formed but asks for 100001 seeds, more than are accepted.
    const Case cases[] = {
        {"1-5", Seeds{1, 2, 3, 4, 5}},
        {"7", Seeds{7}},
        {"1,5,9", Seeds{1, 5, 9}},
        {"1-3,10,20-21", Seeds{1, 2, 3, 10, 20, 21}},
        {"18446744073709551615", Seeds{18446744073709551615u}},
        {"18446744073709551614-18446744073709551615", Seeds{18446744073709551614u, 18446744073709551615u}},
        {"5-1", std::nullopt},
        {"1-3,2", std::nullopt},
        {"", std::nullopt},
        {"1,", std::nullopt},
        {"-1", std::nullopt},
        {"1-", std::nullopt},
        {"1-2-3", std::nullopt},
        {"a", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {"0-100000", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SweepCommandLine::ParseSeeds(c.text), c.seeds) << c.text;
    }
}

TEST(SweepOptionsTest, BadOptionsAreRefusedBeforeAnyRun) {
    const TemporaryDirectory folder;
    const std::string out = " --out " + (folder.Path() / "sweep").string();
    struct Case {
        const char* arguments;
        const char* named;
    };
    const Case cases[] = {
        {"--seeds 9-1", "--seeds"},    {"--ads off,sometimes", "--ads"}, {"--ads watch,watch", "--ads"},
        {"--seconds -5", "--seconds"}, {"--jobs 0", "--jobs"},
    };
    for (const Case& c : cases) {
        // Goes through the program's own command line, so that parsing, exit status and message
        // are tested together.
        const ProgramRun run = RunProgram(std::string("sweep ") + c.arguments + out);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << c.arguments << ": " << run.err;
    }
    EXPECT_EQ(RunProgram("sweep --seeds 1").status, 2) << "--out is needed";
    // A refusal must come before the output folder is made, so none of the cases above may have
    // left one.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "sweep"));
}

}  // namespace
