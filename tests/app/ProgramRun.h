#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/TemporaryDirectory.h"

// The game's program run as a player runs it from a shell, with what it printed.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs `cratewick ARGUMENTS` (the arguments as a shell reads them) and collects its exit status and output.
inline ProgramRun RunProgram(const std::string& arguments) {
    const TemporaryDirectory folder;
    const auto outFile = folder.Path() / "out.txt";
    const auto errFile = folder.Path() / "err.txt";
    const std::string command = std::string(CRATEWICK_EXECUTABLE) + " " + arguments + " >" + outFile.string() + " 2>" +
                                errFile.string() + " </dev/null";
    const int raw = std::system(command.c_str());
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read(outFile), read(errFile)};
}
