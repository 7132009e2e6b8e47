#pragma once

// What the game asks of the application around it.
struct Application {
    int targetFrameRate = -1;  // frames per second the window aims for; -1: as fast as it can
    bool quitRequested = false;
    // The game asks to be built again as at a start, on the saved game it chose (SavedGames).
    bool restartRequested = false;
    bool paused = false;
};
