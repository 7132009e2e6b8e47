#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A program started with an argument vector (no shell reads it), its standard output and error going to
// files and its standard input from /dev/null. The one who started it asks whether it has ended.
class ChildProcess {
public:
    // Starts the program; on failure says why in error and the process is not running.
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 const std::filesystem::path& outFile, const std::filesystem::path& errFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid > 0; }
    const std::string& Error() const { return error; }

    // The exit status once the program has ended (128 + the signal's number when a signal ended it, as
    // shells report it); nothing while it runs. Does not wait.
    std::optional<int> Ended();

    // The program this one runs as, for starting itself again: /proc/self/exe where the system has it,
    // else argv[0] as it was given.
    static std::filesystem::path Self(const char* argv0);

private:
    pid_t pid = -1;
    std::optional<int> status;
    std::string error;
};
