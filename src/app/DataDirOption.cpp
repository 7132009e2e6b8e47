/*
 * Registers --data-dir with a check whose non-empty result CLI11 reports as the refusal, so an
 * empty argument ends the parse.
 */
#include "app/DataDirOption.h"

#include <CLI/CLI.hpp>

CLI::Option* DataDirOption::Add(CLI::App& command, std::string& dataDir, const std::string& description) {
    const CLI::Validator namesAFolder(
        [](std::string& text) -> std::string { return text.empty() ? "must name a folder; \"\" names none" : ""; },
        "DIR");
    return command.add_option("--data-dir", dataDir, description)->check(namesAFolder);
}
