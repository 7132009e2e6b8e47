/*
 * Sends messages through Log and reads back the file that LogFile keeps, while it is still open or
 * after it was closed. The open file and the stderr level are shared by the whole process, so
 * TearDown resets both and no test inherits them from the one before.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "store/LogFile.h"
#include "store/TemporaryDirectory.h"

namespace {

// A file that cannot be opened reads as an empty string, and the caller's expectation then fails.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogFileTest : public testing::Test {
protected:
    void TearDown() override {
        Log::SetStderrLevel(LogLevel::Information);
        LogFile::Close();
    }
};

TEST_F(LogFileTest, FileGetsEveryLineWithALocalTimeStampAsSoonAsItIsWritten) {
    TemporaryDirectory directory;
    const auto path = directory.Path() / "cratewick.log";
    Log::SetStderrLevel(LogLevel::Error);
    ASSERT_TRUE(LogFile::Open(path));
    Log::Info("first line");
    Log::Warning("second line");

    // Read while the file is still open: a crash now must not lose these lines.
    const std::string text = ReadFile(path);
    // regex_match has to cover the whole text, so an extra line or a missing newline fails too.
    const std::regex expected(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} \[info\] first line\n)"
                              R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} \[warning\] second line\n)");
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
}

TEST_F(LogFileTest, OpenFileAppendsAndCloseFileStopsWriting) {
    TemporaryDirectory directory;
    const auto path = directory.Path() / "cratewick.log";
    { std::ofstream(path) << "earlier run\n"; }
    ASSERT_TRUE(LogFile::Open(path));
    Log::Error("this run");
    LogFile::Close();
    Log::Error("after closing");

    const std::string text = ReadFile(path);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: the earlier text was not truncated.
    EXPECT_EQ(text.rfind("earlier run\n", 0), 0u) << text;
    EXPECT_NE(text.find("[error] this run\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("after closing"), std::string::npos) << text;
}

TEST_F(LogFileTest, FailedOpenKeepsThePreviousFile) {
    TemporaryDirectory directory;
    const auto path = directory.Path() / "cratewick.log";
    ASSERT_TRUE(LogFile::Open(path));
    // A folder in place of the file and a missing parent folder both fail. Neither may cost the
    // log the file it already has, so the old one can be given up only once the new one is open.
    EXPECT_FALSE(LogFile::Open(directory.Path()));
    EXPECT_FALSE(LogFile::Open(directory.Path() / "missing-folder" / "cratewick.log"));
    Log::Error("still logged");

    EXPECT_NE(ReadFile(path).find("[error] still logged\n"), std::string::npos);
}

}  // namespace
