#include "app/SimulateCommand.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "format/NumberText.h"
#include "game/GameManager.h"
#include "game/Lvl.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/SystemClock.h"

namespace {

constexpr double frameSeconds = 1.0 / 60;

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
};

Snapshot Take(Scene& scene, double wallSeconds) {
    const GameManager& gm = *GameManager::GM;
    return {scene.Time().time,   scene.Time().frameCount,       gm.coins,
            Lvl::LV->currentLvl, Lvl::LV->currentExp,          gm.openFloors,
            gm.statistics.boxesMade, gm.statistics.boxesStored, gm.statistics.trucks,
            gm.amountBoxesStore, gm.offlineEarningsOneSecond,   wallSeconds};
}

// Numbers in their shortest round-trip form; JSON has no infinity, so those become null.
std::string Number(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

std::string Json(const Snapshot& s) {
    return "{\"seconds\":" + Number(s.seconds) + ",\"frames\":" + std::to_string(s.frames) +
           ",\"coins\":" + Number(s.coins) + ",\"level\":" + std::to_string(s.level) + ",\"exp\":" + Number(s.exp) +
           ",\"openFloors\":" + std::to_string(s.openFloors) + ",\"boxesMade\":" + std::to_string(s.boxesMade) +
           ",\"boxesStored\":" + std::to_string(s.boxesStored) + ",\"trucks\":" + std::to_string(s.trucks) +
           ",\"storeBoxes\":" + Number(s.storeBoxes) + ",\"rate\":" + Number(s.rate) +
           ",\"wallSeconds\":" + Number(s.wallSeconds) + "}";
}

constexpr const char* csvHeader =
    "seconds,frames,coins,level,exp,openFloors,boxesMade,boxesStored,trucks,storeBoxes,rate,wallSeconds\n";

std::string CsvRow(const Snapshot& s) {
    return Number(s.seconds) + "," + std::to_string(s.frames) + "," + Number(s.coins) + "," +
           std::to_string(s.level) + "," + Number(s.exp) + "," + std::to_string(s.openFloors) + "," +
           std::to_string(s.boxesMade) + "," + std::to_string(s.boxesStored) + "," + std::to_string(s.trucks) + "," +
           Number(s.storeBoxes) + "," + Number(s.rate) + "," + Number(s.wallSeconds) + "\n";
}

}  // namespace

int RunSimulateCommand(const SimulateOptions& options, std::ostream& out, std::ostream& err) {
    if (!(options.seconds >= 0) || !std::isfinite(options.seconds)) {
        err << "simulate: --seconds must be a number of seconds, 0 or more\n";
        return 2;
    }
    std::unique_ptr<PreferenceStore> preferences;
    if (options.dataDir) {
        auto opened = SqlitePreferenceStore::Open(*options.dataDir / "prefs.sqlite");
        if (!opened.store) {
            err << "simulate: cannot open the saved game in " << options.dataDir->string() << ": " << opened.error
                << "\n";
            return 2;
        }
        preferences = std::move(opened.store);
    } else {
        preferences = std::make_unique<MemoryPreferenceStore>();
    }
    std::ofstream csv;
    if (options.csvFile) {
        csv.open(*options.csvFile);
        if (!csv) {
            err << "simulate: cannot write " << options.csvFile->string() << "\n";
            return 2;
        }
        csv << csvHeader;
    }

    // Game time and the device clock move together, one frame at a time.
    ManualClock clock(SystemClock().Now());
    SilentAudioBackend audio;
    const auto wallStart = std::chrono::steady_clock::now();
    const auto wallSeconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    };
    GameSession session(*preferences, clock, audio, {options.seed});
    session.Start();
    Scene& scene = session.GetScene();

    const auto frames = static_cast<std::int64_t>(std::llround(options.seconds / frameSeconds));
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        clock.Advance(frameSeconds);
        scene.AdvanceFrame(frameSeconds);
        if (csv.is_open() && frame % 60 == 0) {
            csv << CsvRow(Take(scene, wallSeconds()));
        }
    }
    preferences->Flush();
    out << Json(Take(scene, wallSeconds())) << std::endl;
    return 0;
}

CLI::App* SimulateCommandLine::Add(CLI::App& app) {
    CLI::App* command =
        app.add_subcommand("simulate", "Run the game headless with a fixed frame time and print a JSON summary.");
    const CLI::Validator seconds(
        [](std::string& text) -> std::string {
            double value = 0;
            return ParseFiniteNumber(text, value) && value >= 0 ? "" : "must be a number of seconds, 0 or more";
        },
        "SECONDS");
    command->add_option("--seconds", options.seconds, "Game seconds to run")->required()->check(seconds);
    command->add_option("--seed", options.seed, "Seed of the random numbers");
    command->add_option("--data-dir", dataDir, "Folder of the saved game (default: a store in memory)");
    command->add_option("--csv", csvFile, "Write one row per game second to this file");
    return command;
}

int SimulateCommandLine::Run() {
    if (!dataDir.empty()) {
        options.dataDir = dataDir;
    }
    if (!csvFile.empty()) {
        options.csvFile = csvFile;
    }
    return RunSimulateCommand(options, std::cout, std::cerr);
}
