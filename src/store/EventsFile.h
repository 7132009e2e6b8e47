#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class Clock;

// Where the local attribution and analytics services put what they are asked to do: one JSON object
// a line, each stamped with the local time ("time"), appended to a file (events.jsonl in the data
// folder, bounded as the data folder's files of lines are: see DataFiles) or kept in memory when no
// file is given. A line that cannot be written is dropped: no error of these services reaches the player.
class EventsFile {
public:
    EventsFile(const Clock& clock, std::filesystem::path path = {});

    void Append(nlohmann::ordered_json line);
    // The lines appended in this run when they go to no file.
    const std::vector<std::string>& Lines() const { return lines; }
    const std::filesystem::path& Path() const { return path; }

private:
    const Clock& clock;
    std::filesystem::path path;
    std::vector<std::string> lines;
    bool failureLogged = false;
};
