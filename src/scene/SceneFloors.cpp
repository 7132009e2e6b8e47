#include "scene/SceneBuilder.h"

#include "engine/ChildrenDrawnWithin.h"
#include "engine/DrawnWithin.h"
#include "engine/ParticleSystem.h"
#include "engine/PointerBlocker.h"
#include "engine/RawImage.h"
#include "floor/CallUpdate.h"
#include "floor/InicCostEmptyFloor.h"
#include "floor/Pul.h"
#include "floor/WorkerMachineryBehavior.h"
#include "ui/NewFloorCelebration.h"

using namespace GameLayout;

void SceneBuilder::BuildFloor(SceneObject& floors, int index) {
    SceneObject& floor = Rect(floors, "Floor" + std::to_string(index), {0, floorHeight * static_cast<float>(index)},
                              {canvasWidth, floorHeight});
    // Its glow and labels reach a few units past its edges, no further: the floors off screen are passed over.
    floor.AddComponent<DrawnWithin>().margin = 24;
    // Children in drawing order; the worker machine is third from last and the locked cover second from last.
    auto& wall = AddImage(Rect(floor, "Wall", {0, 0}, floor.size), "Wall0");
    SceneObject& shaft = Rect(floor, "LiftShaft", {liftX, 0}, {liftShaftWidth, floorHeight});
    AddImage(shaft, "LiftShaft");
    AddLiftTap(shaft);

    // The belt runs from under the machine into the lift's shaft.
    SceneObject& conveyor = Rect(floor, "Conveyor", {-38, conveyorY - 22}, {332, 14});
    AddImage(conveyor, "Conveyor");
    auto& conveyorAnimation = conveyor.AddComponent<Animator>();
    conveyorAnimation.Play("Conveyor");

    SceneObject& machine = Rect(floor, "Machine", {118, 20}, {88, 96});
    AddImage(machine, "Machine");
    machine.AddComponent<Animator>().Play("Idle");
    AddAccelerator(machine);

    // Boxes are closed where they pass under the packer.
    SceneObject& packer = Rect(floor, "Packer", {35, 8}, {76, 70});
    AddImage(packer, "Packer");
    auto& packerAnimation = packer.AddComponent<Animator>();
    packerAnimation.Play("Packer");
    AddAccelerator(packer);

    // Beside the machine, clear of the scroll arrows' gutter along the right edge.
    SceneObject& workerPicture = Rect(floor, "Worker", {167, -2}, {40, 80});
    auto& worker = workerPicture.AddComponent<RawImage>();

    Text& price = Label(floor, "Price", {-10, 86}, {150, 30}, "0", 22, cream, TextAlignment::Left);
    // Room in its round badge for two digits.
    Text& number = Label(price.Object(), "FloorNumber", {-152, 0}, {34, 34}, std::to_string(index + 1), 18, ink);
    AddImage(number.Object(), "FloorBadge");
    auto& productInfo = AddImage(Rect(floor, "ProductInfo", {-123, 86}, {32, 32}), "0");

    SceneObject& boxes = Rect(floor, "Boxes", {boxParentX, 0}, {0, 0});
    // Over the belt, between the lift's shaft and the machine.
    SceneObject& belt = Rect(floor, "ConveyorTap", {-28, conveyorY - 17}, {312, 34});

    // Named by its upgrade key from the start: its button can be pressed in the frame the floor opens,
    // before the machine's first step.
    // Wide enough for "LEVEL 999" on one line.
    SceneObject& machineButton = Rect(floor, "FLOOR" + std::to_string(index), {138, 86}, {88, 36});
    AddButton(machineButton, "UpgradeButton");
    AddGlow(machineButton);
    Label(machineButton, "Level", {0, 0}, {84, 36}, "LEVEL 1", 14, cream);
    machineButton.AddComponent<CallUpdate>().panelUpdate = floorPanel;
    auto& production = machineButton.AddComponent<WorkerMachineryBehavior>();
    production.SetEnabled(false);  // a locked floor makes nothing
    production.rootBoxesSapwn = &boxes;
    production.machinery = &machine;
    production.costProductUI = &price;
    production.machineryBoxPacker = &packerAnimation;
    production.machineryHorizontalLine = &conveyorAnimation;
    production.wall = &wall;
    production.worker = &worker;
    production.infoProductUI = &productInfo;
    // A tap on the belt speeds up the boxes riding it, as a tap on the lift does for the boxes going down.
    belt.AddComponent<TapArea>().onPress.push_back([&production] { production.UpHorizontalSpeedBoxes(); });
    machineButton.AddComponent<Pul>();

    // The cover's title, its level gate and its buttons stand in its lower part: above a new game's
    // first floor, scrolled to the bottom, the view shows the next floor's lowest 170 units only, and
    // the tutorial's hint of the first upgrade takes the lowest 40 of them while it shows.
    SceneObject& cover = Rect(floor, "LockedCover", {0, 0}, floor.size);
    AddImage(cover, "LockedFloor");
    cover.AddComponent<PointerBlocker>();
    // Their rectangles no wider than their longest texts: the tutorial's level-up hint stands beside them.
    Label(cover, "Title", {0, 44}, {140, 30}, "NEW FLOOR", 22, cream);
    constexpr float buyButtonsY = -34;
    auto& purchase = cover.AddComponent<InicCostEmptyFloor>();
    purchase.workerMachineryBehavior = &production;
    SceneObject& buy = Rect(cover, "BuyButton", {-90, buyButtonsY}, {150, 56});
    buy.SetTag("Simple");
    Button& coins = AddButton(buy, "BuyButton");
    AddBounce(buy);
    coins.SetInteractable(false);
    coins.onClick.push_back([&purchase, &coins] { purchase.ByFloor(coins); });
    purchase.textCostFloor = &Label(buy, "Price", {14, 0}, {110, 40}, "", 22, cream);
    AddImage(Rect(buy, "Coin", {-52, 0}, {28, 28}), "Coin");
    AddImage(Rect(buy, "Affordable", {0, 0}, buy.size), "ButtonShine").SetEnabled(false);
    SceneObject& video = Rect(cover, "VideoButton", {90, buyButtonsY}, {150, 56});
    video.SetTag("Ads");
    Button& watch = AddButton(video, "VideoButton");
    AddBounce(video);
    watch.SetInteractable(false);
    watch.onClick.push_back([&purchase] { purchase.OnClick_UnlockForVideo(); });
    purchase.textCostAdsFloor = &Label(video, "Price", {14, 0}, {110, 40}, "", 22, cream);
    AddImage(Rect(video, "Play", {-52, 0}, {28, 28}), "VideoIcon");
    AddImage(Rect(video, "Affordable", {0, 0}, video.size), "ButtonShine").SetEnabled(false);
    SceneObject& lock = Rect(cover, "LevelLock", {0, 0}, floor.size);
    AddImage(Rect(lock, "Shade", {0, 0}, floor.size), "LevelLockShade");
    // The level the gate opens at, under the title: "NEW FLOOR" / "LEVEL 6".
    AddImage(Rect(lock, "Padlock", {0, buyButtonsY}, {56, 64}), "Padlock");
    Label(lock, "Text", {0, 14}, {130, 26}, "LEVEL", 22, cream);

    AddImage(Rect(floor, "Ceiling", {0, floorHeight / 2 - 4}, {canvasWidth, 8}), "Ceiling");
}

