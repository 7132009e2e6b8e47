/*
 * Plays a scene in an SDL window, either in a loop of its own (Run) or one frame at a time for an
 * outside caller (StepFrame). Both first drain SDL's events through HandleEvent, which changes
 * only flags, the pause state and the pointer gestures, and then draw and present a frame. The
 * quit, paused and stillShown flags link the two halves: events set or clear them, and the loops
 * read them before the next frame. DrawFrame leaves presenting to its callers, so that a notice or
 * a screenshot can come in between.
 */
#include "frontend/WindowedGame.h"

#include <SDL.h>
#include <sys/resource.h>

#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "frontend/EscapeKey.h"
#include "frontend/SdlAudioBackend.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// A second Escape within this time quits.
constexpr auto quitQuestionTime = std::chrono::milliseconds(2500);
// While paused the loop only waits for the window to come back, waking this often.
constexpr int pausedWaitMilliseconds = 250;

double Seconds(SteadyClock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// Counts the calling thread alone, so work on other threads does not show in the cost of drawing,
// and neither does time spent asleep.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// User and system time of all the process's threads together, so the share of a core worked out
// from it can pass 100 %.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Walks the tree depth first, a parent's sources before its children's. An inactive object ends
// the walk of its whole branch.
void CollectLoopingSources(const SceneObject& object, std::vector<AudioSource*>& out) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (const auto& component : object.Components()) {
        if (auto* source = component->As<AudioSource>(); source && source->loop && source->clip && source->Enabled()) {
            out.push_back(source);
        }
    }
    for (const auto& child : object.Children()) {
        CollectLoopingSources(*child, out);
    }
}

}  // namespace

// The window and the scene are kept by reference and the audio by pointer, so all three must
// outlive this object.
WindowedGame::WindowedGame(GameWindow& gameWindow, Scene& gameScene, SdlAudioBackend* sound)
    : window(gameWindow), scene(gameScene), audio(sound), pointer(gameScene), renderer(gameWindow.Renderer()) {}

// The first callback decides whether the loop goes on, the second draws. With options.frames at 3,
// the check after the third frame finds 3 < 3 false and ends the run; 0 or less leaves only the
// quit flag to end it from here.
int WindowedGame::Run(const Options& options) {
    StartLoopingSounds();
    std::int64_t drawn = 0;
    double drawingCpu = 0;
    double cpuAtFirstFrame = 0;
    SteadyClock::time_point firstFrameAt;
    FrameLoop loop;
    loop.RunRealTime(
        scene,
        [&] {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                HandleEvent(event);
            }
            // Blocks for as long as the pause lasts. The window may be closed meanwhile, so the
            // quit flag is read after it.
            WaitWhilePaused();
            return !quit && (options.frames <= 0 || drawn < options.frames);
        },
        [&] {
            const double cpuBefore = ThreadCpuSeconds();
            DrawFrame();
            SDL_RenderPresent(window.Renderer());
            drawingCpu += ThreadCpuSeconds() - cpuBefore;
            if (audio) {
                audio->Update();
            }
            // The clocks start once the first frame has been presented, which keeps loading and
            // the first drawing out of the figures for the whole run.
            if (drawn++ == 0) {
                firstFrameAt = SteadyClock::now();
                cpuAtFirstFrame = ProcessCpuSeconds();
                Log::Info("The first frame was shown " +
                          std::to_string(std::lround(Seconds(firstFrameAt - options.startedAt) * 1000)) +
                          " ms after the start");
            }
        });

    int status = 0;
    // SDL does not promise what the back buffer holds after a present, so the picture is drawn
    // again and saved before any other present.
    if (options.screenshot) {
        DrawFrame();
        std::string error;
        if (!window.SavePng(*options.screenshot, error)) {
            std::cerr << "play: cannot write the screenshot " << options.screenshot->string() << ": " << error << "\n";
            status = 1;
        }
    }
    if (!scene.App().restartRequested) {
        scene.NotifyQuit();
    }

    // A single frame gives no span to measure. The drawing time covers all frames and is divided
    // by their number, while the share of a core runs from the first frame on: 0.5 s of CPU in 2 s
    // is 25 %.
    if (drawn > 1) {
        const double wall = Seconds(SteadyClock::now() - firstFrameAt);
        const double cpu = ProcessCpuSeconds() - cpuAtFirstFrame;
        Log::Info("Drew " + std::to_string(drawn) + " frames in " + std::to_string(wall) + " s: " +
                  std::to_string(drawingCpu / static_cast<double>(drawn) * 1000) + " ms of CPU a frame to draw, " +
                  std::to_string(wall > 0 ? cpu / wall * 100 : 0) + " % of a core in all");
    }
    return status;
}

