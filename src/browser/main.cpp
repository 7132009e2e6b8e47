// The game in a web page: the same scene and window code as on the desktop, driven by the browser's
// animation frames, with the saved game in the browser's IndexedDB.
#include <SDL.h>
#include <emscripten.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/BackupKeeper.h"
#include "app/DataFolder.h"
#include "app/FolderGame.h"
#include "app/GameSession.h"
#include "app/LocalServices.h"
#include "browser/BrowserClipboard.h"
#include "browser/BrowserScreen.h"
#include "browser/BrowserStorage.h"
#include "browser/BrowserSystemInfo.h"
#include "browser/BrowserUrlOpener.h"
#include "browser/PageSaves.h"
#include "browser/SyncedPreferenceStore.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/SystemClock.h"
#include "engine/Text.h"
#include "format/NiceCurrencyFormat.h"
#include "frontend/EscapeKey.h"
#include "frontend/GameWindow.h"
#include "frontend/SceneRenderer.h"
#include "frontend/SdlAudioBackend.h"
#include "frontend/WindowedGame.h"
#include "game/GameManager.h"
#include "persistence/SaveManager.h"
#include "scene/GameScene.h"
#include "services/LocalAdService.h"
#include "store/SettingsFile.h"
#include "ui/MoveToCoinsTopPanel.h"
#include "ui/UIToast.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// Besides the saved game (copied at every flush), the data folder holds the log and the files other
// services append to; they are copied this often, and whenever the page is hidden.
constexpr auto folderSyncInterval = std::chrono::seconds(5);

struct Page {
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<SdlAudioBackend> audio;
    SystemClock clock;
    // The device's services as a page has them; the house ads, consent answer, event log and
    // reminders in the data folder, as the window keeps them in its own.
    GameSettings settings;
    CallbackQueue callbacks;
    std::unique_ptr<LocalAdService> houseAds;
    BrowserUrlOpener urlOpener;
    BrowserClipboard clipboard;
    std::unique_ptr<BrowserScreen> screen;
    SystemInfo system;
    std::unique_ptr<LocalServices> services;
    PageSaves* saves = nullptr;  // the folder game's
    // The game on the data folder, which starts again on a backup or an imported game; the store the
    // running session saves into, copied on to IndexedDB at every flush.
    std::unique_ptr<FolderGame> folderGame;
    std::unique_ptr<SyncedPreferenceStore> preferences;
    std::unique_ptr<WindowedGame> game;
    SteadyClock::time_point lastFrame;
    SteadyClock::time_point lastSync;
    long long frames = 0;
    bool stopped = false;
};

}  // namespace

// Tells the page of each drawn frame (web/library.js).
extern "C" void cratewick_frame_shown(double frames, double milliseconds);
// The canvas's size on the screen, in the screen's pixels (web/library.js).
extern "C" void cratewick_canvas_pixels(int* width, int* height);
// Tells the page that the player quit: a page cannot close itself, so it offers to play again.
extern "C" void cratewick_game_ended();
// The decimal separator of the browser's language (web/library.js).
extern "C" int cratewick_decimal_separator();

