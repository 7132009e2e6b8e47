/*
 * Builds the command line of one run and turns what the ended run left behind into figures.
 * ReadResults takes the exit status first; a run that exited 0 goes on to the JSON summary from
 * standard output and then to the CSV, whose rows fill the minutes and the floor and level times.
 * A step that does not read puts a failing status in place of the 0 and returns at once, so ask
 * Failed() before using the figures: the lists may hold the rows read up to that point.
 */
#include "app/SweepRun.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <string_view>

#include "format/NumberText.h"

namespace {

// The exit status a run that ended well but left nothing readable is listed with.
constexpr int unreadableResults = 3;

// The cells are views into the line and last only as long as its text stays unchanged. An empty
// line gives one empty cell.
std::vector<std::string_view> Cells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (std::size_t comma; (comma = line.find(',', start)) != std::string_view::npos; start = comma + 1) {
        cells.push_back(line.substr(start, comma - start));
    }
    cells.push_back(line.substr(start));
    return cells;
}

// The whole text has to be the number: "12x", " 12" and an empty cell all fail.
template <class Number>
bool Read(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// A missing field gives infinity too, and so does a summary that was never filled.
double SweepRun::Figure(const char* field) const {
    const auto value = summary.find(field);
    return value != summary.end() && value->is_number() ? value->get<double>()
                                                        : std::numeric_limits<double>::infinity();
}

std::vector<std::string> SweepRun::Arguments(double seconds, const std::optional<std::filesystem::path>& economyFile,
                                             const std::filesystem::path& csvFile) const {
    std::vector<std::string> arguments{"simulate",  "--autoplay",
                                       "--seed",    std::to_string(seed),
                                       "--ads",     mode,
                                       "--seconds", RoundTripNumberText(seconds),
                                       "--csv",     csvFile.string()};
    if (economyFile) {
        arguments.insert(arguments.end(), {"--economy", economyFile->string()});
    }
    return arguments;
}

void SweepRun::ReadResults(int exitStatus, const std::string& out, const std::string& err,
                           const std::filesystem::path& csvFile) {
    exit = exitStatus;
    const auto fail = [&](const std::string& why) {
        exit = unreadableResults;
        stderrTail = why;
    };
    if (Failed()) {
        stderrTail = Tail(err, 20);
        return;
    }
    // With exceptions off, text that is not JSON gives a discarded value, which is no object, so
    // it ends in fail below instead of a throw.
    summary = nlohmann::ordered_json::parse(out, nullptr, false);
    if (!summary.is_object() || !summary.contains("frames")) {
        return fail("its summary does not read as JSON: " + Tail(out, 2));
    }
    playSeconds = summary["frames"].get<double>() / 60;

    std::ifstream csv(csvFile);
    std::string line;
    if (!std::getline(csv, line)) {
        return fail("it wrote no CSV to " + csvFile.string());
    }
    const std::vector<std::string_view> header = Cells(line);
    const auto column = [&](std::string_view name) {
        for (std::size_t k = 0; k < header.size(); ++k) {
            if (header[k] == name) {
                return k;
            }
        }
        return header.size();
    };
    // The header's cells view line, which the loop below overwrites, so names have to be looked up
    // before it; after that only header.size() is used.
    const std::size_t framesColumn = column("frames");
    const std::size_t levelColumn = column("level");
    const std::size_t floorsColumn = column("openFloors");
    const std::size_t earnedColumn = column("coinsEarned");
    // column returns header.size() for a name it does not find, so the largest of the four is in
    // range only if all were found.
    if (std::max({framesColumn, levelColumn, floorsColumn, earnedColumn}) >= header.size()) {
        return fail("its CSV lacks the columns frames, level, openFloors or coinsEarned");
    }
    while (std::getline(csv, line)) {
        const std::vector<std::string_view> cells = Cells(line);
        std::int64_t frames = 0;
        Minute now;
        // The cell count is checked first, which keeps the column indices within the row.
        if (cells.size() != header.size() || !Read(cells[framesColumn], frames) ||
            !Read(cells[levelColumn], now.level) || !Read(cells[floorsColumn], now.openFloors) ||
            !Read(cells[earnedColumn], now.coinsEarned)) {
            return fail("its CSV has a row that does not read: " + line);
        }
        const double at = static_cast<double>(frames) / 60;
        // Several floors may have opened since the last row, and they share its time: with 2
        // entries so far, a row at frame 5400 with 4 open floors adds 90 seconds twice.
        while (static_cast<int>(floorPlaySeconds.size()) < now.openFloors) {
            floorPlaySeconds.push_back(at);
        }
        // Level 1 is the start and has no entry, so level 3 needs two.
        while (static_cast<int>(levelPlaySeconds.size()) < now.level - 1) {
            levelPlaySeconds.push_back(at);
        }
        // Rows between whole minutes (3600 frames at 60 a second) only serve the floor and level
        // times above.
        if (frames % 3600 == 0) {
            minutes.push_back(now);
        }
    }
}

std::string SweepRun::Tail(const std::string& text, int lines) {
    // One closing line break is left out, or it would count as a line.
    const std::size_t end = !text.empty() && text.back() == '\n' ? text.size() - 1 : text.size();
    // Walks back to just after the break that precedes the wanted lines: "a\nb\nc\n" with 2 lines
    // gives "b\nc". A shorter text comes back whole.
    std::size_t start = end;
    for (int seen = 0; start > 0; --start) {
        if (text[start - 1] == '\n' && ++seen == lines) {
            break;
        }
    }
    return text.substr(start, end - start);
}
