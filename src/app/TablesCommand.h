#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

// Prints a table of the economy as CSV: "upgrades" (every upgrade's price and effects per level,
// as a new game builds them) or "levels" (experience and bonus per level), of the economy file's
// economy or of the defaults. Returns the exit status.
int RunTablesCommand(const std::string& table, const std::optional<std::filesystem::path>& economyFile,
                     std::ostream& out, std::ostream& err);
