#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace CLI {
class App;
}

// `cratewick play`: the game in its window, with sound, until the player closes it.
struct PlayOptions {
    std::optional<std::filesystem::path> dataDir;  // without it, the player's data folder
    std::int64_t frames = 0;                       // stop after this many frames; 0: play until closed
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> economyFile;  // the pace to play by; the defaults without it
};

// Returns 1 without a display or when a game already runs on the data folder (saying so in one line, and
// in a message box for the second), 2 when the saved game or the economy file cannot be opened.
int RunPlayCommand(const PlayOptions& options, std::ostream& err);

// Adds the command and its options to the command line; when it is chosen, Run() does its work.
struct PlayCommandLine {
    PlayOptions options;
    std::string dataDir;
    std::string screenshot;
    std::string economyFile;

    CLI::App* Add(CLI::App& app);
    int Run();
};
