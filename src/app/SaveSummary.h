#pragma once

#include <cstdint>
#include <optional>
#include <string>

class PreferenceStore;

// What a saved game holds, as a list of saved games shows it: the moment of its save, its coins, its
// level and its open floors.
struct SaveSummary {
    std::optional<std::int64_t> savedAtLocalTicks;  // in this device's zone; none when the save has no time
    double coins = 0;
    int level = 0;
    int openFloors = 0;

    // Read from the keys of a saved game: nothing when they hold none (no "Save" record, or one whose
    // first group does not read).
    static std::optional<SaveSummary> Of(const PreferenceStore& values);
    // "2026-06-01 12:04:05", or "(no time)".
    std::string SavedAtText() const;
};
