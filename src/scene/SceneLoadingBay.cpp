/*
 * Builds the ground strip under the floors: the foot of the lift shaft, the store's counters, the
 * manager, the road with its truck, and the delivery sign with its countdown. It hands gm the two
 * store labels and keeps the lift tap, the sign's button and the countdown in the builder. The
 * delivery panel's pointer is copied here, so BuildPanels must run before. BuildLift must run
 * after, as it writes through liftFeedback.
 */
#include "scene/SceneBuilder.h"

#include "floor/CallUpdate.h"
#include "floor/CarBehavior.h"
#include "ui/UIInicializationOneUpdate.h"

using namespace GameLayout;

void SceneBuilder::BuildLoadingBay(SceneObject& building) {
    // Placed by its centre, so half its height as y puts its lower edge on the building's origin.
    SceneObject& bay = Rect(building, "LoadingBay", {0, loadingBayHeight / 2}, {canvasWidth, loadingBayHeight});
    AddImage(bay, "LoadingBay");
    SceneObject& shaft = Rect(bay, "LiftShaft", {liftX, 35}, {liftShaftWidth, 110});
    AddImage(shaft, "LiftShaft");
    liftTap = &shaft.AddComponent<VerticalAccelerationClick>();
    liftFeedback = &shaft.AddComponent<LiftTapFeedback>();
    liftFeedback->SetEnabled(false);  // it runs while the light fades
    AddLiftTap(shaft);

    SceneObject& store = Rect(bay, "Store", {-180, 20}, {110, 90});
    AddImage(store, "Store");
    gm->currentAmountBoxesStore = &Label(store, "StoreBoxes", {0, 10}, {100, 28}, "0", 22, cream);
    gm->currentAmountProfit = &Label(store, "StoreValue", {0, -18}, {100, 24}, "0", 18, gold);

    // The manager stands behind the road: the truck parks in front of him and its income rises over him.
    SceneObject& manager = Rect(bay, "Manager", {-110, 10}, {44, 84});
    AddImage(manager, "Manager");
    auto& managerAnimation = manager.AddComponent<Animator>();
    managerAnimation.Play("Idle");

    SceneObject& road = Rect(bay, "Road", {0, -70}, {canvasWidth, 70});
    AddImage(road, "Road");
    // Bare markers in the road's own coordinates. The truck is a child of the road too, so their
    // positions compare directly.
    SceneObject& waiting = Rect(road, "TruckWait", {-340, 10}, {0, 0});
    SceneObject& dock = Rect(road, "Bay", {-40, 10}, {0, 0});
    SceneObject& exit = Rect(road, "Exit", {340, 10}, {0, 0});

    SceneObject& truckObject = Rect(road, "Truck", {0, 0}, {180, 110});
    truckObject.localPosition = waiting.localPosition;
    AddImage(truckObject, "Truck");
    truckObject.AddComponent<Animator>().Play("Drive");
    AddTruckTurbo(truckObject);
    auto& truck = truckObject.AddComponent<CarBehavior>();
    truck.carSpeedMove = 6;
    truck.pointLeft = &dock;
    truck.pointRight = &exit;
    truck.managerAnim = &managerAnimation;

    SceneObject& sign = Rect(bay, "DELIVERY", {118, 80}, {120, 64});
    deliveryButton = &AddButton(sign, "DeliverySign");
    AddGlow(sign);
    Label(sign, "Level", {0, -16}, {110, 24}, "LEVEL 1", 14, cream);
    sign.AddComponent<CallUpdate>().panelUpdate = deliveryPanel;
    sign.AddComponent<UIInicializationOneUpdate>();
    SceneObject& clock = Rect(sign, "Countdown", {0, 10}, {110, 28});
    countdown = &clock.AddComponent<CarArrivalTime>();
    countdown->countdownText = &AddText(clock, "5", 22, cream);
    countdown->carBehavior = &truck;
    countdown->SetEnabled(false);  // trucks come once a floor is open
    // Truck and countdown point at each other, so this second link waits until both exist.
    truck.carArrivalTime = countdown;
}
