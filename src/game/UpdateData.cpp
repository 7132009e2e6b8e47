#include "game/UpdateData.h"

#include <algorithm>

#include "floor/WorkerMachineryBehavior.h"
#include "format/NumberSystem.h"
#include "game/GameManager.h"
#include "game/Lvl.h"
#include "persistence/SaveManager.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/WholePower.h"
#include "ui/Tutorial.h"
#include "ui/UIUpdateBehavior.h"

InsertionOrderedMap<UpdateData::Update> UpdateData::updates;

double UpdateData::Update::GetData(int row, int offset) const {
    return data.at(static_cast<std::size_t>(row))->at(static_cast<std::size_t>(currentUpdate + offset));
}

const std::vector<double>& UpdateData::FloorCostTable() {
    static const std::vector<double> costs{
        45000,          675000,          10125000,         151875000,        5315625000,
        79734375000,    1196015625000,   615282812500000,  8.152828125e16,   9.2292421875e16,
        4.84386328125e17, 7.265794921875e18, 1.08986923828125e20, 1.3078430859375e22, 1.96176462890625e23,
        2.94264694335937e24, 4.41397041503906e25, 6.62095562255859e26, 6.62095562255859e29};
    return costs;
}

const std::vector<double>& UpdateData::FloorProfitTable() {
    static const std::vector<double> profits{
        50,        800,          6000,          40000,           308000,           4900000,         80700000,
        385000000, 4365000000,   204750000000,  1023750000000,   10261250000000,   1212873750000000,
        1.091586375e16, 1.6373795625e18, 1.14616569375e19, 1.031549124375e20, 1.1347040368125e21,
        1.02123363313125e22, 5.10616816565625e23};
    return profits;
}

void UpdateData::SetupInicialization() {
    PrepareFloors();
    BuildTables(costsFloors, profitsFloors, GameManager::GM->currentAmountFloors, GlowClock, floorUpgradeButtons);
    SaveManager::SM->LoadSave();
}

void UpdateData::PrepareFloors() {
    localProducts = products;
    specialListForChoicesProducts = products;

    GameManager& gm = *GameManager::GM;
    SaveManager& sm = *SaveManager::SM;
    gm.currentAmountFloors = static_cast<int>(gm.rootFloors->ChildCount());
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
        if (i + 1 < gm.currentAmountFloors) {
            SceneObject& nextCover = *sm.emptyFloors[static_cast<std::size_t>(i + 1)];
            floorBuyButtons.push_back(nextCover.Child(1)->GetComponent<Button>());
            floorAdBuyButtons.push_back(nextCover.Child(2)->GetComponent<Button>());
        }
    }
    costsFloors = FloorCostTable();
    profitsFloors = FloorProfitTable();
}

void UpdateData::BuildTables(const std::vector<double>& floorCosts, const std::vector<double>& floorProfits,
                             int floorCount, Button* deliveryGlow, const std::vector<Button*>& floorGlows) {
    // The trucks: the price climbs by a step that triples every 50 levels. The step and the
    // arrival speed are computed in single precision, as the game always has.
    Update delivery;
    delivery.allCostUpdates.assign(levelCount, 0);
    auto speed = std::make_shared<std::vector<double>>(levelCount, 0);
    delivery.allCostUpdates[0] = 300;
    (*speed)[0] = 5;
    double step = 300;
    for (int c = 1; c < levelCount; ++c) {
        if (c % 50 == 0) {
            float power = static_cast<float>(WholePower(3.0, static_cast<unsigned>(c / 50)));
            power = power * 50.0f;
            power = power * 6.0f;
            step = power;
        }
        delivery.allCostUpdates[static_cast<std::size_t>(c)] = delivery.allCostUpdates[static_cast<std::size_t>(c - 1)] + step;
        (*speed)[static_cast<std::size_t>(c)] = static_cast<float>(c) * -0.004f + 5.0f;
    }
    delivery.data = {speed};
    delivery.glow = deliveryGlow;
    delivery.updateDescription = {"ARRIVAL SPEED "};
    updates.Add("DELIVERY", std::move(delivery));

    auto floorSpeed = std::make_shared<std::vector<double>>(levelCount, 0);
    for (int k = 0; k < levelCount; ++k) {
        (*floorSpeed)[static_cast<std::size_t>(k)] = static_cast<float>(k) * -0.0005f + 1.5f;
    }
    // The powers depend on the level only: computed once, they serve every floor. The early factor
    // rises for the first 19 levels, the late one from there on.
    constexpr unsigned earlyLevels = 19;
    constexpr unsigned lateLevels = levelCount - 1 - earlyLevels;
    const std::vector<double> earlyCostPowers = WholePowers(1.2, earlyLevels);
    const std::vector<double> lateCostPowers = WholePowers(1.12, lateLevels);
    const std::vector<double> earlyPricePowers = WholePowers(1.12, earlyLevels);
    const std::vector<double> latePricePowers = WholePowers(1.08, lateLevels);
    for (int i = 0; i < floorCount; ++i) {
        const double baseCost = i == 0 ? 50.0 : floorCosts.at(static_cast<std::size_t>(i - 1));
        const double baseProfit = floorProfits.at(static_cast<std::size_t>(i));
        Update floor;
        floor.allCostUpdates.resize(levelCount);
        auto price = std::make_shared<std::vector<double>>(levelCount);
        for (std::size_t k = 0; k < levelCount; ++k) {
            const std::size_t early = std::min<std::size_t>(k, earlyLevels);
            const std::size_t late = k - early;
            floor.allCostUpdates[k] = baseCost * earlyCostPowers[early] * lateCostPowers[late];
            (*price)[k] = baseProfit * earlyPricePowers[early] * latePricePowers[late];
        }
        floor.data = {floorSpeed, price};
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
        if (level < openFloorEachAmountLvl * static_cast<int>(j + 1)) {
            break;
        }
        const bool coinsEnough = coins >= costsFloors[j];
        floorBuyButtons[j]->SetInteractable(coinsEnough);
        floorBuyButtons[j]->Object().Child(2)->GetComponent<Image>()->SetEnabled(coinsEnough);
        const bool videoEnough = coins >= costsFloors[j] / adsFloorDivider;
        floorAdBuyButtons[j]->SetInteractable(videoEnough);
        floorAdBuyButtons[j]->Object().Child(2)->GetComponent<Image>()->SetEnabled(videoEnough);
    }
}

void UpdateData::UpdateUIDataGame(const SceneObject& upgraded) {
    if (auto* machine = upgraded.GetComponent<WorkerMachineryBehavior>()) {
        machine->costProductUI->text = NumberSystem::Output(updates.At(upgraded.Name()).GetData(1, 0));
    }
}
