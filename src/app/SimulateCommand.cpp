/*
 * Plays the game without a window, at a fixed frame time, and reports the run as one JSON line,
 * with a CSV and an SVG chart on request. The command line's Add and Run fill the options and pass
 * them to RunSimulateCommand, which checks them, opens the store and the output files, sets the
 * clock, starts a session and then steps frame by frame. Each frame moves the clock and the scene,
 * lets the ad watcher and the player act, and is then recorded. Take copies the live game into a
 * Snapshot, the one source for both CSV rows and summary. The game is reached through global
 * objects, so the sampling helpers work only once a session has been started.
 */
#include "app/SimulateCommand.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/AutoPlayer.h"
#include "app/BackupKeeper.h"
#include "app/DataDirOption.h"
#include "app/DataFolder.h"
#include "app/EconomyFile.h"
#include "app/GameSession.h"
#include "app/LocalServices.h"
#include "app/RunHistory.h"
#include "app/SvgPlot.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "engine/SceneObject.h"
#include "engine/SystemClock.h"
#include "format/NumberText.h"
#include "game/GameManager.h"
#include "game/Lvl.h"
#include "game/UpdateData.h"
#include "monetisation/AdsManager.h"
#include "persistence/SaveManager.h"
#include "services/LocalAdService.h"
#include "store/LogFile.h"
#include "store/MemoryPreferenceStore.h"
#include "store/SettingsFile.h"
#include "ui/Tutorial.h"
#include "ui/UIChooseProduct.h"
#include "ui/UIGetBonusCoins.h"

