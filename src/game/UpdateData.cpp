/*
 * Builds the price and effect tables of the upgrades and shows which purchases the wallet can
 * afford. Setup collects the floors' objects and buttons from the scene, fills one record for the
 * trucks and one per floor, then loads the save. From then on Income calls CheckAvailableUpdate at
 * each refresh of the coins, and it compares the balance with the records' next prices and the
 * floors' purchase prices. The records are static and found by key, DELIVERY or FLOOR plus the
 * floor's index.
 */
#include "game/UpdateData.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/WholePower.h"
#include "floor/WorkerMachineryBehavior.h"
#include "format/NumberSystem.h"
#include "game/Economy.h"
#include "game/GameManager.h"
#include "game/Lvl.h"
#include "persistence/SaveManager.h"
#include "ui/Tutorial.h"
#include "ui/UIUpdateBehavior.h"

InsertionOrderedMap<UpdateData::Update> UpdateData::updates;

// The row picks a series, such as a floor's speed (0) or product price (1); offset 0 reads the
// present level and 1 the next. Reading past either end of the table throws.
double UpdateData::Update::GetData(int row, int offset) const {
    return data.at(static_cast<std::size_t>(row))->at(static_cast<std::size_t>(currentUpdate + offset));
}

// The order matters: the first step counts the floors and gathers the buttons that the tables
// need, and the save is loaded once floors and records exist.
void UpdateData::SetupInicialization() {
    PrepareFloors();
    BuildTables(Economy::Current(), GameManager::GM->currentAmountFloors, GlowClock, floorUpgradeButtons);
    SaveManager::SM->LoadSave();
}

void UpdateData::PrepareFloors() {
    localProducts = products;
    specialListForChoicesProducts = products;

    GameManager& gm = *GameManager::GM;
    SaveManager& sm = *SaveManager::SM;
    gm.currentAmountFloors = static_cast<int>(gm.rootFloors->ChildCount());
    // The first floor's child count serves all floors, so each must have the same layout, with the
    // machinery third from the end and the cover second from the end.
    const std::size_t n = gm.rootFloors->Child(0)->ChildCount();
    for (int i = 0; i < gm.currentAmountFloors; ++i) {
        SceneObject& floor = *gm.rootFloors->Child(static_cast<std::size_t>(i));
        sm.workersMachinery.push_back(floor.Child(n - 3));
        sm.emptyFloors.push_back(floor.Child(n - 2));
        sm.emptyFloors.back()->Child(3)->Child(2)->GetComponent<Text>()->text =
            "LEVEL " + std::to_string(i * openFloorEachAmountLvl);
    }
    for (int i = 0; i < gm.currentAmountFloors; ++i) {
        floorUpgradeButtons.push_back(sm.workersMachinery[static_cast<std::size_t>(i)]->GetComponent<Button>());
        // Floor 0 gets no buy buttons, so the button at index j belongs to floor j + 1; three
        // floors give two pairs.
        if (i + 1 < gm.currentAmountFloors) {
            SceneObject& nextCover = *sm.emptyFloors[static_cast<std::size_t>(i + 1)];
            floorBuyButtons.push_back(nextCover.Child(1)->GetComponent<Button>());
            floorAdBuyButtons.push_back(nextCover.Child(2)->GetComponent<Button>());
        }
    }
    costsFloors = Economy::Current().floors.prices;
    profitsFloors = Economy::Current().floors.productPrices;
}

