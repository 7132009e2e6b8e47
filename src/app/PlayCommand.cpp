#include "app/PlayCommand.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <chrono>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>

#include "app/DataDirOption.h"
#include "app/DataFolder.h"
#include "app/EconomyFile.h"
#include "app/FolderGame.h"
#include "app/GameSession.h"
#include "app/LocalServices.h"
#include "engine/Log.h"
#include "engine/SystemClock.h"
#include "engine/UserCulture.h"
#include "format/NiceCurrencyFormat.h"
#include "frontend/DesktopSystemInfo.h"
#include "frontend/GameWindow.h"
#include "frontend/SdlAudioBackend.h"
#include "frontend/SdlClipboard.h"
#include "frontend/SdlScreen.h"
#include "frontend/SdlUrlOpener.h"
#include "frontend/WindowedGame.h"
#include "scene/GameScene.h"
#include "services/LocalAdService.h"
#include "store/LogFile.h"
#include "store/MemoryPreferenceStore.h"
#include "store/SettingsFile.h"

int RunPlayCommand(const PlayOptions& options, std::ostream& err) {
    const auto startedAt = std::chrono::steady_clock::now();
#if defined(__GLIBC__)
    // The first frame's pictures are drawn on several threads. Their big pixel buffers go back to the
    // system when freed, rather than raising the limit and staying in those threads' heaps for good.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    const std::optional<Economy> economy = EconomyFile::LoadOrDefaults(options.economyFile, "play", err);
    if (!economy) {
        return 2;
    }
    // The window first: without a display nothing else is worth opening.
    GameWindow::Opened window = GameWindow::Open("Cratewick", {GameLayout::canvasWidth, GameLayout::canvasHeight});
    if (!window.window) {
        err << "No display: " << window.error << "; try `cratewick simulate` to run the game without a window\n";
        return 1;
    }
    GameSettings settings;
    std::optional<std::filesystem::path> consentFile;
    const std::filesystem::path folder = DataFolder::Resolve(options.dataDir);
    std::optional<DataFolder::Opened> data;
    if (folder.empty()) {
        Log::Warning("No data folder (HOME is not set): the game is not kept after the window closes (see --data-dir)");
    } else {
        data = DataFolder::Open(folder);
        if (data->alreadyRunning) {
            err << "play: " << data->error << "\n";
            std::string sentence = data->error + ".";
            sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
            window.window->ShowError("Cratewick", sentence);
            return 1;
        }
        if (!data->store) {
            err << "play: cannot open the saved game in " << folder.string() << ": " << data->error << "\n";
            LogFile::Close();
            return 2;
        }
        settings = SettingsFile::Load(folder);
        consentFile = folder / LocalConsent::fileName;
    }
    // The labels follow the player's culture (the saved game does not). simulate keeps the full stop, so
    // that a seed gives the same run on every machine.
    NiceCurrencyFormat::SetDecimalSeparator(UserCulture::DecimalSeparator());
    const std::unique_ptr<SdlAudioBackend> audio = SdlAudioBackend::Start();
    const SystemClock clock;
    const std::uint64_t seed = std::random_device{}();
    CallbackQueue callbacks;
    std::unique_ptr<LocalAdService> houseAds;
    SdlUrlOpener urlOpener;
    SdlClipboard clipboard;
    const SdlScreen screen(*window.window);
    const SystemInfo system = DesktopSystemInfo(GameSession::applicationIdentifier);
    LocalServices services(clock, folder);
    // Called once the game before is gone: each start of the game has an ad service of its own, as a
    // phone's SDKs start with the game, holding nothing of the game before.
    const auto makeSession = [&](PreferenceStore& preferences, SavedGames* saves) {
        houseAds = std::make_unique<LocalAdService>(callbacks, settings, consentFile, seed);
        GameSession::Options gameOptions(seed);
        gameOptions.device = services.With({&urlOpener, &clipboard, &screen, &system});
        gameOptions.device.savedGames = saves;
        gameOptions.settings = &settings;
        gameOptions.houseAds = houseAds.get();
        gameOptions.economy = &*economy;
        return std::make_unique<GameSession>(preferences, clock, *audio, gameOptions);
    };
    WindowedGame::Options runOptions{options.frames, options.screenshot, startedAt};
    int status = 0;
    if (!data) {
        MemoryPreferenceStore preferences;
        const std::unique_ptr<GameSession> session = makeSession(preferences, nullptr);
        session->Start();
        status = WindowedGame(*window.window, session->GetScene(), audio.get()).Run(runOptions);
    } else {
        FolderGame game(folder, std::move(*data), std::make_unique<FolderSaves>(folder),
                        [&](SqlitePreferenceStore& store, SavedGames& saves) { return makeSession(store, &saves); });
        try {
            // Choosing a backup or importing a game starts the game again, in the same window.
            for (;;) {
                WindowedGame windowed(*window.window, game.Session().GetScene(), audio.get());
                windowed.OnFileDropped([&game](const std::filesystem::path& file) { game.Saves().ImportFile(file); });
                status = windowed.Run(runOptions);
                runOptions.startedAt = std::chrono::steady_clock::now();
                if (!game.StartAgainIfAsked()) {
                    break;
                }
            }
        } catch (const std::runtime_error& error) {
            err << "play: " << error.what() << "\n";
            status = 2;
        }
        game.Store().Flush();
    }
    LogFile::Close();
    return status;
}

CLI::App* PlayCommandLine::Add(CLI::App& app) {
    CLI::App* command = app.add_subcommand("play", "Start the game in its window.");
    DataDirOption::Add(*command, dataDir, "Folder of the saved game and the log (default: $XDG_DATA_HOME/cratewick)");
    command->add_option("--frames", options.frames, "Stop after this many frames, as if the window were closed")
        ->check(CLI::NonNegativeNumber);
    command->add_option("--screenshot", screenshot, "Write a PNG of the last frame to this file");
    command->add_option("--economy", economyFile,
                        "Play by the economy of this JSON file (cratewick economy prints one)");
    return command;
}

int PlayCommandLine::Run() {
    if (!dataDir.empty()) {
        options.dataDir = dataDir;
    }
    if (!screenshot.empty()) {
        options.screenshot = screenshot;
    }
    if (!economyFile.empty()) {
        options.economyFile = economyFile;
    }
    return RunPlayCommand(options, std::cerr);
}