namespace {

int WatchVisibility(void* argument, SDL_Event* event);

// Ends the game in this tab, saved: no more frames, nothing more written, and the last save on its way
// to IndexedDB.
void StopGame(Page& page) {
    if (page.stopped) {
        return;
    }
    page.stopped = true;
    emscripten_cancel_main_loop();
    SDL_DelEventWatch(WatchVisibility, &page);
    page.folderGame->Session().GetScene().NotifyQuit();
    page.preferences->Flush();
    BrowserStorage::Sync();
}

// The running game in the canvas.
void ShowGame(Page& page) {
    page.game = std::make_unique<WindowedGame>(*page.window, page.folderGame->Session().GetScene(), page.audio.get());
    // A page cannot close itself: Escape only closes the open panel.
    page.game->SetEscapeQuits(false);
}

// The player chose a backup or an imported game: it takes the place of the one played, in the same page.
void StartAgain(Page& page) {
    page.game.reset();
    try {
        page.folderGame->StartAgainIfAsked();
    } catch (const std::runtime_error& error) {
        Log::Error(std::string("The game cannot start again: ") + error.what());
        page.stopped = true;
        emscripten_cancel_main_loop();
        SDL_DelEventWatch(WatchVisibility, &page);
        cratewick_game_ended();
        return;
    }
    ShowGame(page);
    BrowserStorage::Sync();
}

void StepFrame(void* argument) {
    Page& page = *static_cast<Page*>(argument);
    const SteadyClock::time_point now = SteadyClock::now();
    const double seconds = std::chrono::duration<double>(now - page.lastFrame).count();
    page.lastFrame = now;
    // The game draws at the canvas's size in screen pixels, so it stays sharp as the window changes.
    int width = 0;
    int height = 0;
    cratewick_canvas_pixels(&width, &height);
    if (const Vec2 pixels = page.window->OutputPixels();
        width != static_cast<int>(pixels.x) || height != static_cast<int>(pixels.y)) {
        page.window->SetPixelSize(width, height);
    }
    if (!page.game->StepFrame(seconds)) {
        StopGame(page);
        cratewick_game_ended();
        return;
    }
    if (page.folderGame->Session().GetScene().App().restartRequested) {
        StartAgain(page);
        if (page.stopped) {
            return;
        }
    }
    const double busy = std::chrono::duration<double, std::milli>(SteadyClock::now() - now).count();
    cratewick_frame_shown(static_cast<double>(++page.frames), busy);
    if (page.frames == 1) {
        // The game shows first; then sound opens and its clips are made, here on the page's one thread.
        page.audio->OpenNow();
    }
    if (now - page.lastSync >= folderSyncInterval) {
        page.lastSync = now;
        BrowserStorage::Sync();
    }
}

// Called as SDL queues each event: the page being hidden must pause and save at once, since a
// hidden page gets no more animation frames to read its events in.
int WatchVisibility(void* argument, SDL_Event* event) {
    Page& page = *static_cast<Page*>(argument);
    if (event->type == SDL_WINDOWEVENT &&
        (event->window.event == SDL_WINDOWEVENT_HIDDEN || event->window.event == SDL_WINDOWEVENT_SHOWN)) {
        const bool hidden = event->window.event == SDL_WINDOWEVENT_HIDDEN;
        page.game->SetHidden(hidden);
        if (hidden) {
            // The page may never come back: its game is saved and kept as a backup now.
            page.preferences->Flush();
            page.folderGame->Keeper().TakeBackup();
            BrowserStorage::Sync();
        } else {
            page.lastFrame = SteadyClock::now();
        }
    }
    return 1;
}

Page* thePage = nullptr;

}  // namespace

