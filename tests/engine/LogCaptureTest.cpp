/*
 * Checks that a live LogCapture receives what is written through Log, and that the stderr level
 * only decides what is printed. A capture records from its construction to its destruction, so a
 * test declares one before the lines it expects to find in it. Several captures may be alive
 * together, and the end of one must not disturb the others.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Log.h"

namespace {

class LogTest : public testing::Test {
protected:
    // One test raises the stderr level. Without this reset its choice would carry over into tests
    // that run later in the same process.
    void TearDown() override {
        Log::SetStderrLevel(LogLevel::Information);
    }
};

TEST_F(LogTest, CaptureRecordsEveryLineWithItsLevelInOrder) {
    LogCapture capture;
    Log::Info("Game started");
    Log::Warning("Stored number did not parse");
    Log::Error("Key not found");
    Log::Write(LogLevel::Warning, "written by level");

    // A wrong size stops the test here, so the indexing below stays in range.
    ASSERT_EQ(capture.Lines().size(), 4u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Information);
    EXPECT_EQ(capture.Lines()[0].message, "Game started");
    EXPECT_EQ(capture.Lines()[2].level, LogLevel::Error);
    EXPECT_EQ(capture.Lines()[3].message, "written by level");
    EXPECT_EQ(capture.Count(LogLevel::Information), 1);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST_F(LogTest, ContainsMatchesWholeMessagesAndContainsFragmentMatchesParts) {
    LogCapture capture;
    Log::Info("Saved to /data/prefs.sqlite");

    EXPECT_TRUE(capture.Contains("Saved to /data/prefs.sqlite"));
    EXPECT_FALSE(capture.Contains("Saved to"));
    EXPECT_TRUE(capture.ContainsFragment("prefs.sqlite"));
    EXPECT_FALSE(capture.ContainsFragment("prefs.db"));
}

TEST_F(LogTest, NestedCapturesEachSeeEveryLineWhileAlive) {
    auto outer = std::make_unique<LogCapture>();
    Log::Info("before inner");
    LogCapture inner;
    Log::Info("both");
    // The outer one ends first: the inner must go on receiving and nothing may touch the ended one.
    outer.reset();
    Log::Info("inner only");

    ASSERT_EQ(inner.Lines().size(), 2u);
    EXPECT_EQ(inner.Lines()[0].message, "both");
    EXPECT_EQ(inner.Lines()[1].message, "inner only");
}

TEST_F(LogTest, CaptureEndsWithItsScope) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Info("inside");
        EXPECT_TRUE(inner.Contains("inside"));
    }
    Log::Info("after");
    // Both lines count: "inside" reached the outer capture although an inner one was alive too,
    // and the end of the inner one did not cut the outer one off.
    EXPECT_EQ(outer.Lines().size(), 2u);
}

TEST_F(LogTest, StderrShowsLevelTagsAndHidesLevelsBelowTheChosenOne) {
    testing::internal::CaptureStderr();
    Log::Info("shown info");
    Log::Warning("shown warning");
    Log::Error("shown error");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[info] shown info\n[warning] shown warning\n[error] shown error\n");

    // Created after the first three lines, so it holds only the three below: two hidden from
    // stderr and one printed.
    LogCapture capture;
    Log::SetStderrLevel(LogLevel::Error);
    testing::internal::CaptureStderr();
    Log::Info("hidden info");
    Log::Warning("hidden warning");
    Log::Error("still shown");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[error] still shown\n");
    EXPECT_EQ(capture.Lines().size(), 3u) << "captures get every level whatever stderr shows";
}

}  // namespace
