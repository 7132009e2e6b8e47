#pragma once

#include <cmath>
#include <map>
#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "floor/WorkerMachineryBehavior.h"
#include "game/GameManager.h"
#include "persistence/SaveManager.h"
#include "scene/GameFixture.h"
#include "ui/Tutorial.h"
#include "ui/UIGetBonusCoins.h"

// The real game, started on a saved game that the test first writes into the store. The log of the
// whole run is captured.
class SavedGameFixture : public GameFixture {
protected:
    static constexpr int floorCount = 20;

    // A "Save" record of the 20-floor building: the first group, then every upgrade at level 0 but
    // those given.
    static std::string Record(const std::string& firstGroup, const std::map<std::string, int>& levels = {}) {
        const auto level = [&levels](const std::string& key) {
            const auto found = levels.find(key);
            return std::to_string(found == levels.end() ? 0 : found->second);
        };
        std::string record = firstGroup + ",DELIVERY=" + level("DELIVERY") + ",";
        for (int floor = 0; floor < floorCount; ++floor) {
            const std::string key = "FLOOR" + std::to_string(floor);
            record += key + "=" + level(key) + ",";
        }
        return record;
    }

    // A saved game of a building with the given record and design lists, at level 1 with no experience.
    void WriteSavedGame(const std::string& record, const std::string& products, const std::string& workers = "",
                        const std::string& walls = "") {
        WriteSavedGameInto(preferences, record, products, workers, walls);
    }
    void WriteSavedGameInto(PreferenceStore& into, const std::string& record, const std::string& products,
                            const std::string& workers, const std::string& walls) {
        into.SetString("Save", record);
        into.SetString("Products", products);
        into.SetString("Workers", workers);
        into.SetString("Walls", walls);
        into.SetInt("Lvl", 1);
        into.SetString("Exp", "0");
        into.SetString("OfflineEarningsOneSecond", "0");
        into.SetString("QuitTime", std::to_string(SaveManager::DateTimeWord(clock.Now())));
    }

    // A player who finished the tutorial comes back after an hour away, earning 50 coins a second: the
    // welcome-back panel offers 18000, or 36000 with a video. Floor 0 makes nothing meanwhile, so no truck
    // pays.
    void StartReturningPlayer() {
        WriteSavedGame(Record("0=0=0=1"), "0,", "0,", "0,");
        preferences.SetString("OfflineEarningsOneSecond", "50");
        ManualClock savedAt(clock.Now());
        savedAt.Advance(-3600);
        preferences.SetString("QuitTime", std::to_string(SaveManager::DateTimeWord(savedAt.Now())));
        preferences.SetInt("TutorialStep", static_cast<int>(Step::FinishTutorial));
        BuildGame();
        auto& tutorial = *Find("Tutorial").GetComponent<Tutorial>();
        tutorial.currentStep = Step::FinishTutorial;
        tutorial.finished = true;
        session->Start();
        Machine(0).SetEnabled(false);
        RunFrames(1);
    }

    // Builds the game without starting it, for tests that set up the scene first.
    WorkerMachineryBehavior& Machine(int floor) {
        return *SaveManager::SM->workersMachinery.at(static_cast<std::size_t>(floor))
                    ->GetComponent<WorkerMachineryBehavior>();
    }
    bool FloorOpen(int floor) {
        return Machine(floor).Enabled() &&
               !SaveManager::SM->emptyFloors.at(static_cast<std::size_t>(floor))->ActiveSelf();
    }
    UIGetBonusCoins& OfflineOffer() { return *GameManager::GM->panelOfflineEarnings->GetComponent<UIGetBonusCoins>(); }
    double StoreSum() const {
        double sum = 0;
        for (double box : GameManager::GM->storageBoxesProfits) {
            sum += box;
        }
        return sum;
    }

    LogCapture log;
};
