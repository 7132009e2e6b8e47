/*
 * Checks where a logged line goes: to stderr from a chosen level up, to a file while one is open,
 * and to each LogCapture alive at the time. The log is shared by the whole process, so the tests
 * change its level and file through static calls, and the fixture puts both back afterwards.
 * Captures are checked through their stored lines, the other two outputs through their text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "platform/Log.h"
#include "platform/TemporaryDirectory.h"

namespace {

// Opens the file anew at each call, so it sees what has reached the file and not what a writer
// still buffers. A file that cannot be opened reads as empty text.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogTest : public testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so a raised level or an open file cannot leak
    // into the next test.
    void TearDown() override {
        Log::SetStderrLevel(LogLevel::Information);
        Log::CloseFile();
    }
};

TEST_F(LogTest, CaptureRecordsEveryLineWithItsLevelInOrder) {
    LogCapture capture;
    Log::Info("Game started");
    Log::Warning("Stored number did not parse");
    Log::Error("Key not found");
    Log::Write(LogLevel::Warning, "written by level");

    // Fatal on purpose, since the checks below index into the lines.
    ASSERT_EQ(capture.Lines().size(), 4u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Information);
    EXPECT_EQ(capture.Lines()[0].message, "Game started");
    EXPECT_EQ(capture.Lines()[2].level, LogLevel::Error);
    EXPECT_EQ(capture.Lines()[3].message, "written by level");
    EXPECT_EQ(capture.Count(LogLevel::Information), 1);
    // One warning came through Warning and one through Write with a level; both count alike.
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
    // Held by pointer so that it can end before the inner one, an order that plain locals would
    // not allow.
    auto outer = std::make_unique<LogCapture>();
    Log::Info("before inner");
    LogCapture inner;
    Log::Info("both");
    // The outer one ends first: the inner must go on receiving and nothing may touch the ended one.
    outer.reset();
    Log::Info("inner only");

    // "before inner" is missing because a capture starts with the first line after its own
    // construction.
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
    // The outer capture got "inside" as well as "after": an inner capture does not take lines away
    // from it.
    EXPECT_EQ(outer.Lines().size(), 2u);
}

TEST_F(LogTest, StderrShowsLevelTagsAndHidesLevelsBelowTheChosenOne) {
    testing::internal::CaptureStderr();
    Log::Info("shown info");
    Log::Warning("shown warning");
    Log::Error("shown error");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[info] shown info\n[warning] shown warning\n[error] shown error\n");

    // Created after the first three lines, so the count of 3 at the end covers just the lines
    // logged under the raised level.
    LogCapture capture;
    Log::SetStderrLevel(LogLevel::Error);
    testing::internal::CaptureStderr();
    Log::Info("hidden info");
    Log::Warning("hidden warning");
    Log::Error("still shown");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[error] still shown\n");
    EXPECT_EQ(capture.Lines().size(), 3u) << "captures get every level whatever stderr shows";
}

TEST_F(LogTest, FileGetsEveryLineWithALocalTimeStampAsSoonAsItIsWritten) {
    TemporaryDirectory directory;
    const auto path = directory.Path() / "cratewick.log";
    // Keeps the two lines off stderr, and shows that the file takes them regardless of this level.
    Log::SetStderrLevel(LogLevel::Error);
    ASSERT_TRUE(Log::OpenFile(path));
    Log::Info("first line");
    Log::Warning("second line");

    // Read while the file is still open: a crash now must not lose these lines.
    const std::string text = ReadFile(path);
    // regex_match has to cover the whole text, so an extra or missing line fails too. The stamp
    // comes from the real time and can only be checked for its shape.
    const std::regex expected(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} \[info\] first line\n)"
                              R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} \[warning\] second line\n)");
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
}

TEST_F(LogTest, OpenFileAppendsAndCloseFileStopsWriting) {
    TemporaryDirectory directory;
    const auto path = directory.Path() / "cratewick.log";
    { std::ofstream(path) << "earlier run\n"; }
    ASSERT_TRUE(Log::OpenFile(path));
    Log::Error("this run");
    Log::CloseFile();
    Log::Error("after closing");

    const std::string text = ReadFile(path);
    // Searching backwards from position 0 can only match at the very start, so this means "begins
    // with" and shows that opening did not cut off the old text.
    EXPECT_EQ(text.rfind("earlier run\n", 0), 0u) << text;
    EXPECT_NE(text.find("[error] this run\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("after closing"), std::string::npos) << text;
}

TEST_F(LogTest, FailedOpenKeepsThePreviousFile) {
    TemporaryDirectory directory;
    const auto path = directory.Path() / "cratewick.log";
    ASSERT_TRUE(Log::OpenFile(path));
    // A folder cannot be opened as a file, and in the next line the parent folder does not exist.
    // Both attempts must leave the file opened first in use, as the line logged afterwards proves.
    EXPECT_FALSE(Log::OpenFile(directory.Path()));
    EXPECT_FALSE(Log::OpenFile(directory.Path() / "missing-folder" / "cratewick.log"));
    Log::Error("still logged");

    EXPECT_NE(ReadFile(path).find("[error] still logged\n"), std::string::npos);
}

}  // namespace
