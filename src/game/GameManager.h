#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectTemplate.h"
#include "game/Economy.h"
#include "platform/Assets.h"

class DebugSavePanel;
class Image;
class MoveToCoinsTopPanel;
class SceneObject;
class SoundManager;
class Text;
class Tutorial;
class UIUpdateBehavior;

// Counts of the production loop and of the player's bonuses, for whoever watches the game run (the simulator).
struct ProductionStatistics {
    std::int64_t boxesMade = 0;
    std::int64_t boxesStored = 0;
    std::int64_t trucks = 0;
    std::int64_t boostersUsed = 0;    // boosters activated from ready
    std::int64_t carriersTapped = 0;  // bonus carriers caught in flight
    double coinsEarned = 0;           // everything paid into the wallet
};

// Starts the game and holds the building's shared state: the store, the wallet, the open floors,
// the boosters' multipliers and the earning rate.
class GameManager : public Component {
public:
    static inline GameManager* GM = nullptr;

    SceneObject* liftForAllBoxes = nullptr;
    SceneObject* panelOfflineEarnings = nullptr;
    ObjectTemplate boxTemplate;
    ObjectTemplate incomePopupTemplate;
    std::vector<double> storageBoxesProfits;
    double amountBoxesStore = 0;
    double coins = 0;
    double offlineEarningsOneSecond = 0;
    int currentAmountFloors = 0;
    Text* currentAmountBoxesStore = nullptr;
    Text* currentAmountProfit = nullptr;
    int openFloors = 0;
    UIUpdateBehavior* uiUpdateBehavior = nullptr;
    SoundManager* soundManager = nullptr;
    float speedBoost = 1;
    float profitBoost = 1;
    // The pace the game plays by, given to the scene; published in Economy::EC as the scene is built.
    Economy economy;
    SceneObject* rootFloors = nullptr;
    SceneObject* panelChooseItem = nullptr;
    const Sprite* carForInicUpdatePanel = nullptr;
    MoveToCoinsTopPanel* rewardPanel = nullptr;
    DebugSavePanel* debugSavePanel = nullptr;
    Image* pressedUpgradeButton = nullptr;
    const Sprite* basicPressedSpriteHudUpgrade = nullptr;
    const Sprite* pressedNotCoinsSpriteHudUpgrade = nullptr;
    SceneObject* canvas = nullptr;
    Tutorial* tutorial = nullptr;
    // Every panel that covers the building when shown (set in the scene).
    std::vector<const SceneObject*> panels;
    ProductionStatistics statistics;

    // Bound to the quit control.
    void ExitGame();
    bool PanelShown() const;
    // The store board shows the store's count and value; called whenever the store changes.
    void ShowStore();

protected:
    void OnCreate() override;
    void OnFrame() override;
};
