#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include <SDL_events.h>

#include "frontend/GameWindow.h"
#include "frontend/PointerGestures.h"
#include "frontend/SceneRenderer.h"

class Scene;
class SdlAudioBackend;

// Runs a started scene in the window at the game's frame rate: draws every frame, turns mouse,
// touch and keys into the game's input (presses, drags and the wheel scroll the building), pauses
// the game while the window is put aside, and sends the quit notification when the window closes.
class WindowedGame {
public:
    struct Options {
        std::int64_t frames = 0;                          // stop after this many drawn frames; 0: run until closed
        std::optional<std::filesystem::path> screenshot;  // a PNG of the last frame
        std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
    };

    // The audio, when given, is told of every frame, so that it can report how its opening went.
    WindowedGame(GameWindow& window, Scene& scene, SdlAudioBackend* audio = nullptr);

    // Returns the exit status: 0, or 1 when the screenshot could not be written. Returns as well when the
    // game asks to start again, without telling it to quit: whoever starts it again ends it.
    int Run(const Options& options);
    // Called with each file dropped onto the window.
    void OnFileDropped(std::function<void(const std::filesystem::path&)> take) { fileDropped = std::move(take); }

    // One frame driven from outside, as the browser's animation frames drive a page: the input that
    // came, the game's frame of that many seconds unless it is paused, and the picture. False once
    // the game has quit.
    bool StepFrame(double seconds);
    // The page went out of sight or came back: out of sight the game pauses, as a minimised window does.
    void SetHidden(bool hidden);
    // Whether Escape with no panel open asks to quit (a second Escape quits). A page cannot close
    // itself: there Escape only closes the open panel.
    void SetEscapeQuits(bool quits) { escapeQuits = quits; }

private:
    void HandleEvent(const SDL_Event& event);
    Vec2 WorldAt(Vec2 pixel);
    void PressAt(Vec2 pixel);
    void MoveTo(Vec2 pixel);
    void ReleaseAt(Vec2 pixel);
    void OnEscape();
    void UpdatePause();
    // Waits for events while the game is paused, showing the still picture while the window is visible.
    void WaitWhilePaused();
    void ShowStill();
    void DrawFrame();
    void StartLoopingSounds();

    GameWindow& window;
    Scene& scene;
    SdlAudioBackend* audio;
    std::function<void(const std::filesystem::path&)> fileDropped;
    PointerGestures pointer;
    SceneRenderer renderer;
    Letterbox view;
    std::chrono::steady_clock::time_point quitAskedAt;
    bool escapeQuits = true;
    bool quitAsked = false;
    bool quit = false;
    bool hasFocus = true;
    bool hidden = false;
    bool paused = false;
    bool stillShown = false;  // the paused picture is up to date
    bool loopingSoundsStarted = false;
    bool mouseDown = false;
    bool fingerDown = false;
    SDL_FingerID finger = 0;
};
