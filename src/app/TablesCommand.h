#pragma once

#include <ostream>
#include <string>

// Prints a table of the economy as CSV: "upgrades" (every upgrade's price and effects per level,
// as a new game builds them) or "levels" (experience and bonus per level). Returns the exit status.
int RunTablesCommand(const std::string& table, std::ostream& out, std::ostream& err);
