/*
 * Runs SdlUrlOpener against a shell script named xdg-open and checks what it reports and logs. The
 * fixture points PATH at its temporary folder, and StandInEndingWith() puts a script there that
 * exits with the wanted status. OpenUrl() hands back a query, which WaitFor() polls until the run
 * has ended. The script leaves its argument in a file in the same folder, so a test can read back
 * what arrived.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/Log.h"
#include "frontend/SdlUrlOpener.h"
#include "store/TemporaryDirectory.h"

namespace {

// The desktop opener runs the system's xdg-open: here a stand-in on a PATH of the test's own, which
// writes down the one argument it was given and ends as told.
class SdlUrlOpenerTest : public ::testing::Test {
protected:
    SdlUrlOpenerTest() : path(getenv("PATH") ? getenv("PATH") : "") { setenv("PATH", folder.Path().c_str(), 1); }
    // Runs before the folder member is destroyed, so PATH no longer names the folder when it goes.
    ~SdlUrlOpenerTest() override { setenv("PATH", path.c_str(), 1); }

    void StandInEndingWith(int status) {
        const std::filesystem::path script = folder.Path() / "xdg-open";
        // With PATH cut down to this folder the script can rely only on what the shell has built
        // in, such as printf and echo. The link also goes to stderr.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << Given().string() << "'\necho \"$1\" >&2\nexit "
                              << status << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    std::filesystem::path Given() const { return folder.Path() / "given"; }
    static UrlOpener::Outcome WaitFor(const UrlOpener::OutcomeQuery& outcome) {
        // At most 500 waits of 10 ms, about five seconds. A run still going then comes back as
        // Pending, which fails the caller's comparison instead of hanging the test.
        for (int i = 0; i < 500 && outcome() == UrlOpener::Outcome::Pending; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return outcome();
    }

    TemporaryDirectory folder;
    std::string path;
};

TEST_F(SdlUrlOpenerTest, TheOpenersExitStatusTellsWhetherAnythingTookTheLink) {
    const struct {
        int status;
        UrlOpener::Outcome outcome;
        const char* logged;
    } cases[] = {
        {0, UrlOpener::Outcome::Opened, "The system opened a mailto link"},
        {3, UrlOpener::Outcome::Failed, "Nothing on this system opens mailto links: xdg-open ended with status 3"},
        {4, UrlOpener::Outcome::Failed, "Nothing on this system opens mailto links: xdg-open ended with status 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        StandInEndingWith(c.status);
        LogCapture log;
        SdlUrlOpener opener;
        const UrlOpener::OutcomeQuery outcome = opener.OpenUrl("mailto:help@example.org?subject=Hi%20there");
        EXPECT_EQ(WaitFor(outcome), c.outcome);
        EXPECT_EQ(outcome(), c.outcome) << "for good";
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(log.Lines().size(), 1u) << "told once, and never the link itself";
    }
}

TEST_F(SdlUrlOpenerTest, TheLinkIsOneArgumentThatNoShellReads) {
    StandInEndingWith(0);
    const std::string link = "https://example.org/a b;echo $(touch gotcha)`id`'\"&x=1|y";
    SdlUrlOpener opener;
    ASSERT_EQ(WaitFor(opener.OpenUrl(link)), UrlOpener::Outcome::Opened);
    std::ifstream given(Given());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(given), {}), link);
    EXPECT_FALSE(std::filesystem::exists("gotcha"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "gotcha"));
}

TEST_F(SdlUrlOpenerTest, NoOpenerOnThePathFailsAtOnce) {
    LogCapture log;
    SdlUrlOpener opener;
    // Asked without WaitFor(): no script was written, so the failure must already be known when
    // OpenUrl() returns.
    EXPECT_EQ(opener.OpenUrl("https://example.org")(), UrlOpener::Outcome::Failed);
    EXPECT_TRUE(log.ContainsFragment("Nothing on this system opens https links: xdg-open could not be started"));
}

TEST_F(SdlUrlOpenerTest, AnOpenerNobodyAsksOfIsStillLoggedWhenItEnds) {
    StandInEndingWith(3);
    LogCapture log;
    // The opener looks at its runs as it goes: a run still going then is not told, so a busy machine
    // gets more time.
    for (int wait = 1; wait <= 100 && log.Lines().empty(); ++wait) {
        // Each try has an opener of its own, destroyed before the log is looked at again. The
        // waits grow from 20 ms to 2 s, about 101 s if all hundred are needed.
        SdlUrlOpener opener;
        opener.OpenUrl("https://example.org");
        std::this_thread::sleep_for(std::chrono::milliseconds(20 * wait));
    }
    EXPECT_TRUE(log.Contains("Nothing on this system opens https links: xdg-open ended with status 3"));
}

}  // namespace