namespace {

constexpr double frameSeconds = 1.0 / 60;
// A clock moved further than this would leave the calendar of the saved quit time.
constexpr double longestAwaySeconds = 100.0 * 365 * 86400;
// Half the longest run whose frames a frame count holds: about two billion years.
constexpr double longestRunSeconds = static_cast<double>(std::numeric_limits<std::int64_t>::max() / 60 / 2);

// The offline earnings the return check offered last: free and with the video.
struct Offer {
    double free = 0;
    double video = 0;
};

// Ends the log file the run opened in the data folder.
struct LogFileCloser {
    bool opened = false;
    ~LogFileCloser() {
        if (opened) {
            LogFile::Close();
        }
    }
};

// Plain copies, so that a row or a summary shows one moment. Take fills the first twelve fields by
// position, so their order here is part of its code.
struct Snapshot {
    double seconds = 0;
    std::int64_t frames = 0;
    double coins = 0;
    int level = 0;
    double exp = 0;
    int openFloors = 0;
    std::int64_t boxesMade = 0;
    std::int64_t boxesStored = 0;
    std::int64_t trucks = 0;
    double storeBoxes = 0;
    double rate = 0;
    double wallSeconds = 0;
    int tutorialStep = 0;
    int upgradesBought = 0;  // levels bought over all upgrades
    double coinsEarned = 0;
    int adsShown = 0;
    int rewardedWatched = 0;
    int adsSinceInstall = 0;
    std::int64_t boostersUsed = 0;
    std::int64_t carriersTapped = 0;
    double timeScale = 1;  // the boosters' multipliers at this moment
    float profitBoost = 1;
    float speedBoost = 1;
};

// Adds the current level of each upgrade: levels 3, 0 and 2 give 5.
int LevelsBought() {
    int levels = 0;
    for (const auto& [key, upgrade] : UpdateData::updates) {
        levels += upgrade->currentUpdate;
    }
    return levels;
}

RunSample Sample(const Scene& scene) {
    const GameManager& gm = *GameManager::GM;
    return {scene.Time().time, gm.coins, Lvl::LV->currentLvl, gm.openFloors};
}

Snapshot Take(Scene& scene, double wallSeconds) {
    const GameManager& gm = *GameManager::GM;
    // These twelve values go by position to the fields from seconds to wallSeconds. A field put in
    // among them would shift the rest, often without a compile error, so new ones belong at the
    // end and are set by name below.
    Snapshot snapshot{scene.Time().time,       scene.Time().frameCount,     gm.coins,
                      Lvl::LV->currentLvl,     Lvl::LV->currentExp,         gm.openFloors,
                      gm.statistics.boxesMade, gm.statistics.boxesStored,   gm.statistics.trucks,
                      gm.amountBoxesStore,     gm.offlineEarningsOneSecond, wallSeconds};
    snapshot.tutorialStep = static_cast<int>(Tutorial::T->currentStep);
    snapshot.upgradesBought = LevelsBought();
    snapshot.coinsEarned = gm.statistics.coinsEarned;
    snapshot.adsShown = AdsManager::In->statistics.adsShown;
    snapshot.rewardedWatched = AdsManager::In->statistics.rewardedWatched;
    snapshot.adsSinceInstall = AdsManager::_totalAdsCount;
    snapshot.boostersUsed = gm.statistics.boostersUsed;
    snapshot.carriersTapped = gm.statistics.carriersTapped;
    snapshot.timeScale = scene.Time().timeScale;
    snapshot.profitBoost = gm.profitBoost;
    snapshot.speedBoost = gm.speedBoost;
    return snapshot;
}

using Json = nlohmann::ordered_json;

// Numbers in their shortest round-trip form; JSON has no infinity, so those become null.
std::string Number(double value) {
    return std::isfinite(value) ? RoundTripNumberText(value) : "null";
}

// The summary's one line: the JSON with every number written as Number writes it, as it always was, where
// nlohmann's own writer would pick other digits for some doubles.
void WriteLine(const Json& value, std::string& out) {
    if (value.is_object()) {
        out += '{';
        for (auto field = value.begin(); field != value.end(); ++field) {
            // Dumping the key as a JSON string adds its quotes and escapes.
            out += (field == value.begin() ? "" : ",") + Json(field.key()).dump() + ":";
            WriteLine(field.value(), out);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        for (auto item = value.begin(); item != value.end(); ++item) {
            out += item == value.begin() ? "" : ",";
            WriteLine(*item, out);
        }
        out += ']';
    } else if (value.is_number_float()) {
        out += Number(value.get<double>());
    } else {
        out += value.dump();
    }
}

// Game seconds to the hundredth, which is all a reader of the summary needs.
Json Moments(const std::vector<double>& seconds) {
    Json list = Json::array();
    for (const double t : seconds) {
        // 12.3456 becomes 1234.56, rounds to 1235 and is listed as 12.35.
        list.push_back(std::round(t * 100) / 100);
    }
    return list;
}

std::string Summary(const Snapshot& s, const Offer& offer, const RunHistory& history) {
    // The ordered JSON type keeps the fields in the order written here. The time scale and the two
    // boosts are left to the CSV, since they tell of a moment and not of the run.
    const Json summary = {
        {"seconds", s.seconds},
        {"frames", s.frames},
        {"coins", s.coins},
        {"level", s.level},
        {"exp", s.exp},
        {"openFloors", s.openFloors},
        {"boxesMade", s.boxesMade},
        {"boxesStored", s.boxesStored},
        {"trucks", s.trucks},
        {"storeBoxes", s.storeBoxes},
        {"rate", s.rate},
        {"offlineFree", offer.free},
        {"offlineVideo", offer.video},
        {"tutorialStep", s.tutorialStep},
        {"upgradesBought", s.upgradesBought},
        {"floorOpenedAt", Moments(history.FloorOpenedAt())},
        {"levelReachedAt", Moments(history.LevelReachedAt())},
        {"coinsEarned", s.coinsEarned},
        {"adsShown", s.adsShown},
        {"rewardedWatched", s.rewardedWatched},
        {"adsSinceInstall", s.adsSinceInstall},
        {"boostersUsed", s.boostersUsed},
        {"carriersTapped", s.carriersTapped},
        {"wallSeconds", s.wallSeconds},
    };
    std::string line;
    WriteLine(summary, line);
    return line;
}

// The columns after wallSeconds count what the run has done so far, as the summary's fields of the same names.
constexpr const char* csvHeader =
    "seconds,frames,coins,level,exp,openFloors,boxesMade,boxesStored,trucks,storeBoxes,rate,timeScale,profitBoost,"
    "speedBoost,wallSeconds,coinsEarned,adsShown,rewardedWatched,boostersUsed,carriersTapped\n";

// The values must follow csvHeader column by column; nothing checks that the two agree. An
// infinite number is written as null here too.
std::string CsvRow(const Snapshot& s) {
    return Number(s.seconds) + "," + std::to_string(s.frames) + "," + Number(s.coins) + "," + std::to_string(s.level) +
           "," + Number(s.exp) + "," + std::to_string(s.openFloors) + "," + std::to_string(s.boxesMade) + "," +
           std::to_string(s.boxesStored) + "," + std::to_string(s.trucks) + "," + Number(s.storeBoxes) + "," +
           Number(s.rate) + "," + Number(s.timeScale) + "," + Number(s.profitBoost) + "," + Number(s.speedBoost) + "," +
           Number(s.wallSeconds) + "," + Number(s.coinsEarned) + "," + std::to_string(s.adsShown) + "," +
           std::to_string(s.rewardedWatched) + "," + std::to_string(s.boostersUsed) + "," +
           std::to_string(s.carriersTapped) + "\n";
}

// The offer the return check just made, if it made one.
void TakeOffer(Offer& offer) {
    if (!SaveManager::SM->OffersOfflineEarnings()) {
        return;
    }
    const auto& panel = *GameManager::GM->panelOfflineEarnings->GetComponent<UIGetBonusCoins>();
    offer = {panel.freeCoins, panel.adsCoins};
}

bool IsSecondsFromZeroTo(double seconds, double largest) {
    // NaN fails both comparisons and infinity the second, so neither gets through to the frame
    // count or the clock.
    return seconds >= 0 && seconds <= largest;
}

// Without the player bot the game is only watched: every design the chooser asks for is taken as
// DONE offers it, so production can be measured from a new game.
void FinishOpenDesign() {
    // Does nothing while the chooser is absent or hidden, so it can be called after each frame.
    SceneObject* chooser = GameManager::GM->panelChooseItem;
    if (chooser && chooser->ActiveInHierarchy()) {
        chooser->GetComponent<UIChooseProduct>()->FinishChoice();
    }
}

}  // namespace

int RunSimulateCommand(const SimulateOptions& options, std::ostream& out, std::ostream& err) {
    // The ranges are checked before anything is opened. The frame counts below are worked out from
    // these seconds, and rounding a number too large for 64 bits would give no usable count.
    if (!IsSecondsFromZeroTo(options.seconds, longestRunSeconds)) {
        err << "simulate: --seconds must be a number of seconds from 0 to " << longestRunSeconds << "\n";
        return 2;
    }
    if (!IsSecondsFromZeroTo(options.awaySeconds, longestAwaySeconds) ||
        !IsSecondsFromZeroTo(options.pauseSeconds, longestAwaySeconds)) {
        err << "simulate: --away and --pause-for must be a number of seconds from 0 to 100 years\n";
        return 2;
    }
    if (options.pauseAt && !IsSecondsFromZeroTo(*options.pauseAt, longestRunSeconds)) {
        err << "simulate: --pause-at must be a number of seconds from 0 to " << longestRunSeconds << "\n";
        return 2;
    }
    const std::optional<Economy> economy = EconomyFile::LoadOrDefaults(options.economyFile, "simulate", err);
    if (!economy) {
        return 2;
    }
    std::unique_ptr<DataFolderLock> folderLock;  // declared first, so that it goes last
    std::unique_ptr<PreferenceStore> preferences;
    // A borrowed pointer to the store that preferences owns. It is null for a run in memory, which
    // is how the later steps know whether there are backups to keep and writes to confirm.
    const SqlitePreferenceStore* savedGame = nullptr;
    LogFileCloser logFile;
    if (options.dataDir) {
        DataFolder::Opened opened = DataFolder::Open(*options.dataDir);
        // Set before the result is looked at, so the log is closed on the two refusals below as
        // well.
        logFile.opened = true;
        if (opened.alreadyRunning) {
            err << "simulate: " << opened.error << "\n";
            return 1;
        }
        if (!opened.store) {
            err << "simulate: cannot open the saved game in " << options.dataDir->string() << ": " << opened.error
                << "\n";
            return 2;
        }
        folderLock = std::move(opened.lock);
        // Taken before the move, which leaves opened.store empty.
        savedGame = opened.store.get();
        preferences = std::move(opened.store);
    } else {
        preferences = std::make_unique<MemoryPreferenceStore>();
    }
    // Both output files are opened before the first frame, so a path that cannot be written ends
    // the command at once and not after a long run.
    std::ofstream csv;
    if (options.csvFile) {
        csv.open(*options.csvFile);
        if (!csv) {
            err << "simulate: cannot write " << options.csvFile->string() << "\n";
            return 2;
        }
        csv << csvHeader;
    }
    std::ofstream plot;
    if (options.plotFile) {
        plot.open(*options.plotFile);
        if (!plot) {
            err << "simulate: cannot write " << options.plotFile->string() << "\n";
            return 2;
        }
    }

    // Game time and the device clock move together, one frame at a time. A run's clock ends ahead of
    // the real one, so a run on a saved game goes on from the moment it was saved: --away then
    // measures from the save.
    const SystemClock systemClock;
    LocalDateTime start = systemClock.Now();
    if (const auto savedAt = SaveManager::QuitTimeLocalTicks(preferences->GetString("QuitTime"), systemClock);
        savedAt && *savedAt > start.LocalTicks()) {
        // With the save at 14:00 and the device clock at 12:00, the gap of two hours is added to
        // the start. A save in the past leaves the start alone, so the real time since then counts
        // as time away.
        start.utcTicks += *savedAt - start.LocalTicks();
    }
    ManualClock clock(start);
    // Must come before the session starts, because the check for offline earnings at the start
    // looks at this clock.
    clock.Advance(options.awaySeconds);
    SilentAudioBackend audio;
    // The steady clock does not jump when the system time is set, so the run's real duration
    // cannot come out negative.
    const auto wallStart = std::chrono::steady_clock::now();
    const auto wallSeconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    };
    // The house-ad service runs in every mode; switched off, it serves nothing.
    GameSettings settings = options.dataDir ? SettingsFile::Load(*options.dataDir) : GameSettings{};
    // Changes this run's copy of the settings and must come before the ad service is built from
    // it.
    if (options.ads == AdsMode::Off) {
        settings.houseAdsEnabled = false;
    }
    CallbackQueue callbacks;
    LocalAdService houseAds(callbacks, settings,
                            options.dataDir ? std::optional(*options.dataDir / LocalConsent::fileName) : std::nullopt,
                            options.seed);
    LocalServices services(clock, options.dataDir.value_or(std::filesystem::path()));
    // The session is handed the addresses of settings, houseAds and economy. They are declared
    // ahead of it and so destroyed after it; keep that order when moving these lines.
    GameSession::Options gameOptions(options.seed);
    gameOptions.device = services.With({});
    gameOptions.settings = &settings;
    gameOptions.houseAds = &houseAds;
    gameOptions.economy = &*economy;
    GameSession session(*preferences, clock, audio, gameOptions);
    if (savedGame) {
        // A run in memory gets no backup keeper. On a saved game it joins the scene before Start,
        // so it is there from the beginning.
        BackupKeeper::AddTo(session.GetScene(), *savedGame, *options.dataDir);
    }
    session.Start();
    Scene& scene = session.GetScene();
    Offer offer;
    // Right after Start, to catch the offer for the time away before the first frame is played.
    TakeOffer(offer);
    AdWatcher adWatcher(scene, options.ads);
    std::optional<AutoPlayer> bot;
    if (options.autoplay) {
        // The bot is told whether there are ads in this run, from the same option that the watcher
        // follows.
        bot.emplace(scene, options.ads != AdsMode::Off);
    }
    RunHistory history(10);
    // The state before the first frame is recorded too, so a run of 0 seconds still has a history.
    history.Observe(Sample(scene));

