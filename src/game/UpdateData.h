#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/InsertionOrderedMap.h"
#include "platform/Assets.h"

class Button;
class SceneObject;
struct Economy;

// Every upgrade the player can buy, the price of every floor, and the catalogues of floor
// designs. Built once at start-up; afterwards only the upgrade levels change.
class UpdateData : public Component {
public:
    // One upgrade: a level, a price per level and one or more effect tables per level.
    struct Update {
        int currentUpdate = 0;
        int maxUpdate = 998;
        std::vector<double> allCostUpdates;
        // Shared where upgrades share a table (every floor has the same production speeds).
        std::vector<std::shared_ptr<std::vector<double>>> data;
        Button* glow = nullptr;
        std::vector<std::string> updateDescription;

        // The value of effect row at the current level plus offset (a positive offset previews a purchase).
        double GetData(int row, int offset) const;
    };

    static inline UpdateData* UD = nullptr;
    static InsertionOrderedMap<Update> updates;

    static constexpr int levelCount = 999;

    Button* GlowClock = nullptr;
    std::vector<Button*> floorUpgradeButtons;
    std::vector<Button*> floorBuyButtons;
    std::vector<Button*> floorAdBuyButtons;
    std::vector<double> costsFloors;
    std::vector<double> profitsFloors;
    int adsFloorDivider = 2;
    int openFloorEachAmountLvl = 2;
    std::vector<const Sprite*> products;
    std::vector<const Sprite*> localProducts;
    std::vector<const Sprite*> specialListForChoicesProducts;
    std::vector<const Sprite*> workers;
    std::vector<const Sprite*> worker_sprites;
    std::vector<const Sprite*> walls;

    // Builds the floors' lists and every upgrade table, then loads the saved game.
    void SetupInicialization();
    void PrepareFloors();
    // Lights the glow of every affordable upgrade and enables the floor buy buttons whose level gate is open.
    void CheckAvailableUpdate();
    // After a purchase: refreshes the price label of the upgraded floor (the trucks' sign has none).
    void UpdateUIDataGame(const SceneObject& upgraded);

    // The tables alone, as start-up builds them for a new game of the economy: "DELIVERY", then "FLOOR" + i.
    static void BuildTables(const Economy& economy, int floorCount, Button* deliveryGlow,
                            const std::vector<Button*>& floorGlows);

private:
    static void ShowGlow(Button* glow, bool shown);
};
