/*
 * Runs the built game as a separate process through the shell and judges it from outside: by its
 * exit status, by what it wrote to stderr and by the files it left on disk. RunProgram does the
 * running and returns the first two as a Finished; the tests look at the files themselves. They
 * share the artifacts folder, where each run has its own stderr file, and they clear whatever they
 * later check for before the program starts.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/DataFolderLock.h"

namespace {

struct Finished {
    // The program's exit code, or -1 when the raw status does not report a normal exit.
    int status;
    std::string errors;
};

// Runs the game's program with an environment in front of it, collecting what it writes to stderr
// in the named file of the build folder.
Finished RunProgram(const std::string& environment, const std::string& arguments, const std::string& errorsName) {
    const std::filesystem::path errors = std::filesystem::path(CRATEWICK_ARTIFACTS) / errorsName;
    // The shell opens the stderr file before it starts the program and creates no folders, so
    // without this the program would not run.
    std::filesystem::create_directories(errors.parent_path());
    const std::string command =
        environment + " " + CRATEWICK_EXECUTABLE + " " + arguments + " >/dev/null 2>" + errors.string();
    const int raw = std::system(command.c_str());
    std::ifstream file(errors);
    std::stringstream text;
    text << file.rdbuf();
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text.str()};
}

TEST(PlayCommand, WithoutADisplayItSaysSoInOneLineAndSuggestsSimulate) {
    // Variables set in this process pass to the child, so they are taken out here rather than
    // merely left unset.
    const Finished run = RunProgram("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "play --frames 1",
                                    "play-without-display.txt");
    EXPECT_EQ(run.status, 1);
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix.
    EXPECT_EQ(run.errors.rfind("No display: ", 0), 0u) << run.errors;
    EXPECT_NE(run.errors.find("cratewick simulate"), std::string::npos) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
}

TEST(PlayCommand, StopsAfterItsFramesAndKeepsAPictureOfTheLast) {
    const std::filesystem::path shot = std::filesystem::path(CRATEWICK_ARTIFACTS) / "play-screenshot.png";
    const std::filesystem::path data = std::filesystem::path(CRATEWICK_ARTIFACTS) / "play-data";
    // A picture left by an earlier run would otherwise satisfy the checks below.
    std::filesystem::remove(shot);
    std::filesystem::remove_all(data);
    const Finished run = RunProgram("SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy",
                                    "play --frames 20 --data-dir " + data.string() + " --screenshot " + shot.string(),
                                    "play-screenshot.txt");
    ASSERT_EQ(run.status, 0) << run.errors;
    SDL_Surface* picture = IMG_Load(shot.string().c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    // A portrait picture, taller than wide as the phone's screen.
    EXPECT_GT(picture->w, 100);
    EXPECT_GT(picture->h, picture->w);
    SDL_FreeSurface(picture);
    // The game was saved in the folder it was given, with its log beside it.
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.sqlite"));
    EXPECT_TRUE(std::filesystem::exists(data / "cratewick.log"));
}

TEST(PlayCommand, ASecondGameOnAFolderInUseSaysSoInOneLineAndEnds) {
    const std::filesystem::path data = std::filesystem::path(CRATEWICK_ARTIFACTS) / "play-data-in-use";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    bool running = false;
    std::string error;
    // Held in a variable so that it outlives the run below.
    const auto game = DataFolderLock::ForGame(data, running, error);  // the game already running there
    ASSERT_NE(game, nullptr) << error;
    const Finished run = RunProgram("SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy",
                                    "play --frames 20 --data-dir " + data.string(), "play-in-use.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("play: the game is already running on " + data.string() + "\n"), std::string::npos)
        << run.errors;
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.sqlite")) << "the folder is left to the game that runs";
}

}  // namespace
