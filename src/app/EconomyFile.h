#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "game/Economy.h"

// The file given with --economy: the economy it holds, or, when it cannot be read or is refused, one line
// on the error stream that names the command, the file and the place of the fault.
class EconomyFile {
public:
    static std::optional<Economy> Load(const std::filesystem::path& file, const std::string& command,
                                       std::ostream& err);
    // The economy of an optional file: the defaults without one.
    static std::optional<Economy> LoadOrDefaults(const std::optional<std::filesystem::path>& file,
                                                 const std::string& command, std::ostream& err);
};
