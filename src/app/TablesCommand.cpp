#include "app/TablesCommand.h"

#include "format/NumberText.h"
#include "game/Lvl.h"
#include "game/UpdateData.h"
#include "scene/GameScene.h"

namespace {

void PrintUpgrades(std::ostream& out) {
    UpdateData::updates.Clear();
    UpdateData::BuildTables(UpdateData::FloorCostTable(), UpdateData::FloorProfitTable(), GameLayout::floorCount,
                            nullptr, {});
    out << "key,level,price,effect0,effect1\n";
    for (const auto& [key, record] : UpdateData::updates) {
        for (int k = 0; k < UpdateData::levelCount; ++k) {
            const auto level = static_cast<std::size_t>(k);
            out << key << ',' << k << ',' << RoundTripNumberText(record->allCostUpdates[level]) << ','
                << RoundTripNumberText((*record->data[0])[level]) << ',';
            if (record->data.size() > 1) {
                out << RoundTripNumberText((*record->data[1])[level]);
            }
            out << '\n';
        }
    }
    UpdateData::updates.Clear();
}

void PrintLevels(std::ostream& out) {
    Lvl levels;
    levels.BuildTables();
    out << "level,experience,bonus\n";
    for (int level = 1; level <= levels.maxLvl; ++level) {
        out << level << ',' << RoundTripNumberText(levels.expUpLvl[static_cast<std::size_t>(level - 1)]) << ',';
        if (level >= 2) {
            out << RoundTripNumberText(levels.bonusCoins[static_cast<std::size_t>(level - 2)]);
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
