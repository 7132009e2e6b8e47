/*
 * Registers the subcommands, parses the arguments once and then runs the command that was found,
 * falling through to the game when none was. The variables bound to options are locals that last
 * until the return, because parsing writes into them and the chosen command reads them afterwards.
 * The exit status is the command's own, except where parsing itself ends the run.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>
#include <vector>

#include "app/FormatCommand.h"
#include "app/PlayCommand.h"
#include "app/SavesCommand.h"
#include "app/SimulateCommand.h"
#include "app/SweepCommand.h"
#include "app/TablesCommand.h"
#include "game/Economy.h"

int RunCommandLine(int argc, char** argv) {
    CLI::App app{"Cratewick: a building of production floors, boxes, a lift and a truck."};
    // None or one: with no subcommand each test below is false and play.Run() is reached.
    app.require_subcommand(0, 1);
    app.set_version_flag("--version", "cratewick " CRATEWICK_VERSION);

    PlayCommandLine play;
    play.Add(app);

    SimulateCommandLine simulate;
    CLI::App* simulateCommand = simulate.Add(app);

    SweepCommandLine sweep;
    CLI::App* sweepCommand = sweep.Add(app, argv[0]);

    SavesCommandLine saves;
    CLI::App* savesCommand = saves.Add(app);

    std::string table;
    std::string tablesEconomy;
    auto* tables = app.add_subcommand("tables", "Print a table of the economy as CSV.");
    tables->add_option("table", table, "upgrades or levels")->required()->check(CLI::IsMember({"upgrades", "levels"}));
    tables->add_option("--economy", tablesEconomy, "The tables of the economy of this JSON file");

    auto* economy = app.add_subcommand(
        "economy", "Print the economy's defaults as JSON, every number with its meaning: a file for --economy.");

    // Every argument of format is an amount, those that start with "-" too ("-.5", "-inf"): they come
    // through unparsed and in order rather than being taken for options.
    auto* format = app.add_subcommand("format", "Print the short text of each amount (VALUE...), one per line.");
    format->prefix_command();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version, and exit gives 0 for those after printing
        // their text. Its various codes for real mistakes all become 2.
        return app.exit(error) == 0 ? 0 : 2;
    }
    if (simulateCommand->parsed()) {
        return simulate.Run();
    }
    if (sweepCommand->parsed()) {
        return sweep.Run();
    }
    if (savesCommand->parsed()) {
        return saves.Run();
    }
    if (tables->parsed()) {
        // An option that was not given leaves the string empty, so "tables upgrades" alone passes
        // nullopt.
        return RunTablesCommand(
            table, tablesEconomy.empty() ? std::nullopt : std::optional<std::filesystem::path>(tablesEconomy),
            std::cout, std::cerr);
    }
    if (economy->parsed()) {
        std::cout << Economy().ToJsonText();
        return 0;
    }
    if (format->parsed()) {
        return RunFormatCommand(format->remaining(), std::cout, std::cerr);
    }
    // `play`, or no command at all: the game starts.
    return play.Run();
}
