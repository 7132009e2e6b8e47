#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Task.h"
#include "platform/Clock.h"

class CarArrivalTime;
class SceneObject;

// Keeps the saved game in the preference store, rebuilds the building from it at start-up, and works
// out what the building earned while the player was away.
class SaveManager : public Component {
public:
    static inline SaveManager* SM = nullptr;

    // The store never holds more than a few hundred boxes between two trucks; a saved count above this
    // is damage, and restoring it box by box would exhaust memory.
    static constexpr double largestStoreCount = 10000;
    // No building earns amounts near this (the richest floor's box at its top level is worth some 1e57);
    // a saved figure beyond it is damage. Capping it keeps every sum made from it finite: a day away
    // multiplies the rate by 17280 at most.
    static constexpr double largestStoredAmount = 1e300;
    // Experience (and a store, which the next truck turns into experience) beyond this many times what
    // the level needs is damage; the experience bar takes the ratio in single precision.
    static constexpr double largestExperienceRatio = 1e30;

    std::vector<SceneObject*> workersMachinery;
    std::vector<SceneObject*> emptyFloors;
    bool saveBlocked = false;
    LocalDateTime::TickDuration timeDifference{0};
    CarArrivalTime* carArrivalTime = nullptr;

    // A minute of play at the most passes between two saves that wait for the disk.
    static constexpr double secondsBetweenSavesOnDisk = 60;

    // Writes the running game's core keys and commits them, safe from the game being killed; the first
    // save a minute of play after the disk last took one waits for the disk too. Does nothing while
    // saveBlocked is set or before the first floor is designed.
    void Save();
    // Resets the saved game; until the next start nothing is saved again. Bound to a control.
    void DeleteSave();
    // Called by a reset just before it clears the saved game, once the game as it stands is on the disk:
    // the backups keep it then, so that the game as it was can be put back.
    std::vector<std::function<void()>> beforeReset;
    // Rebuilds the building from the saved game, or starts a new one.
    void LoadSave();
    // Fills the offline-earnings panel's amounts from the rate and timeDifference, and says how long the
    // player was away when that was long enough for an offer (else the figures are one second's).
    void PrepareOfflineEarnings();
    // "Away 3 h 12 min", "Away 3 min", "Away 1 day or more".
    static std::string AwayText(std::int64_t seconds);
    // Whether the time away and the rate are enough for the return check to offer offline earnings.
    bool OffersOfflineEarnings() const;
    // Opens the offline-earnings panel with the figures last prepared, unless they offer nothing: a rate
    // of 0, or an amount too small to show as more than 0 coins.
    void ShowOfflineEarningsPanel();

    // The "Save" record of the running game.
    static std::string SaveRecord();
    // "QuitTime"'s word for a moment: the UTC ticks in bits 0 to 61 (2^62 up when before 0001-01-01)
    // and bit 63, the mark of a local time.
    static std::int64_t DateTimeWord(const LocalDateTime& moment);
    // The local ticks of a stored "QuitTime" text, read in the clock's current zone; nothing when the
    // text is missing, not a number, or a word no date holds.
    static std::optional<std::int64_t> QuitTimeLocalTicks(const std::string& storedText, const Clock& clock);

protected:
    void OnPause() override;
    void OnResume() override;
    void OnQuit() override;

private:
    void RestoreSavedGame();
    void StartNewGame();
    // A new game, or a record that opens no floor: the chooser opens for floor 0, which starts once it closes.
    void OpenChooserForFirstFloor();
    // Opens floor 0 once the design chooser is closed.
    Task Wait();

    void RestoreLevel();
    void RestoreFloors(int openFloors);
    void RestoreStore(const std::string& countText, const std::string& valueText);
    // The most experience, or store value, that a level can take.
    static double LargestExperience(int level);
    // Sets the core keys; false when saving is blocked.
    bool WriteSave();
    // Makes every change durable and waits for the disk, as pauses, quits and resets do.
    void FlushToDisk();
    // Save, then make whatever else changed durable too (the engine may end the game after a pause).
    void SaveAndFlush();

    double lastSaveOnDiskAt = 0;  // in seconds of play (real time)
};
