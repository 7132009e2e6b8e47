#pragma once

#include <optional>
#include <string_view>

// Every key the game keeps in the preference store, with the kind of value it keeps there: the core of
// the save, the design lists, the tutorial's step, the switches, the rating, the ad count and install
// time, and the once-only "LEVEL" and "FLOOR" events.
namespace SavedKeys {

enum class Kind { String, Int, Float };

// The kind the game keeps under the key; nothing for a key the game never writes.
std::optional<Kind> KindOf(std::string_view key);

}  // namespace SavedKeys
