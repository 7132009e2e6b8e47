/*
 * Hands a link to the system and returns a query that tells how it went. On Unix each link gets an
 * xdg-open process, which the query polls without blocking; elsewhere SDL answers at once and the
 * query repeats that answer. The query and, for a started process, the opener's list share the
 * Run, so either can be the one that collects the exit status and logs it.
 */
#include "frontend/SdlUrlOpener.h"

#include <optional>

#include "engine/Log.h"

#if defined(__unix__)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

extern char** environ;
#else
#include <SDL.h>
#endif

struct SdlUrlOpener::Run {
    std::string scheme;  // the log keeps only the link's kind: the link carries what the player writes
    std::optional<Outcome> outcome;
#if defined(__unix__)
    pid_t pid = -1;
#endif

    Outcome Check();
    void Opened(const std::string& told) {
        outcome = Outcome::Opened;
        Log::Info(told);
    }
    void Failed(const std::string& why) {
        outcome = Outcome::Failed;
        Log::Warning("Nothing on this system opens " + scheme + " links: " + why);
    }
};

#if defined(__unix__)

UrlOpener::Outcome SdlUrlOpener::Run::Check() {
    // A settled outcome must be kept: the process can be reaped only once, and a second waitpid
    // would fail and be taken for a reaping elsewhere.
    if (outcome) {
        return *outcome;
    }
    int status = 0;
    // WNOHANG makes this return 0 at once while xdg-open is still running, so a caller can ask
    // every frame.
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended == 0) {
        return Outcome::Pending;
    }
    if (ended != pid) {
        Opened("Handed a " + scheme + " link to the system");  // reaped elsewhere: nothing can be told
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        Opened("The system opened a " + scheme + " link");
    } else if (WIFEXITED(status)) {
        Failed("xdg-open ended with status " + std::to_string(WEXITSTATUS(status)));
    } else {
        Failed("xdg-open was stopped by signal " + std::to_string(WTERMSIG(status)));
    }
    return *outcome;
}

UrlOpener::OutcomeQuery SdlUrlOpener::OpenUrl(const std::string& url) {
    // Each new link first collects the processes that have ended, so they do not pile up as
    // zombies when nobody asks their queries.
    std::erase_if(runs, [](const std::shared_ptr<Run>& run) { return run->Check() != Outcome::Pending; });
    auto run = std::make_shared<Run>();
    run->scheme = url.substr(0, url.find(':'));
    // The link is an argument of its own, never a shell's text. What xdg-open prints may quote the
    // link: it goes nowhere.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&quiet, stream, "/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    }
    std::string program = "xdg-open";
    // The argument array takes pointers to writable characters, hence the copies of both strings.
    std::string link = url;
    char* arguments[] = {program.data(), link.data(), nullptr};
    // posix_spawnp returns the error number itself and does not report through errno, so strerror
    // gets this value.
    const int failed = posix_spawnp(&run->pid, program.c_str(), &quiet, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failed != 0) {
        run->Failed("xdg-open could not be started (" + std::string(std::strerror(failed)) + ")");
    } else {
        runs.push_back(run);
    }
    // The lambda holds its own share of the run, so the query still works after the run has left
    // the list or the opener is gone.
    return [run] { return run->Check(); };
}

#else

UrlOpener::Outcome SdlUrlOpener::Run::Check() {
    // OpenUrl() settles the outcome before it hands out the query, so there is a value here.
    return *outcome;
}

UrlOpener::OutcomeQuery SdlUrlOpener::OpenUrl(const std::string& url) {
    auto run = std::make_shared<Run>();
    run->scheme = url.substr(0, url.find(':'));
    if (SDL_OpenURL(url.c_str()) != 0) {
        run->Failed(SDL_GetError());
    } else {
        run->Opened("Handed a " + run->scheme + " link to the system");
    }
    return [run] { return run->Check(); };
}

#endif

SdlUrlOpener::~SdlUrlOpener() {
    for (const std::shared_ptr<Run>& run : runs) {
        // Does not wait: an xdg-open that is still running is left to itself.
        run->Check();
    }
}
