/*
 * Prints one table of an economy as CSV, with the figures the game's own table builders produce.
 * RunTablesCommand checks the table's name, loads the economy and passes it to PrintUpgrades or
 * PrintLevels. A wrong name or an economy that does not load ends with status 2 before out gets a
 * line.
 */
#include "app/TablesCommand.h"

#include "app/EconomyFile.h"
#include "format/NumberText.h"
#include "game/Lvl.h"
#include "game/UpdateData.h"
#include "scene/GameScene.h"

namespace {

void PrintUpgrades(const Economy& economy, std::ostream& out) {
    // The builder fills a static table, so it is emptied before, to print this economy's records
    // only, and again after printing.
    UpdateData::updates.Clear();
    UpdateData::BuildTables(economy, GameLayout::floorCount, nullptr, {});
    out << "key,level,price,effect0,effect1\n";
    for (const auto& [key, record] : UpdateData::updates) {
        for (int k = 0; k < UpdateData::levelCount; ++k) {
            const auto level = static_cast<std::size_t>(k);
            out << key << ',' << k << ',' << RoundTripNumberText(record->allCostUpdates[level]) << ','
                << RoundTripNumberText((*record->data[0])[level]) << ',';
            // An upgrade with a single effect leaves the last cell empty; its comma is already
            // written, so the row keeps five columns.
            if (record->data.size() > 1) {
                out << RoundTripNumberText((*record->data[1])[level]);
            }
            out << '\n';
        }
    }
    UpdateData::updates.Clear();
}

void PrintLevels(const Economy& economy, std::ostream& out) {
    Lvl levels;
    levels.BuildTables(economy);
    out << "level,experience,bonus\n";
    for (int level = 1; level <= levels.maxLvl; ++level) {
        out << level << ',' << RoundTripNumberText(levels.expUpLvl[static_cast<std::size_t>(level - 1)]) << ',';
        // Experience starts at level 1 but bonuses at level 2: the row of level 5 reads
        // expUpLvl[4] and bonusCoins[3].
        if (level >= 2) {
            out << RoundTripNumberText(levels.bonusCoins[static_cast<std::size_t>(level - 2)]);
        }
        out << '\n';
    }
}
}  // namespace

int RunTablesCommand(const std::string& table, const std::optional<std::filesystem::path>& economyFile,
                     std::ostream& out, std::ostream& err) {
    if (table != "upgrades" && table != "levels") {
        err << "tables: unknown table \"" << table << "\" (choose upgrades or levels)\n";
        return 2;
    }
    const std::optional<Economy> economy = EconomyFile::LoadOrDefaults(economyFile, "tables", err);
    if (!economy) {
        return 2;
    }
    if (table == "upgrades") {
        PrintUpgrades(*economy, out);
    } else {
        PrintLevels(*economy, out);
    }
    return 0;
}
