#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/GameSession.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "engine/PointerInput.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "game/UpdateData.h"
#include "persistence/SaveManager.h"
#include "platform/AdNetworks.h"
#include "platform/CallbackQueue.h"
#include "platform/Clock.h"
#include "platform/GameSettings.h"
#include "services/SilentAudioBackend.h"
#include "store/MemoryPreferenceStore.h"

// The real game, headless: a memory store, a clock that moves only when told, silent audio, a
// device that records what the game asks of it, and a pointer to press what a player presses.
class GameFixture : public ::testing::Test {
protected:
    static constexpr double frame = 1.0 / 60;

    // Builds the game without starting it, for tests that set something up before start-up runs.
    void BuildGame(std::uint64_t seed = 1) {
        pointer.reset();
        session.reset();  // one game at a time: the game's single instances are static
        GameSession::Options options(seed);
        options.callbacks = &callbacks;
        options.ads = MakeAdNetworks();
        options.houseAds = MakeHouseAds();
        options.device = device;
        options.settings = &settings;
        options.economy = economy;
        session = std::make_unique<GameSession>(*store, clock, audio, options);
        pointer = std::make_unique<PointerInput>(session->GetScene());
    }
    // Builds and starts the game; tests that need saved data write the store first.
    void StartGame(std::uint64_t seed = 1) {
        BuildGame(seed);
        session->Start();
    }
    // The session the game runs in: the fixture's own, unless a test's game keeps one of its own.
    virtual GameSession& Running() { return *session; }
    Scene& GetScene() { return Running().GetScene(); }
    void RunFrames(std::int64_t frames) {
        for (std::int64_t i = 0; i < frames; ++i) {
            clock.Advance(frame);
            GetScene().AdvanceFrame(frame);
        }
    }
    void RunSeconds(double seconds) { RunFrames(static_cast<std::int64_t>(seconds * 60 + 0.5)); }
    // Runs frame by frame until the condition holds, for at most the given game seconds; false if it never did.
    template <class Condition>
    bool RunUntil(Condition condition, double seconds = 120) {
        for (auto frames = static_cast<std::int64_t>(seconds * 60); frames > 0; --frames) {
            if (condition()) {
                return true;
            }
            RunFrames(1);
        }
        return condition();
    }
    SceneObject& Find(std::string_view name) {
        SceneObject* object = GetScene().FindObject(name);
        if (!object) {
            throw std::runtime_error("no object named " + std::string(name));
        }
        return *object;
    }
    void Tap(std::string_view name) { pointer->TapObject(Find(name)); }
    // The object of that name below another: names repeat across the building and its panels.
    SceneObject& FindIn(std::string_view parent, std::string_view name) {
        std::vector<SceneObject*> below;
        Find(parent).CollectDescendants(below);
        for (SceneObject* object : below) {
            if (object->Name() == name) {
                return *object;
            }
        }
        throw std::runtime_error("no object named " + std::string(name) + " in " + std::string(parent));
    }
    void TapIn(std::string_view parent, std::string_view name) { pointer->TapObject(FindIn(parent, name)); }
    // Closes the welcome as a new player does.
    void CloseWelcome() {
        if (SceneObject* welcome = GetScene().FindObject("HintWelcome"); welcome && welcome->ActiveInHierarchy()) {
            Tap("WelcomeButton");
        }
    }
    // Walks the design chooser's tabs and presses DONE, as a player in a hurry does.
    void FinishChooser() {
        CloseWelcome();
        SceneObject& chooser = Find("PanelChooseItem");
        if (!chooser.ActiveInHierarchy()) {
            return;
        }
        Tap("Next");
        Tap("Next");
        Tap("DONE");
        RunFrames(2);
    }
    // Opens the test panel as a tester does: the settings panel, the version to clear the digits, then
    // the code on the three dots after it.
    void EnterTestPanelCode(const std::string& code) {
        Tap("SettingsButton");
        TapIn("PanelSettings", "Version");
        for (const char digit : code) {
            TapIn("PanelSettings", std::string("Dot") + digit);
        }
    }
    // Buys the next floor with coins and designs it, as a player does once its level gate is open.
    void OpenNextFloor() {
        const int floor = GameManager::GM->openFloors;
        Lvl::LV->currentLvl = std::max(Lvl::LV->currentLvl, UpdateData::UD->openFloorEachAmountLvl * floor);
        Lvl::LV->UpdateFloorLocks();
        Income::I->ChangeCoins(1e30);
        RunFrames(1);
        SaveManager::SM->emptyFloors.at(static_cast<std::size_t>(floor))->Child(1)->GetComponent<Button>()->Click();
        FinishChooser();
        ASSERT_EQ(GameManager::GM->openFloors, floor + 1);
    }
    // A new game with its first floor designed and running.
    void StartGameWithFirstFloor(std::uint64_t seed = 1) {
        StartGame(seed);
        RunFrames(1);
        FinishChooser();
        RunFrames(1);
    }

    // The ad and consent SDKs of the next game built; none: a game without ads.
    virtual AdNetworks MakeAdNetworks() { return {}; }
    // The local house-ad service of the next game built, which then takes the place of the SDKs above.
    virtual LocalAdService* MakeHouseAds() { return nullptr; }
    // The device of the session's headless run: what it opened, scheduled and sent.
    HeadlessDevice& Device() { return Running().Headless(); }

    MemoryPreferenceStore preferences;
    // The store the game runs on: the memory store above unless a test gives one of its own.
    PreferenceStore* store = &preferences;
    ManualClock clock{LocalDateTime::FromLocalCivil({2026, 6, 1, 12, 0, 0}, 7200)};
    SilentAudioBackend audio;
    CallbackQueue callbacks;
    // Services a test puts in place of the headless device's own, and the build's settings.
    DeviceServices device;
    GameSettings settings;
    // The pace of the next game built; none: the defaults.
    const Economy* economy = nullptr;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<PointerInput> pointer;
};