    // Rounded, because dividing by 1.0 / 60 can land a hair under the whole number and cutting it
    // off would lose a frame: 10 seconds are 600 frames, and 0.01 seconds, 0.6 of a frame, become
    // 1.
    const auto frames = static_cast<std::int64_t>(std::llround(options.seconds / frameSeconds));
    // Frames count from 1, so -1 never matches and stands for no pause. A moment past the end of
    // the run is not reached either.
    const std::int64_t pauseFrame = options.pauseAt ? std::llround(*options.pauseAt / frameSeconds) : -1;
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        clock.Advance(frameSeconds);
        scene.AdvanceFrame(frameSeconds);
        if (frame == pauseFrame) {
            scene.NotifyPause(true);
            // Only the clock moves between the two notices, not the scene, so the game comes back
            // to find time gone by without having played it. The resume may bring a new offer,
            // which replaces the one from the start.
            clock.Advance(options.pauseSeconds);
            scene.NotifyPause(false);
            TakeOffer(offer);
        }
        // The ad watcher goes first and the player second. The sample comes after both, so the
        // history shows the frame with their actions included.
        adWatcher.AfterFrame();
        if (bot) {
            bot->AfterFrame();
        } else {
            FinishOpenDesign();
        }
        history.Observe(Sample(scene));
        // One row for every 60 frames: a run of 150 frames writes rows at frames 60 and 120, and
        // the last half second appears in the summary alone.
        if (csv.is_open() && frame % 60 == 0) {
            csv << CsvRow(Take(scene, wallSeconds()));
        }
    }
    // The quit notice comes before the final sample, the summary and the check for unwritten
    // changes, so each of them sees the game as it is left.
    scene.NotifyQuit();
    history.Finish(Sample(scene));
    if (plot.is_open()) {
        const std::string by = options.autoplay ? "Cratewick autoplay" : "Cratewick";
        SvgPlot::Write(history, by + ", seed " + std::to_string(options.seed), plot);
    }
    out << Summary(Take(scene, wallSeconds()), offer, history) << std::endl;
    // Changes still pending after the quit did not reach the file. The summary has been printed by
    // then and stays valid for the run; the status of 1 tells a script that the saved game is
    // behind it.
    if (savedGame && savedGame->PendingChangeCount() > 0) {
        err << "simulate: the saved game could not be written to " << savedGame->File().string()
            << " (the log says why); the run's last changes are lost\n";
        return 1;
    }
    return 0;
}

