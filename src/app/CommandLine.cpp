#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>

int RunCommandLine(int argc, char** argv) {
    CLI::App app{"Cratewick: a building of production floors, boxes, a lift and a truck."};
    app.require_subcommand(0, 1);
    auto* play = app.add_subcommand("play", "Start the game.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }
    if (play->parsed() || app.get_subcommands().empty()) {
        std::cout << "Cratewick has no window yet: running headless." << std::endl;
    }
    return 0;
}