// Another tab is to play on: this one saves and stops, and the page copies the data folder out before
// it lets the other tab have it.
// The file the player picked to import (web/page.js): its first bytes (a size below 0 when the browser
// could not read it), and its name for the log.
extern "C" EMSCRIPTEN_KEEPALIVE void cratewick_file_picked(const char* bytes, int size, const char* name) {
    if (thePage && thePage->saves && !thePage->stopped) {
        thePage->saves->Picked(size < 0 ? std::nullopt
                                        : std::optional(std::string_view(bytes, static_cast<std::size_t>(size))),
                               name);
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE void cratewick_let_go() {
    if (thePage && thePage->game) {
        StopGame(*thePage);
    }
}

// What the page shows, for its test to read: the coins, the open floors and their designs as saved, the
// running game's save record, the name of the panel on top (empty when none is open) and the note shown
// (empty when none is).
extern "C" EMSCRIPTEN_KEEPALIVE const char* cratewick_status() {
    static std::string status;
    if (!thePage || !GameManager::GM) {
        return "{}";
    }
    const auto quoted = [](const std::string& text) { return "\"" + text + "\""; };
    const PreferenceStore& store = *thePage->preferences;
    // The reward panel shows over every other, until its coin has flown to the counter.
    const MoveToCoinsTopPanel* reward = GameManager::GM->rewardPanel;
    const SceneObject* panel = reward && reward->panelReward->Object().Parent()->ActiveInHierarchy()
                                   ? reward->panelReward->Object().Parent()
                                   : EscapeKey::TopPanel(thePage->folderGame->Session().GetScene());
    std::string toast;
    if (UIToast::In && UIToast::In->note->ActiveSelf()) {
        // One line for the JSON: the note's own line breaks become spaces.
        toast = UIToast::In->label->text;
        std::replace(toast.begin(), toast.end(), '\n', ' ');
    }
    status = "{\"frames\":" + std::to_string(thePage->frames) + ",\"coins\":" + std::to_string(GameManager::GM->coins) +
             ",\"openFloors\":" + std::to_string(GameManager::GM->openFloors) +
             ",\"products\":" + quoted(store.GetString("Products")) +
             ",\"workers\":" + quoted(store.GetString("Workers")) + ",\"walls\":" + quoted(store.GetString("Walls")) +
             ",\"save\":" + quoted(SaveManager::SaveRecord()) + ",\"panel\":" + quoted(panel ? panel->Name() : "") +
             ",\"toast\":" + quoted(toast) + "}";
    return status.c_str();
}

// Where an object shows on the canvas, for the page's test to tap it as a player would: "x,y", the
// centre of the object found by its path of names ("PanelReward/Backdrop/CollectButton"), as fractions
// of the canvas's width and height; empty when the object is not there or not shown.
extern "C" EMSCRIPTEN_KEEPALIVE const char* cratewick_place(const char* path) {
    static std::string place;
    place.clear();
    if (!thePage || !thePage->game) {
        return "";
    }
    const Scene& scene = thePage->folderGame->Session().GetScene();
    const std::string_view names = path;
    SceneObject* object = nullptr;
    for (std::size_t start = 0; start <= names.size();) {
        const std::size_t end = std::min(names.find('/', start), names.size());
        const std::string_view name = names.substr(start, end - start);
        object = object ? object->FindChild(name) : scene.FindObject(name);
        if (!object) {
            return "";
        }
        start = end + 1;
    }
    if (!object->ActiveInHierarchy()) {
        return "";
    }
    const Vec2 output = thePage->window->OutputPixels();
    const Vec3 centre = object->WorldPosition();
    const Vec2 pixel = SceneRenderer::ViewOf(scene, output).WorldToPixel({centre.x, centre.y});
    place = std::to_string(pixel.x / output.x) + "," + std::to_string(pixel.y / output.y);
    return place.c_str();
}

int main() {
    setenv("SDL_VIDEODRIVER", "emscripten", 0);
    auto* page = new Page;  // lives as long as the page
    thePage = page;
    int width = 0;
    int height = 0;
    cratewick_canvas_pixels(&width, &height);
    GameWindow::Opened window = GameWindow::OpenCanvas("Cratewick", width, height);
    if (!window.window) {
        std::cerr << "Cannot draw in the page: " << window.error << "\n";
        return 1;
    }
    page->window = std::move(window.window);
    // The page alone opens its saved game: SQLite's exclusive file access keeps the log's index in memory
    // rather than in a mapped -shm file, whose contents the browser's file system would keep stale.
    sqlite3_vfs_register(sqlite3_vfs_find("unix-excl"), 1);
    DataFolder::Opened data = DataFolder::Open(BrowserStorage::dataFolder);
    if (!data.store) {
        std::cerr << "Cannot open the saved game: " << data.error << "\n";
        return 2;
    }
    // The labels follow the player's language, as the window's follow the desktop's locale.
    NiceCurrencyFormat::SetDecimalSeparator(static_cast<char>(cratewick_decimal_separator()));
    page->audio = SdlAudioBackend::StartLater();
    const std::uint64_t seed = std::random_device{}();
    const std::filesystem::path folder = BrowserStorage::dataFolder;
    page->settings = SettingsFile::Load(folder);
    page->screen = std::make_unique<BrowserScreen>(*page->window);
    page->system = BrowserSystemInfo(GameSession::applicationIdentifier);
    page->services = std::make_unique<LocalServices>(page->clock, folder);
    auto saves = std::make_unique<PageSaves>(folder);
    page->saves = saves.get();
    // Called once the game before is gone: each start of the game has an ad service of its own, as a
    // phone's SDKs start with the game, and a store of its own that copies each flush to IndexedDB.
    const auto makeSession = [page, seed, folder](SqlitePreferenceStore& store, SavedGames& gameSaves) {
        page->preferences = std::make_unique<SyncedPreferenceStore>(store);
        page->houseAds =
            std::make_unique<LocalAdService>(page->callbacks, page->settings, folder / LocalConsent::fileName, seed);
        GameSession::Options options(seed);
        options.device = page->services->With({&page->urlOpener, &page->clipboard, page->screen.get(), &page->system});
        options.device.savedGames = &gameSaves;
        options.settings = &page->settings;
        options.houseAds = page->houseAds.get();
        return std::make_unique<GameSession>(*page->preferences, page->clock, *page->audio, options);
    };
    page->folderGame = std::make_unique<FolderGame>(folder, std::move(data), std::move(saves), makeSession);
    // A damaged store was moved aside: the browser keeps the copy too.
    BrowserStorage::Sync();
    ShowGame(*page);
    SDL_AddEventWatch(WatchVisibility, page);
    page->lastFrame = page->lastSync = SteadyClock::now();
    // The browser calls each frame when it draws (requestAnimationFrame): no sleeping in between.
    emscripten_set_main_loop_arg(StepFrame, page, 0, false);
    return 0;
}
