#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>
#include <vector>

#include "app/FormatCommand.h"
#include "app/SimulateCommand.h"
#include "app/TablesCommand.h"
#include "format/NumberText.h"

int RunCommandLine(int argc, char** argv) {
    CLI::App app{"Cratewick: a building of production floors, boxes, a lift and a truck."};
    app.require_subcommand(0, 1);

    auto* play = app.add_subcommand("play", "Start the game.");

    SimulateOptions simulate;
    std::string dataDir;
    std::string csvFile;
    auto* simulateCommand =
        app.add_subcommand("simulate", "Run the game headless with a fixed frame time and print a JSON summary.");
    const CLI::Validator seconds(
        [](std::string& text) -> std::string {
            double value = 0;
            return ParseFiniteNumber(text, value) && value >= 0 ? "" : "must be a number of seconds, 0 or more";
        },
        "SECONDS");
    simulateCommand->add_option("--seconds", simulate.seconds, "Game seconds to run")->required()->check(seconds);
    simulateCommand->add_option("--seed", simulate.seed, "Seed of the random numbers");
    simulateCommand->add_option("--data-dir", dataDir, "Folder of the saved game (default: a store in memory)");
    simulateCommand->add_option("--csv", csvFile, "Write one row per game second to this file");

    std::string table;
    auto* tables = app.add_subcommand("tables", "Print a table of the economy as CSV.");
    tables->add_option("table", table, "upgrades or levels")->required()->check(CLI::IsMember({"upgrades", "levels"}));

    std::vector<std::string> values;
    auto* format = app.add_subcommand("format", "Print the short text of each amount, one per line.");
    format->add_option("values", values, "Amounts to format")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }
    if (simulateCommand->parsed()) {
        if (!dataDir.empty()) {
            simulate.dataDir = dataDir;
        }
        if (!csvFile.empty()) {
            simulate.csvFile = csvFile;
        }
        return RunSimulateCommand(simulate, std::cout, std::cerr);
    }
    if (tables->parsed()) {
        return RunTablesCommand(table, std::cout, std::cerr);
    }
    if (format->parsed()) {
        return RunFormatCommand(values, std::cout, std::cerr);
    }
    (void)play;
    std::cout << "Cratewick has no window yet: running the game headless for one game minute "
                 "(see `cratewick simulate --help`)." << std::endl;
    SimulateOptions minute;
    return RunSimulateCommand(minute, std::cout, std::cerr);
}
