#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

// The general date and time text of the game's culture, the invariant one: the short date and the long
// time, "06/01/2026 12:00:00" (month, day, four-digit year, 24-hour time). Nothing here looks at the
// process locale, so a text written on one device reads back on any other.
std::string GeneralDateTimeText(const CivilDateTime& moment);

// The moment of such a text; nothing when the text is not exactly that form or names no real date and
// time (a 31st of June, an hour 24).
std::optional<CivilDateTime> ParseGeneralDateTimeText(std::string_view text);