// Unlike Run, it does not wait for events while paused: it returns true at once, so the caller
// goes on calling and the event that ends the pause is picked up by a later call.
bool WindowedGame::StepFrame(double seconds) {
    if (!loopingSoundsStarted) {
        StartLoopingSounds();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleEvent(event);
    }
    // Read before the scene advances, so a quit the game asks for during this frame is reported by
    // the next call.
    if (quit || scene.App().quitRequested) {
        return false;
    }
    // The seconds passed in are dropped while paused. The still picture is drawn once and again
    // only after an event has cleared stillShown.
    if (paused) {
        if (!stillShown) {
            ShowStill();
        }
        return true;
    }
    scene.AdvanceFrame(seconds);
    DrawFrame();
    SDL_RenderPresent(window.Renderer());
    if (audio) {
        audio->Update();
    }
    return true;
}

void WindowedGame::SetHidden(bool isHidden) {
    hidden = isHidden;
    UpdatePause();
}

void WindowedGame::StartLoopingSounds() {
    loopingSoundsStarted = true;
    // Looping sources (the music) play from the start, as they would on a phone.
    std::vector<AudioSource*> sources;
    for (const auto& root : scene.RootObjects()) {
        CollectLoopingSources(*root, sources);
    }
    for (AudioSource* source : sources) {
        // A source that is already playing is left alone, so it does not start over.
        if (!source->IsPlaying()) {
            source->Play();
        }
    }
}

// The view is worked out anew for each frame, so a changed window size takes effect with the next
// picture.
void WindowedGame::DrawFrame() {
    view = SceneRenderer::ViewOf(scene, window.OutputPixels());
    renderer.Draw(scene, view);
    // Once the time has run out the question is withdrawn along with its notice, and the next
    // Escape asks afresh.
    if (quitAsked && SteadyClock::now() - quitAskedAt < quitQuestionTime) {
        renderer.DrawNotice("Press Esc again to quit", false);
    } else {
        quitAsked = false;
    }
    renderer.EndFrame();
}