void SceneBuilder::BuildLift(SceneObject& building) {
    // The lift carries the boxes and nothing else: a tap speeds up every child.
    const float storeY = loadingBayHeight - 60;
    SceneObject& lift = Rect(building, "Lift", {0, 0}, {0, 0});
    // A box sped up by a tap is drawn out upwards by under a third of its height.
    lift.AddComponent<ChildrenDrawnWithin>().margin = 24;
    lift.localScale = {liftScale, liftScale, 1};
    lift.localPosition = {liftX - liftBottom.x * liftScale, storeY - liftBottom.y * liftScale, 0};
    gm->liftForAllBoxes = &lift;
    liftFeedback->lift = &lift;
}

void SceneBuilder::BuildFloorCelebration(SceneObject& building, ScrollView& scroll) {
    SceneObject& burst = Rect(building, "FloorBurst", {0, 0}, {canvasWidth, floorHeight});
    auto& confetti = burst.AddComponent<ParticleSystem>();
    confetti.particle = Picture("Confetti", 40, 40);
    confetti.count = 36;
    confetti.duration = 1.6f;
    confetti.spread = 230;
    auto& celebration = scroll.Object().AddComponent<NewFloorCelebration>();
    celebration.view = &scroll;
    celebration.burst = &confetti;
}
