#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace CLI {
class App;
}

// `cratewick saves list` prints the backups of the saved game, newest first: number, the moment of the
// save, coins, level and open floors. `cratewick saves restore N` puts backup N back as the saved game,
// keeping the one it replaces beside it; it refuses while the game runs on the folder (status 1).
int RunSavesList(const std::filesystem::path& dataFolder, std::ostream& out, std::ostream& err);
// A number that is not a whole number from 1 is refused (status 2) before anything is touched.
int RunSavesRestore(const std::filesystem::path& dataFolder, const std::string& number, std::ostream& out,
                    std::ostream& err);

// Adds the command and its two actions to the command line; when it is chosen, Run() does its work.
struct SavesCommandLine {
    std::string dataDir;
    std::string number;  // checked by RunSavesRestore, which says what is wrong with it
    CLI::App* command = nullptr;
    CLI::App* list = nullptr;
    CLI::App* restore = nullptr;

    CLI::App* Add(CLI::App& app);
    int Run();
};