void WindowedGame::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    hasFocus = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    hasFocus = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    stillShown = false;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // The window's pixels are made anew at the new size.
                    renderer.RedrawAll();
                    stillShown = false;
                    break;
                default:
                    break;
            }
            // Runs after every window event, because minimising and restoring have no case above:
            // UpdatePause asks the window itself.
            UpdatePause();
            break;
        // SDL sends these when render targets or the whole device have lost their contents, so the
        // paused picture has to be drawn again too.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            renderer.RedrawAll();
            stillShown = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can make mouse events out of touches. Mouse and finger therefore shut each other
            // out: whichever presses first owns the gesture until it lifts, and one touch is not
            // played twice.
            if (event.button.button == SDL_BUTTON_LEFT && !fingerDown) {
                mouseDown = true;
                PressAt(
                    window.WindowPointToPixel(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // Only a press that was taken is released, so presses and releases reach the gestures
            // in pairs.
            if (event.button.button == SDL_BUTTON_LEFT && mouseDown) {
                mouseDown = false;
                ReleaseAt(
                    window.WindowPointToPixel(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown) {
                MoveTo(
                    window.WindowPointToPixel(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0;
            int y = 0;
            SDL_GetMouseState(&x, &y);
            // A flipped wheel reports the opposite sign, so 1.0 becomes -1.0 and both settings
            // give the gestures the same direction.
            const float notches =
                event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            pointer.Wheel(WorldAt(window.WindowPointToPixel(static_cast<float>(x), static_cast<float>(y))), notches);
            break;
        }
        // SDL gives touches as fractions of the window: 0.25 across an output 1080 pixels wide is
        // pixel 270.
        case SDL_FINGERMOTION:
            if (fingerDown && event.tfinger.fingerId == finger) {
                const Vec2 output = window.OutputPixels();
                MoveTo({event.tfinger.x * output.x, event.tfinger.y * output.y});
            }
            break;
        case SDL_FINGERDOWN:
            // One finger plays; others are ignored until it lifts.
            if (!fingerDown && !mouseDown) {
                fingerDown = true;
                finger = event.tfinger.fingerId;
                const Vec2 output = window.OutputPixels();
                PressAt({event.tfinger.x * output.x, event.tfinger.y * output.y});
            }
            break;
        case SDL_FINGERUP:
            if (fingerDown && event.tfinger.fingerId == finger) {
                fingerDown = false;
                const Vec2 output = window.OutputPixels();
                ReleaseAt({event.tfinger.x * output.x, event.tfinger.y * output.y});
            }
            break;
        case SDL_DROPFILE:
            // SDL hands over ownership of the name, so it is freed here even when nobody takes the
            // file. The callback gets a path made from it, valid only during the call unless
            // copied.
            if (event.drop.file) {
                if (fileDropped) {
                    fileDropped(event.drop.file);
                }
                SDL_free(event.drop.file);
            }
            break;
        case SDL_KEYDOWN:
            // A held key repeats; without this check, holding Escape would count as the second
            // press and quit.
            if (event.key.repeat != 0) {
                break;
            }
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                OnEscape();
            } else if (event.key.keysym.sym == SDLK_F11) {
                window.ToggleFullscreen();
            }
            break;
        default:
            break;
    }
}

// Computes the view again instead of using the last frame's, since a resize may have come in the
// same batch of events.
Vec2 WindowedGame::WorldAt(Vec2 pixel) {
    view = SceneRenderer::ViewOf(scene, window.OutputPixels());
    return view.PixelToWorld(pixel);
}

void WindowedGame::PressAt(Vec2 pixel) {
    pointer.Press(WorldAt(pixel));
}

void WindowedGame::MoveTo(Vec2 pixel) {
    pointer.Move(WorldAt(pixel));
}

void WindowedGame::ReleaseAt(Vec2 pixel) {
    pointer.Release(WorldAt(pixel));
}

// The panel is tried first, whatever escapeQuits says. Closing one also drops a pending question,
// so the next Escape has to ask again.
void WindowedGame::OnEscape() {
    if (EscapeKey::CloseTopPanel(scene) || !escapeQuits) {
        quitAsked = false;
        return;
    }
    // The time is checked here as well, since no frame may have been drawn to withdraw an old
    // question. After an Escape at 0 s, one at 2 s quits, while one at 3 s asks again.
    if (quitAsked && SteadyClock::now() - quitAskedAt < quitQuestionTime) {
        quit = true;
        return;
    }
    quitAsked = true;
    quitAskedAt = SteadyClock::now();
}

// The game pauses while any one of the three reasons holds and resumes when none is left. The
// scene is told only of a change, so repeated window events do not notify it twice.
void WindowedGame::UpdatePause() {
    const bool shouldPause = window.Minimised() || !hasFocus || hidden;
    if (shouldPause == paused) {
        return;
    }
    paused = shouldPause;
    stillShown = false;
    // A paused game stands still, as a phone's does: the time away is paid on return, not played.
    scene.NotifyPause(paused);
}

void WindowedGame::ShowStill() {
    DrawFrame();
    renderer.DrawNotice("Paused", true);
    SDL_RenderPresent(window.Renderer());
    stillShown = true;
}

// Returns at once when not paused. Otherwise it sleeps in SDL until an event comes or the wait
// runs out, and ends when HandleEvent has cleared paused or set quit. A minimised window gets no
// picture.
void WindowedGame::WaitWhilePaused() {
    while (paused && !quit) {
        if (!window.Minimised() && !stillShown) {
            ShowStill();
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, pausedWaitMilliseconds)) {
            HandleEvent(event);
            // The rest of the queue is emptied before the picture is looked at again, so a burst
            // of resize events costs one drawing, not one each.
            while (SDL_PollEvent(&event)) {
                HandleEvent(event);
            }
        }
    }
}
