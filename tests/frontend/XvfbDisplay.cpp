/*
 * Starts an Xvfb server as a child process and learns from it, through a pipe, which display it
 * chose. The constructor does not throw when a step fails: it fills in error and returns before
 * name is set. The destructor ends the server and waits for it.
 */
#include "frontend/XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

extern char** environ;

namespace {

// How long the server may take to start.
constexpr int startMilliseconds = 10000;

// Gives the first executable match in PATH order, or an empty string if there is none. Empty
// entries are skipped, so "/a::/b" searches /a and /b.
std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / program;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) {
            return candidate.string();
        }
    }
    return {};
}

}  // namespace

XvfbDisplay::XvfbDisplay(int width, int height) {
    const std::string program = FindOnPath("Xvfb");
    if (program.empty()) {
        error = "Xvfb is not installed";
        return;
    }
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        error = std::strerror(errno);
        return;
    }
    // The server writes the display number it chose to this pipe once it is ready.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // The child inherits the write end under this same number, so the number can be passed as an
    // argument.
    const std::string displayFd = std::to_string(pipeEnds[1]);
    std::vector<std::string> words{program, "-displayfd", displayFd, "-screen", "0", screen, "-nolisten", "tcp", "-br"};
    // These pointers lead into the strings of words, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&server, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy closed, a server that dies early ends the pipe, and the loop below stops at
    // once instead of waiting out its time.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        // Keeps the destructor from signalling a process that never started.
        server = -1;
        // posix_spawn returns its error number, so that is used here and not errno.
        error = std::string("Xvfb does not start: ") + std::strerror(spawned);
        return;
    }
    std::string number;
    pollfd ready{pipeEnds[0], POLLIN, 0};
    while (poll(&ready, 1, startMilliseconds) > 0) {
        char c = 0;
        // Reads byte by byte up to the newline: "12\n" gives the name ":12". A closed pipe ends
        // the loop as well.
        if (read(pipeEnds[0], &c, 1) != 1 || c == '\n') {
            break;
        }
        number += c;
    }
    close(pipeEnds[0]);
    // The server may still be running here; its id is kept, so the destructor stops it.
    if (number.empty()) {
        error = "Xvfb did not tell its display";
        return;
    }
    name = ":" + number;
}

XvfbDisplay::~XvfbDisplay() {
    // kill() with 0 or -1 would signal a whole group of processes, not one server.
    if (server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
}
