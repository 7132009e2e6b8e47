/*
 * Runs the truck's round trip as one task: drive to the bay, empty the store and pay for it,
 * pause, drive out, jump back. The countdown starts the task and is switched on again by its last
 * step, so the two take turns. The load is read from the game manager's list of box values, which
 * is cleared once summed.
 */
#include "floor/CarBehavior.h"

#include <numeric>

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "floor/BoxMoveToCar.h"
#include "floor/CarArrivalTime.h"
#include "floor/MoveLeg.h"
#include "format/NumberSystem.h"
#include "game/Economy.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "ui/UIUpdateBehavior.h"

void CarBehavior::OnCreate() {
    truckAnimator = Object().GetComponent<Animator>();
}

void CarBehavior::InvokeMove() {
    startPosition = Object().localPosition;
    StartTask(DriveCycle());
}

bool CarBehavior::DriveStep(Vec3 target, int direction) {
    const LegOffset leg(Object().localPosition, target);
    // The direction is the sign of position minus target: from x = 5 to x = 2 it is 1, and past
    // the target it turns to -1, which ends the drive even when a long frame jumps over the
    // tolerance.
    if (leg.length <= testDistantion || leg.AxisComponent(LegAxis::Horizontal) != static_cast<float>(direction)) {
        return false;  // there, or past it
    }
    Object().Translate({carSpeedMove * GameManager::GM->speedBoost * static_cast<float>(Time().deltaTime), 0, 0});
    return true;
}

Task CarBehavior::DriveCycle() {
    truckAnimator->SetEnabled(false);
    const Vec3 bay = pointLeft->localPosition;
    const int inDirection = DirectionCode(Object().localPosition, bay, LegAxis::Horizontal);
    while (DriveStep(bay, inDirection)) {
        co_await WaitSeconds(0.001);
    }

    LoadAndPay();
    co_await WaitSeconds(0.5);

    truckAnimator->SetEnabled(true);
    const Vec3 exit = pointRight->localPosition;
    const int outDirection = DirectionCode(Object().localPosition, exit, LegAxis::Horizontal);
    while (DriveStep(exit, outDirection)) {
        co_await WaitSeconds(0.001);
    }

    Object().localPosition = startPosition;
    // Comes last: an earlier restart could let the countdown begin a second drive and overwrite
    // startPosition during this one.
    carArrivalTime->SetEnabled(true);
}

// With boxes worth 120, an interval of 60 s, time scale 1 and speed boost 2, the rate is 120 / (60
// / 2) = 4 a second; a profit boost of 2 then pays 240.
void CarBehavior::LoadAndPay() {
    GameManager& gm = *GameManager::GM;
    // The drive may stop slightly short of the bay or past it; this puts the truck exactly there.
    Object().localPosition = pointLeft->localPosition;
    truckAnimator->SetEnabled(false);
    managerAnim->Play("Manager");

    double loadValue = std::accumulate(gm.storageBoxesProfits.begin(), gm.storageBoxesProfits.end(), 0.0);
    // The rate is the raw load over the real seconds the countdown took; the profit booster is not in it.
    gm.offlineEarningsOneSecond =
        loadValue / (CarArrivalTime::Interval() / (GetScene().Time().timeScale * gm.speedBoost));
    loadValue *= gm.profitBoost;
    gm.storageBoxesProfits.clear();
    gm.amountBoxesStore = 0;
    gm.ShowStore();
    gm.statistics.trucks += 1;
    Lvl::LV->IncreaseExpLvl(loadValue);
    Income::I->ChangeCoins(loadValue);

    SceneObject& popup = GetScene().Instantiate(gm.incomePopupTemplate, Object().Parent());
    popup.GetComponent<BoxMoveToCar>()->textIncome->text = "+" + NumberSystem::Output(loadValue);
    popup.Child(1)->SetActive(gm.profitBoost == static_cast<float>(Economy::Current().boosters.profit.multiplier));

    // UB keeps the last panel pressed open, even after it closes, so visibility is checked before
    // refreshing it for the new coins.
    UIUpdateBehavior* panel = UIUpdateBehavior::UB;
    if (panel && panel->panelUpdate && panel->panelUpdate->ActiveInHierarchy()) {
        panel->UIChangeMultiplier(panel->currentUIImageMuliplier);
    }
}
