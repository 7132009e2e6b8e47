#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// One run of a sweep: the player bot on one seed, ad mode and economy, started as its own
// `simulate --autoplay`, and what it left behind once it ended.
struct SweepRun {
    // Where the building stood at a whole minute of play.
    struct Minute {
        double coinsEarned = 0;
        int level = 1;
        int openFloors = 0;
    };

    std::uint64_t seed = 1;
    std::string mode;  // off, watch or skip
    int economy = 0;   // 0 for the sweep's economy, 1 for the one it is set against

    // Filled once the run has ended.
    int exit = 0;
    std::string stderrTail;          // the end of what a failed run said
    nlohmann::ordered_json summary;  // its one-line summary, as simulate printed it
    double playSeconds = 0;          // its frames / 60
    std::vector<Minute> minutes;     // entry m - 1 for minute m of play
    // Play seconds at which k floors were open (entry k - 1) and level L was reached (entry L - 2).
    std::vector<double> floorPlaySeconds;
    std::vector<double> levelPlaySeconds;

    bool Failed() const { return exit != 0; }
    // A number of the summary; the summary writes infinity as null, and that reads back as infinity.
    double Figure(const char* field) const;

    // The arguments of the run's `cratewick` after the program's name; the CSV goes to csvFile.
    std::vector<std::string> Arguments(double seconds, const std::optional<std::filesystem::path>& economyFile,
                                       const std::filesystem::path& csvFile) const;

    // Reads what the ended run printed and wrote. A run that exited 0 but left no summary or CSV that reads
    // is failed here, with the reason in stderrTail.
    void ReadResults(int exitStatus, const std::string& out, const std::string& err,
                     const std::filesystem::path& csvFile);

    // The last lines of a run's standard error, enough to tell why it failed.
    static std::string Tail(const std::string& text, int lines);
};
