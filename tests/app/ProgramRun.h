#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "store/TemporaryDirectory.h"

// The game's program run as a player runs it from a shell, with what it printed.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string ReadProgramOutput(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program started in the background, to run beside another (a host's process: the browser build has
// none): Finish() waits for it to end.
class StartedProgram {
public:
    explicit StartedProgram(const std::string& arguments) {
        const std::string command = std::string(CRATEWICK_EXECUTABLE) + " " + arguments + " >" + OutFile().string() +
                                    " 2>" + ErrFile().string() + " </dev/null";
        process = fork();
        if (process == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~StartedProgram() {
        if (process > 0) {
            Finish();
        }
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool Started() const { return process > 0; }
    ProgramRun Finish() {
        int raw = 0;
        const bool waited = process > 0 && waitpid(process, &raw, 0) == process;
        process = -1;
        return {waited && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadProgramOutput(OutFile()),
                ReadProgramOutput(ErrFile())};
    }

private:
    std::filesystem::path OutFile() const { return folder.Path() / "out.txt"; }
    std::filesystem::path ErrFile() const { return folder.Path() / "err.txt"; }

    TemporaryDirectory folder;
    pid_t process = -1;
};

// Runs `cratewick ARGUMENTS` (the arguments as a shell reads them) and collects its exit status and output.
inline ProgramRun RunProgram(const std::string& arguments) {
    const TemporaryDirectory folder;
    const auto outFile = folder.Path() / "out.txt";
    const auto errFile = folder.Path() / "err.txt";
    const std::string command = std::string(CRATEWICK_EXECUTABLE) + " " + arguments + " >" + outFile.string() + " 2>" +
                                errFile.string() + " </dev/null";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadProgramOutput(outFile), ReadProgramOutput(errFile)};
}
