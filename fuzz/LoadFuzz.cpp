// Starts the game on arbitrary stored values and plays on: loading, a truck's payment, a return after
// a day away with its offer collected, and quitting. The input holds the eight values the loader reads,
// one per line, in the order of `storedKeys`; missing lines are empty values.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/GameSession.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "engine/SceneObject.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "persistence/SaveManager.h"
#include "services/SilentAudioBackend.h"
#include "store/MemoryPreferenceStore.h"
#include "ui/UIChooseProduct.h"
#include "ui/UIGetBonusCoins.h"

namespace {

constexpr const char* storedKeys[] = {"Save", "Products", "Workers",  "Walls",
                                      "Lvl",  "Exp",      "QuitTime", "OfflineEarningsOneSecond"};

// A broken promise of the loader is a crash for the fuzzer to report.
void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void Store(MemoryPreferenceStore& store, std::string_view key, const std::string& value) {
    if (key != "Lvl") {
        store.SetString(std::string(key), value);
        return;
    }
    // "Lvl" is an integer key; a text that is no integer is stored as a string, the wrong kind.
    int level = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), level);
    if (!value.empty() && error == std::errc{} && end == value.data() + value.size()) {
        store.SetInt("Lvl", level);
    } else if (!value.empty()) {
        store.SetString("Lvl", value);
    }
}

void RequireSoundState() {
    const GameManager& gm = *GameManager::GM;
    Require(std::isfinite(gm.coins));
    Require(std::isfinite(gm.offlineEarningsOneSecond) && gm.offlineEarningsOneSecond >= 0);
    Require(std::isfinite(gm.amountBoxesStore) && gm.amountBoxesStore >= 0);
    Require(static_cast<double>(gm.storageBoxesProfits.size()) <= SaveManager::largestStoreCount);
    Require(gm.openFloors >= 1 && gm.openFloors <= gm.currentAmountFloors);
    Require(Lvl::LV->currentLvl >= 1 && Lvl::LV->currentLvl <= Lvl::LV->maxLvl);
    Require(std::isfinite(Lvl::LV->currentExp));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Damaged input logs a line per entry; the fuzzer needs only errors.
    Log::SetStderrLevel(LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    MemoryPreferenceStore store;
    for (const char* key : storedKeys) {
        const std::size_t end = input.find('\n');
        Store(store, key, std::string(input.substr(0, end)));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }

    ManualClock clock(LocalDateTime::FromLocalCivil({2026, 6, 1, 12, 0, 0}, 7200));
    SilentAudioBackend audio;
    GameSession game(store, clock, audio, {1});
    game.Start();
    game.RunFrames(2);
    // A new game, or a record that opens no floor, asks for floor 0's design first.
    if (SceneObject* chooser = GameManager::GM->panelChooseItem; chooser->ActiveInHierarchy()) {
        chooser->GetComponent<UIChooseProduct>()->FinishChoice();
        game.RunFrames(2);
    }
    RequireSoundState();

    // A truck takes the restored store and pays it, boosted, as coins and experience.
    GameManager& gm = *GameManager::GM;
    double load = 0;
    for (double box : gm.storageBoxesProfits) {
        load += box;
    }
    gm.storageBoxesProfits.clear();
    gm.amountBoxesStore = 0;
    Lvl::LV->IncreaseExpLvl(load * 3);
    Income::I->ChangeCoins(load * 3);
    game.RunFrames(2);

    // A day away, and the video's offer collected.
    Scene& scene = game.GetScene();
    scene.NotifyPause(true);
    clock.Advance(90000);
    scene.NotifyPause(false);
    const auto& offer = *gm.panelOfflineEarnings->GetComponent<UIGetBonusCoins>();
    Require(std::isfinite(offer.freeCoins) && std::isfinite(offer.adsCoins) && offer.freeCoins >= 0);
    Income::I->ChangeCoins(offer.adsCoins);
    game.RunFrames(2);
    RequireSoundState();
    scene.NotifyQuit();
    return 0;
}
