#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Information, Warning, Error };

// The game's one log. Lines go to stderr (unless silenced) and to a file once one is opened (LogFile);
// a LogCapture collects them for tests. A line reads "[info] message", "[warning] message" or
// "[error] message"; in the file it starts with the local date and time. Main thread only.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Hands every later line, after the local date and time, to this writer (LogFile writes them to the
    // data folder's log); an empty writer stops that. Each line comes whole.
    static void SetFileWriter(std::function<void(std::string_view line)> writer);
    // Headless runs print their own results on stdout and keep stderr for errors only.
    // Shows every level until set; the file and the captures always get every line.
    static void SetStderrLevel(LogLevel lowestShown);
};

struct LogLine {
    LogLevel level;
    std::string message;
};

// While alive, records every line written to the log (nested captures each see every line).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    // True when a line's message is exactly this text (the game's log texts are fixed).
    bool Contains(std::string_view message) const;
    // True when a line's message includes this text somewhere (for texts that carry paths or numbers).
    bool ContainsFragment(std::string_view fragment) const;
    int Count(LogLevel level) const;

private:
    friend class Log;
    std::vector<LogLine> lines;
};
