/*
 * Tells which kind of value belongs under a store key. An exact match in a fixed table decides
 * first; failing that, a numbered event name counts as Int. A key that fits neither gives an empty
 * result.
 */
#include "persistence/SavedKeys.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The size must equal the number of rows: a spare element would have an empty name and make the
// empty key read as String.
constexpr std::array<std::pair<std::string_view, SavedKeys::Kind>, 15> namedKeys{{
    {"Save", SavedKeys::Kind::String},
    {"Version", SavedKeys::Kind::Float},
    {"QuitTime", SavedKeys::Kind::String},
    {"OfflineEarningsOneSecond", SavedKeys::Kind::String},
    {"Lvl", SavedKeys::Kind::Int},
    {"Exp", SavedKeys::Kind::String},
    {"Products", SavedKeys::Kind::String},
    {"Workers", SavedKeys::Kind::String},
    {"Walls", SavedKeys::Kind::String},
    {"TutorialStep", SavedKeys::Kind::Int},
    {"RatePressed", SavedKeys::Kind::Int},
    {"MusicOn", SavedKeys::Kind::Int},
    {"SoundOn", SavedKeys::Kind::Int},
    {"sum_count_", SavedKeys::Kind::Int},
    {"inst_time", SavedKeys::Kind::String},
}};

// "LEVEL30", "FLOOR6": a once-only event's name, a number after it.
bool IsEventKey(std::string_view key) {
    for (const std::string_view prefix : {std::string_view("LEVEL"), std::string_view("FLOOR")}) {
        if (key.starts_with(prefix)) {
            const std::string_view number = key.substr(prefix.size());
            // One to nine digits, so the number stays below 1,000,000,000: "LEVEL30" passes,
            // "LEVEL" and "FLOOR6a" do not.
            return !number.empty() && number.size() <= 9 &&
                   std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
        }
    }
    return false;
}

}  // namespace

std::optional<SavedKeys::Kind> SavedKeys::KindOf(std::string_view key) {
    for (const auto& [name, kind] : namedKeys) {
        if (name == key) {
            return kind;
        }
    }
    if (IsEventKey(key)) {
        return Kind::Int;
    }
    return std::nullopt;
}
