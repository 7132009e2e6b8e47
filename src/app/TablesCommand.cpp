#include "app/TablesCommand.h"

#include <charconv>
#include <string_view>

#include "game/Lvl.h"
#include "game/UpdateData.h"
#include "scene/GameScene.h"

namespace {
// The shortest text that reads back to the same double.
std::string_view RoundTrip(double value, char (&buffer)[32]) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

void PrintUpgrades(std::ostream& out) {
    UpdateData::updates.Clear();
    UpdateData::BuildTables(UpdateData::FloorCostTable(), UpdateData::FloorProfitTable(), GameLayout::floorCount,
                            nullptr, {});
    char buffer[32];
    out << "key,level,price,effect0,effect1\n";
    for (const auto& [key, record] : UpdateData::updates) {
        for (int k = 0; k < UpdateData::levelCount; ++k) {
            const auto level = static_cast<std::size_t>(k);
            out << key << ',' << k << ',' << RoundTrip(record->allCostUpdates[level], buffer) << ','
                << RoundTrip((*record->data[0])[level], buffer) << ',';
            if (record->data.size() > 1) {
                out << RoundTrip((*record->data[1])[level], buffer);
            }
            out << '\n';
        }
    }
    UpdateData::updates.Clear();
}

void PrintLevels(std::ostream& out) {
    Lvl levels;
    levels.BuildTables();
    char buffer[32];
    out << "level,experience,bonus\n";
    for (int level = 1; level <= levels.maxLvl; ++level) {
        out << level << ',' << RoundTrip(levels.expUpLvl[static_cast<std::size_t>(level - 1)], buffer) << ',';
        if (level >= 2) {
            out << RoundTrip(levels.bonusCoins[static_cast<std::size_t>(level - 2)], buffer);
        }
        out << '\n';
    }
}
}  // namespace

int RunTablesCommand(const std::string& table, std::ostream& out, std::ostream& err) {
    if (table == "upgrades") {
        PrintUpgrades(out);
        return 0;
    }
    if (table == "levels") {
        PrintLevels(out);
        return 0;
    }
    err << "tables: unknown table \"" << table << "\" (choose upgrades or levels)\n";
    return 2;
}
