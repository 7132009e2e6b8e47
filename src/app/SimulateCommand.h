#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "app/AdWatcher.h"

namespace CLI {
class App;
}

// `cratewick simulate`: runs the real game headless with a fixed frame time, as fast as the machine
// allows, and prints a one-line JSON summary of where the building stands.
struct SimulateOptions {
    double seconds = 60;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> dataDir;  // without it the game runs on a store in memory
    std::optional<std::filesystem::path> csvFile;  // one row per simulated second
    double awaySeconds = 0;                        // the device clock moves on this far before the game starts
    std::optional<double> pauseAt;                 // game second at which the application is paused and resumed
    double pauseSeconds = 0;                       // how far the device clock moves while paused
    bool autoplay = false;                         // the player bot plays the game
    // What the player does with a rewarded video; off: the house-ad service serves nothing.
    AdsMode ads = AdsMode::Off;
    // The run's chart, as SVG.
    std::optional<std::filesystem::path> plotFile;
    // The economy the game plays by: the defaults without a file.
    std::optional<std::filesystem::path> economyFile;
};

int RunSimulateCommand(const SimulateOptions& options, std::ostream& out, std::ostream& err);

// Adds the command and its options to the command line; when it is chosen, run() does its work.
struct SimulateCommandLine {
    SimulateOptions options;
    std::string dataDir;
    std::string csvFile;
    double pauseAt = -1;  // no pause unless given
    std::string plotFile;
    std::string economyFile;

    CLI::App* Add(CLI::App& app);
    int Run();
};
