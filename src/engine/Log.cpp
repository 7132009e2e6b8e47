/*
 * Builds each log line once in Write, which hands it to stderr, to the file writer and to the live
 * captures; the level filter applies to stderr alone. The writer, that level and the list of
 * captures sit in one state shared by the whole process. A LogCapture enters itself in the list
 * when built and leaves it when destroyed, and its queries search the lines Write has put in it.
 */
#include "engine/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>


namespace {

struct LogState {
    std::function<void(std::string_view)> fileWriter;  // empty while no file is open
    LogLevel stderrLevel = LogLevel::Information;
    // Not owned: a capture takes its own pointer out before it goes.
    std::vector<LogCapture*> captures;
};

// Never destroyed, so objects destroyed at exit can still log; the process's exit closes the file.
LogState& State() {
    // Built on the first call, so even constructors that run before main can log.
    static LogState* state = new LogState;
    return *state;
}

std::string_view LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Information:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enum, which then reads as an error.
    return "error";
}

// "2026-12-29 23:59:59.123 " in local time.
std::string LocalTimeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d ", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(milliseconds));
    return text;
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Information, message);
}

void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::string line;
    // The longest prefix, "[warning] ", takes 10 characters, so the appends fit without growing
    // the string.
    line.reserve(message.size() + 12);
    line.append("[").append(LevelName(level)).append("] ").append(message);

    // Relies on the enum's ascending order: with the level at Warning, Information is left out
    // while Warning and Error pass.
    if (level >= state.stderrLevel) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (state.fileWriter) {
        // The joined text lives only until the writer returns, so a writer that keeps it must copy
        // it.
        state.fileWriter(LocalTimeStamp() + line);
    }
    for (LogCapture* capture : state.captures) {
        // Captures get the bare message without its prefix, so tests compare against the text
        // exactly as it was logged.
        capture->lines.push_back({level, std::string(message)});
    }
}

void Log::SetFileWriter(std::function<void(std::string_view line)> writer) {
    State().fileWriter = std::move(writer);
}

void Log::SetStderrLevel(LogLevel lowestShown) {
    State().stderrLevel = lowestShown;
}

LogCapture::LogCapture() {
    State().captures.push_back(this);
}

// Captures may end in any order; each removes only itself.
LogCapture::~LogCapture() {
    std::erase(State().captures, this);
}

bool LogCapture::Contains(std::string_view message) const {
    return std::any_of(lines.begin(), lines.end(), [&](const LogLine& line) { return line.message == message; });
}

bool LogCapture::ContainsFragment(std::string_view fragment) const {
    // An empty fragment is found in every message, so it gives true as soon as one line is
    // recorded.
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& line) { return line.message.find(fragment) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const LogLine& line) { return line.level == level; }));
}
