/*
 * Runs the program with whole command lines and checks the exit status and both output streams: 0
 * with the result on the output, or 2 with nothing there and the reason among the errors.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ProgramRun.h"

namespace {

TEST(CommandLine, SimulateTakesOnlySeedsItCanHold) {
    struct Case {
        const char* seed;
        bool taken;
    };
    // The largest seed taken is 2^64 - 1, the top of an unsigned 64-bit number; one more is
    // refused rather than wrapped to 0.
    const Case cases[] = {
        {"0", true},     {"18446744073709551615", true},
        {"-1", false},   {"18446744073709551616", false},
        {"1.5", false},  {"abc", false},
        {"0x10", false},
    };
    for (const Case& c : cases) {
        // With no seconds to play, the run ends at zero frames and just the argument's handling is
        // tested.
        const ProgramRun run = RunProgram(std::string("simulate --seconds 0 --seed ") + c.seed);
        if (c.taken) {
            EXPECT_EQ(run.status, 0) << c.seed << ": " << run.err;
            EXPECT_NE(run.out.find("\"frames\":0"), std::string::npos) << c.seed;
        } else {
            EXPECT_EQ(run.status, 2) << c.seed;
            EXPECT_EQ(run.out, "") << c.seed << ": nothing runs";
            EXPECT_NE(run.err.find("--seed"), std::string::npos) << c.seed << ": " << run.err;
        }
    }
}

TEST(CommandLine, FormatTakesNegativeNumbersAsValues) {
    const ProgramRun negatives = RunProgram("format 1500 -5000 -.5 -1e3");
    EXPECT_EQ(negatives.status, 0) << negatives.err;
    EXPECT_EQ(negatives.out, "1.5K\n-5000\n-0.5\n-1000\n");

    const ProgramRun infinite = RunProgram("format 1 -inf");
    // One bad value refuses the whole line, so the valid 1 before it is not printed either.
    EXPECT_EQ(infinite.status, 2);
    EXPECT_EQ(infinite.out, "");
    EXPECT_NE(infinite.err.find("not a finite number: \"-inf\""), std::string::npos) << infinite.err;
}

// The version the settings panel shows, printed without starting the game.
TEST(CommandLine, VersionPrintsTheBuildsVersion) {
    const ProgramRun run = RunProgram("--version");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "cratewick " CRATEWICK_VERSION "\n");
    EXPECT_EQ(run.err, "");
}

}  // namespace
