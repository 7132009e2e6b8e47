#pragma once

#include <string>

namespace CLI {
class App;
class Option;
}  // namespace CLI

// The --data-dir option the commands share. An empty path names no folder (a script's unset variable,
// say): it is refused as a bad argument rather than taken for "no option".
struct DataDirOption {
    static CLI::Option* Add(CLI::App& command, std::string& dataDir, const std::string& description);
};
