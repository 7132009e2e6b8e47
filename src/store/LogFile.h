#pragma once

#include <filesystem>

// The data folder's log: every line of the game's log, after its local date and time, bounded as the
// folder's files of lines are (see DataFiles::AppendLine).
class LogFile {
public:
    // Appends every later line of the log to this file; false when it cannot be opened, in which case the
    // file opened before, if any, stays in use.
    static bool Open(const std::filesystem::path& path);
    static void Close();
};