// The parser writes into the members of this object, so it must stay in place until the parse is
// done. Values that are optional to the run are read into plain members first, and Run carries
// them over.
CLI::App* SimulateCommandLine::Add(CLI::App& app) {
    CLI::App* command =
        app.add_subcommand("simulate", "Run the game headless with a fixed frame time and print a JSON summary.");
    // A validator returns an empty text to accept and a message to refuse. This one turns down
    // text that is not a finite number and negative values; the upper limits differ by option and
    // are left to RunSimulateCommand.
    const CLI::Validator seconds(
        [](std::string& text) -> std::string {
            double value = 0;
            return ParseFiniteNumber(text, value) && value >= 0 ? "" : "must be a number of seconds, 0 or more";
        },
        "SECONDS");
    command->add_option("--seconds", options.seconds, "Seconds of play to run, in frames of 1/60 s")->required()->check(seconds);
    const CLI::Validator seed(
        [](std::string& text) -> std::string {
            // Only plain digits: the conversion alone would wrap "-1" and too many digits round.
            std::uint64_t value = 0;
            // Checks the text before the parser converts it. 18446744073709551615 passes, while
            // one more is out of range, and a sign, a space or a letter fails the digit test.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            return digits && error == std::errc() && end == text.data() + text.size()
                       ? ""
                       : "must be a whole number from 0 to " +
                             std::to_string(std::numeric_limits<std::uint64_t>::max());
        },
        "SEED");
    command->add_option("--seed", options.seed, "Seed of the random numbers")->check(seed);
    DataDirOption::Add(*command, dataDir, "Folder of the saved game (default: a store in memory)");
    command->add_option("--csv", csvFile, "Write one row per second of play to this file");
    command->add_option("--away", options.awaySeconds, "Seconds the device clock moves on before the game starts")
        ->check(seconds);
    command->add_option("--pause-at", pauseAt, "Second of play at which the application is paused, then resumed")
        ->check(seconds);
    command->add_option("--pause-for", options.pauseSeconds, "Seconds the device clock moves on while paused")
        ->check(seconds);
    command->add_flag("--autoplay", options.autoplay, "Let the player bot play, pressing what a player presses");
    command->add_option("--plot", plotFile, "Write a chart of the run (coins, level, floors) to this SVG file");
    command->add_option("--economy", economyFile,
                        "Play by the economy of this JSON file (cratewick economy prints one)");
    command
        ->add_option("--ads", options.ads,
                     "What the player does with a rewarded video: watch (to the end), skip (close at once) or off "
                     "(no ads)")
        ->transform(CLI::CheckedTransformer(
            std::map<std::string, AdsMode>{{"watch", AdsMode::Watch}, {"skip", AdsMode::Skip}, {"off", AdsMode::Off}}));
    return command;
}

// Called after the parse. An empty text means that the option was not given and leaves the
// optional unset, which for the data folder means a store in memory.
int SimulateCommandLine::Run() {
    if (!dataDir.empty()) {
        options.dataDir = dataDir;
    }
    if (!csvFile.empty()) {
        options.csvFile = csvFile;
    }
    // Zero is a moment the user may give, so a negative number marks the option as absent. The
    // validator refuses negative input, so the two cannot be confused.
    if (pauseAt >= 0) {
        options.pauseAt = pauseAt;
    }
    if (!plotFile.empty()) {
        options.plotFile = plotFile;
    }
    if (!economyFile.empty()) {
        options.economyFile = economyFile;
    }
    return RunSimulateCommand(options, std::cout, std::cerr);
}
