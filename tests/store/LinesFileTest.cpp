/*
 * Drives EventsFile and LogFile against real files in a temporary folder and reads the result back
 * through DataFiles, so what is judged is the text on disk. The cases cover a half-written last
 * line, rotation at the size limit and a folder sitting where the file should be. Each EventsFile
 * is a local built on the fixture's clock, while the log file and the stderr level belong to the
 * whole process and so have to be reset by the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "store/DataFiles.h"
#include "store/EventsFile.h"
#include "store/LogFile.h"
#include "store/TemporaryDirectory.h"

namespace {

// The data folder's files of lines, the event file and the log, as the game writes them.
class LinesFileTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT as well. The body comes before the members are destroyed, so the
    // log is closed while its folder still exists.
    ~LinesFileTest() override {
        LogFile::Close();
        Log::SetStderrLevel(LogLevel::Information);
    }

    TemporaryDirectory folder;
    ManualClock clock;
};

TEST_F(LinesFileTest, ALineCutShortByACrashIsEndedBeforeTheNextRecordSoItSpoilsNoOther) {
    const std::filesystem::path file = folder.Path() / "events.jsonl";
    // The unnamed stream closes at the end of the statement, so both lines are on disk before
    // EventsFile sees the file. The second one has no newline.
    std::ofstream(file) << R"({"time":"2026-06-01T12:00:00","service":"attribution"})" << "\n"
                        << R"({"time":"2026-06-01T12:00:03","serv)";  // the disk filled up here
    EventsFile events(clock, file);
    events.Append({{"service", "analytics"}, {"operation", "connect"}});
    events.Append({{"service", "analytics"}, {"operation", "event"}});

    const std::vector<std::string> lines = DataFiles::ReadLines(file);
    // One whole line, the cut one and two appended. Had the first Append simply continued the cut
    // line, there would be three, and the "connect" record would be unreadable.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], R"({"time":"2026-06-01T12:00:03","serv)");
    for (const std::size_t whole : {0u, 2u, 3u}) {
        EXPECT_TRUE(nlohmann::json::accept(lines[whole])) << lines[whole];
    }
    EXPECT_EQ(nlohmann::json::parse(lines[2])["operation"], "connect");
}

TEST_F(LinesFileTest, TheEventFileAndTheLogKeepTheirCurrentFileAndOnePreviousEachUnderAMegabyte) {
    const std::string padding(990, 'x');
    EventsFile events(clock, folder.Path() / "events.jsonl");
    ASSERT_TRUE(LogFile::Open(folder.Path() / "cratewick.log"));
    // The 3000 Info lines stay off stderr but must still reach the file.
    Log::SetStderrLevel(LogLevel::Error);
    const struct {
        const char* name;
        std::filesystem::path file;
        std::function<void(int)> write;
    } writers[] = {
        {"events", folder.Path() / "events.jsonl",
         [&](int line) { events.Append({{"line", line}, {"padding", padding}}); }},
        {"log", folder.Path() / "cratewick.log",
         [&](int line) { Log::Info("line " + std::to_string(line) + " " + padding); }},
    };
    constexpr int written = 3000;  // three megabytes and more
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.name);
        for (int line = 0; line < written; ++line) {
            writer.write(line);
        }
        const std::filesystem::path previous = DataFiles::PreviousLinesFile(writer.file);
        EXPECT_EQ(previous.filename().string(), writer.file.filename().string() + ".1");
        ASSERT_TRUE(std::filesystem::exists(previous));
        EXPECT_LE(std::filesystem::file_size(previous), DataFiles::linesFileLimit);
        EXPECT_LE(std::filesystem::file_size(writer.file), DataFiles::linesFileLimit);
        // A record is a little over 1000 bytes, so a file rotated because the next record did not
        // fit ends well within 2000 bytes of the limit.
        EXPECT_GT(std::filesystem::file_size(previous), DataFiles::linesFileLimit - 2000) << "full when it was rotated";

        // The two files read in turn are the last lines written, in order, none missing.
        const std::vector<std::string> lines = DataFiles::ReadLines(writer.file);
        ASSERT_GT(lines.size(), 1000u);
        ASSERT_LT(lines.size(), 2200u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int line = written - static_cast<int>(lines.size() - i);
            const std::string mark = writer.name == std::string("events") ? "\"line\":" + std::to_string(line) + ","
                                                                           : "line " + std::to_string(line) + " ";
            ASSERT_NE(lines[i].find(mark), std::string::npos) << i << ": " << lines[i].substr(0, 80);
        }
    }
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        ++files;
    }
    EXPECT_EQ(files, 4u) << "no third file of either";
}

TEST_F(LinesFileTest, AFolderInPlaceOfTheEventFileIsNamedAsAFolderOnce) {
    const std::filesystem::path file = folder.Path() / "events.jsonl";
    std::filesystem::create_directory(file);
    EventsFile events(clock, file);
    LogCapture log;
    events.Append({{"service", "analytics"}});
    events.Append({{"service", "analytics"}});
    // Both appends fail but one warning is logged, so a lasting obstacle does not fill the log.
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsFragment("events.jsonl (it is a folder, not a file); events of this run are not kept"));
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

}  // namespace
