#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <ostream>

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
};

int RunSimulateCommand(const SimulateOptions& options, std::ostream& out, std::ostream& err);

// Adds the command and its options to the command line; when it is chosen, run() does its work.
struct SimulateCommandLine {
    SimulateOptions options;
    std::string dataDir;
    std::string csvFile;

    CLI::App* Add(CLI::App& app);
    int Run();
};