void UpdateData::BuildTables(const Economy& economy, int floorCount, Button* deliveryGlow,
                             const std::vector<Button*>& floorGlows) {
    // The trucks: the price climbs by a step that triples every 50 levels. The step and the
    // arrival speed are computed in single precision, as the game always has.
    const Economy::Delivery& trucks = economy.delivery;
    Update delivery;
    delivery.allCostUpdates.assign(levelCount, 0);
    auto speed = std::make_shared<std::vector<double>>(levelCount, 0);
    delivery.allCostUpdates[0] = trucks.firstPrice;
    (*speed)[0] = trucks.firstCountdown;
    double step = trucks.firstStep;
    for (int c = 1; c < levelCount; ++c) {
        // At each multiple of stepEvery the step is worked out afresh, not scaled from the last
        // one: with stepEvery 50 and growth 3, levels 50 to 99 use 3 times the factors and 100 to
        // 149 use 9 times.
        if (c % trucks.stepEvery == 0) {
            float power =
                static_cast<float>(WholePower(trucks.stepGrowth, static_cast<unsigned>(c / trucks.stepEvery)));
            for (const double factor : trucks.stepFactors) {
                power = power * static_cast<float>(factor);
            }
            step = power;
        }
        // A running sum: a first price of 100 and a step of 10 give 100, 110, 120, while the
        // countdown falls by a fixed amount each level.
        delivery.allCostUpdates[static_cast<std::size_t>(c)] = delivery.allCostUpdates[static_cast<std::size_t>(c - 1)] + step;
        (*speed)[static_cast<std::size_t>(c)] = static_cast<float>(c) * -static_cast<float>(trucks.countdownStep) +
                                                static_cast<float>(trucks.firstCountdown);
    }
    delivery.data = {speed};
    delivery.glow = deliveryGlow;
    delivery.updateDescription = {"ARRIVAL SPEED "};
    updates.Add("DELIVERY", std::move(delivery));

    const Economy::Floors& floors = economy.floors;
    auto floorSpeed = std::make_shared<std::vector<double>>(levelCount, 0);
    for (int k = 0; k < levelCount; ++k) {
        (*floorSpeed)[static_cast<std::size_t>(k)] =
            static_cast<float>(k) * -static_cast<float>(floors.boxIntervalStep) +
            static_cast<float>(floors.firstBoxInterval);
    }
    // The powers depend on the level only: computed once, they serve every floor. The early factor
    // rises for the first 19 levels, the late one from there on.
    const auto earlyLevels = static_cast<unsigned>(floors.lateGrowthAfterLevel);
    // lateGrowthAfterLevel must stay below levelCount, or this unsigned subtraction wraps round to
    // a huge count.
    const unsigned lateLevels = levelCount - 1 - earlyLevels;
    const std::vector<double> earlyCostPowers = WholePowers(floors.upgradePriceGrowth, earlyLevels);
    const std::vector<double> lateCostPowers = WholePowers(floors.upgradePriceGrowthLate, lateLevels);
    const std::vector<double> earlyPricePowers = WholePowers(floors.productPriceGrowth, earlyLevels);
    const std::vector<double> latePricePowers = WholePowers(floors.productPriceGrowthLate, lateLevels);
    for (int i = 0; i < floorCount; ++i) {
        // The first floor has its own starting price; a later one starts from what it cost to buy,
        // so floor 2 uses prices[1].
        const double baseCost = i == 0 ? floors.firstUpgradePrice : floors.prices.at(static_cast<std::size_t>(i - 1));
        const double baseProfit = floors.productPrices.at(static_cast<std::size_t>(i));
        Update floor;
        floor.allCostUpdates.resize(levelCount);
        auto price = std::make_shared<std::vector<double>>(levelCount);
        for (std::size_t k = 0; k < levelCount; ++k) {
            // Splits the level between the two growths: with 19 early levels, k = 10 gives 10 and
            // 0, and k = 25 gives 19 and 6.
            const std::size_t early = std::min<std::size_t>(k, earlyLevels);
            const std::size_t late = k - early;
            floor.allCostUpdates[k] = baseCost * earlyCostPowers[early] * lateCostPowers[late];
            (*price)[k] = baseProfit * earlyPricePowers[early] * latePricePowers[late];
        }
        floor.data = {floorSpeed, price};
        // A floor without a button gets null, which ShowGlow skips.
        floor.glow = static_cast<std::size_t>(i) < floorGlows.size() ? floorGlows[static_cast<std::size_t>(i)] : nullptr;
        floor.updateDescription = {"PRODUCTION SPEED ", "PRODUCT PRICE "};
        updates.Add("FLOOR" + std::to_string(i), std::move(floor));
    }
}

void UpdateData::ShowGlow(Button* glow, bool shown) {
    if (!glow) {
        return;
    }
    SceneObject& light = *glow->Object().Child(0);
    if (auto* image = light.GetComponent<Image>()) {
        image->SetEnabled(shown);
    }
    if (auto* animator = light.GetComponent<Animator>()) {
        animator->SetEnabled(shown);
    }
}

void UpdateData::CheckAvailableUpdate() {
    const double coins = GameManager::GM->coins;
    for (const auto& [key, record] : updates) {
        if (record->currentUpdate >= record->maxUpdate) {
            ShowGlow(record->glow, false);
            continue;
        }
        const bool affordable = coins >= record->allCostUpdates.at(static_cast<std::size_t>(record->currentUpdate));
        ShowGlow(record->glow, affordable);
        Tutorial* tutorial = Tutorial::T;
        if (affordable && tutorial && !tutorial->finished && tutorial->currentStep == Step::AvailableUpgradeFloor) {
            UIUpdateBehavior* panel = UIUpdateBehavior::UB;
            const bool deliveryPanelOpen = panel && panel->panelUpdate && panel->panelUpdate->ActiveInHierarchy() &&
                                           panel->panelUpdate->Tag() == "UpdateDelivery";
            if (!deliveryPanelOpen) {
                tutorial->LaunchStep();
            }
        }
    }
    const int level = Lvl::LV->currentLvl;
    for (std::size_t j = 0; j < floorBuyButtons.size(); ++j) {
        // Buttons of floors still closed by level are left as they are; later floors need more, so
        // the loop can stop.
        if (level < openFloorEachAmountLvl * static_cast<int>(j + 1)) {
            break;
        }
        const bool coinsEnough = coins >= costsFloors[j];
        floorBuyButtons[j]->SetInteractable(coinsEnough);
        floorBuyButtons[j]->Object().Child(2)->GetComponent<Image>()->SetEnabled(coinsEnough);
        // The video offer asks for part of the price: with a cost of 1000 and a divider of 4, 250
        // coins are enough.
        const bool videoEnough = coins >= costsFloors[j] / adsFloorDivider;
        floorAdBuyButtons[j]->SetInteractable(videoEnough);
        floorAdBuyButtons[j]->Object().Child(2)->GetComponent<Image>()->SetEnabled(videoEnough);
    }
}

void UpdateData::UpdateUIDataGame(const SceneObject& upgraded) {
    // Objects without this component are passed over; for the rest the object's name must be a
    // record key such as FLOOR3, or At throws.
    if (auto* machine = upgraded.GetComponent<WorkerMachineryBehavior>()) {
        machine->costProductUI->text = NumberSystem::Output(updates.At(upgraded.Name()).GetData(1, 0));
    }
}
