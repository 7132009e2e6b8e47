#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Small files of the data folder (the settings, the consent answer): written so that a crash never leaves
// half a file, and, when they cannot be read, moved aside rather than overwritten. Files of lines (the log,
// the event file) are bounded: once one holds a megabyte it becomes "<file>.1", replacing the one before,
// and a new one begins, so that two at most are kept.
class DataFiles {
public:
    static constexpr std::uintmax_t linesFileLimit = 1024 * 1024;

    // "20261229-235959" in local time, for the names of files moved aside.
    static std::string TimeStamp();
    // "<file>.<why>-<time stamp>", with "-2", "-3", ... added while isTaken says the name is in use.
    static std::filesystem::path AsideName(const std::filesystem::path& file, const std::string& why,
                                           const std::function<bool(const std::filesystem::path&)>& isTaken);
    // The aside name of a file that cannot be read: "<file>.damaged-<time stamp>".
    static std::filesystem::path DamagedName(const std::filesystem::path& file,
                                             const std::function<bool(const std::filesystem::path&)>& isTaken);
    // Moves the file to its damaged name; returns the new path, or sets error and returns an empty path.
    static std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error);
    // Writes the text to a temporary file next to the target and renames it over the target, so a reader
    // finds the old file or the new one, never a part. With ownerOnly, only the player can read it (it
    // holds secrets). False, with error set, when it cannot.
    static bool WriteAtomically(const std::filesystem::path& file, const std::string& text, std::string& error,
                                bool ownerOnly = false);
    // Makes a written file durable, renames it over the target and makes the rename durable (where the file
    // system lets the folder be synced), so that even a power cut leaves the old target or the whole new
    // one. False, with error set, when the file could not be made durable or renamed.
    static bool Commit(const std::filesystem::path& written, const std::filesystem::path& target, std::string& error);
    // The whole file; false, with error set, when it cannot be read.
    static bool Read(const std::filesystem::path& file, std::string& text, std::string& error);

    // Appends the line and its newline to a file of lines, starting a new file first when this one is full.
    // A line cut short before (a full disk, a crash in mid-write) is ended first, so that it spoils no other.
    // False, with error set, when it cannot.
    static bool AppendLine(const std::filesystem::path& file, std::string_view line, std::string& error);
    // "<file>.1": the lines before the file's.
    static std::filesystem::path PreviousLinesFile(const std::filesystem::path& file);
    // Every line of the previous file, then of the file, oldest first.
    static std::vector<std::string> ReadLines(const std::filesystem::path& file);
};
