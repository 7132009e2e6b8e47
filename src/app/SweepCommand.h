#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace CLI {
class App;
}

// `cratewick sweep`: the player bot over many seeds and ad modes at once, each run its own process
// (`cratewick simulate --autoplay ...`, so that any of them can be run again alone), as many at a time as
// there are jobs, by one economy or by two side by side; then the runs' figures as CSV and a report to
// open in a browser.
struct SweepOptions {
    std::vector<std::uint64_t> seeds{1};
    std::vector<std::string> modes{"off"};
    double seconds = 7200;  // of play, per run
    // The economy of the runs (the defaults without a file), and a second one to run the same runs by.
    std::optional<std::filesystem::path> economyFile;
    std::optional<std::filesystem::path> againstFile;
    std::filesystem::path outDir;
    int jobs = 1;
    // The cratewick that plays each run.
    std::filesystem::path program;
    // A line on the error stream that tells how far the sweep is, rewritten as runs end (for a terminal).
    bool showProgress = false;
};

// Returns 0 when every run ended well, 1 when some failed (the files are written all the same, listing
// them), 2 when the sweep could not be made.
int RunSweepCommand(const SweepOptions& options, std::ostream& out, std::ostream& err);

// Adds the command and its options to the command line; when it is chosen, Run() does its work.
struct SweepCommandLine {
    SweepOptions options;
    std::string seeds = "1-100";
    std::string modes = "off,watch";
    std::string outDir;
    std::string economyFile;
    std::string againstFile;

    CLI::App* Add(CLI::App& app, const char* argv0);
    int Run();

    // "1-200", "1,5,9" or both mixed ("1-10,20"): the seeds in the order given; nothing when the text is
    // not such a list or names a seed twice.
    static std::optional<std::vector<std::uint64_t>> ParseSeeds(const std::string& text);
    // "off,watch": the ad modes in the order given; nothing for an unknown mode or one named twice.
    static std::optional<std::vector<std::string>> ParseModes(const std::string& text);
};
