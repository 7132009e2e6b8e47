/*
 * Boils a store of saved keys down to the few facts a list shows, and writes the moment of the
 * save as text. Of reads the start of the "Save" record and gives nothing when the coins or the
 * floors there do not parse, so SaveFile can also use it to tell whether there is a game at all.
 */
#include "app/SaveSummary.h"

#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

#include "engine/SystemClock.h"
#include "format/NumberText.h"
#include "persistence/SaveManager.h"
#include "platform/PreferenceStore.h"

std::optional<SaveSummary> SaveSummary::Of(const PreferenceStore& values) {
    const std::string record = values.GetString("Save");
    // The record's first group: coins, the store's count and value, the open floors.
    std::vector<std::string_view> fields;
    std::string_view rest = record;
    // "1500=0=0=1,DELIVERY=0" gives 1500, 0, 0 and 1. A shorter record fills up with empty fields,
    // so fields[3] exists and then fails to parse as a number.
    for (int i = 0; i < 4; ++i) {
        const std::size_t end = rest.find_first_of(",=");
        fields.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    SaveSummary summary;
    const std::string_view floors = fields[3];
    const auto [end, floorsError] = std::from_chars(floors.data(), floors.data() + floors.size(), summary.openFloors);
    if (record.empty() || !ParseStoredNumber(fields[0], summary.coins) || floorsError != std::errc() ||
        end != floors.data() + floors.size()) {
        return std::nullopt;
    }
    summary.level = values.GetInt("Lvl");
    summary.savedAtLocalTicks = SaveManager::QuitTimeLocalTicks(values.GetString("QuitTime"), SystemClock());
    return summary;
}

std::string SaveSummary::SavedAtText() const {
    if (!savedAtLocalTicks) {
        return "(no time)";
    }
    const CivilDateTime at = LocalDateTime::CivilFromTicks(*savedAtLocalTicks);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", at.year, at.month, at.day, at.hour, at.minute,
                  at.second);
    return text;
}
