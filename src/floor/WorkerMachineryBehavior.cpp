/*
 * Drives one floor's production. The first activation ties the floor to its upgrade table and
 * fills its labels; each frame then counts down and makes a box at zero. Two energy stores shape
 * the pace: the machine's shortens the interval and speeds the packer's animation, while the
 * packer's speeds the line and the new boxes.
 */
#include "floor/WorkerMachineryBehavior.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "floor/BoxBehavior.h"
#include "floor/MachineryAcceleration.h"
#include "format/NumberSystem.h"
#include "game/GameManager.h"
#include "game/ProductDataProfit.h"

void WorkerMachineryBehavior::OnFirstActive() {
    const int floorIndex = Object().Parent()->SiblingIndex();
    // The name is the key into the upgrade table, so it is set before the lookup; CallUpdate
    // passes the same name to the panel.
    Object().SetName("FLOOR" + std::to_string(floorIndex));
    upgrade = &UpdateData::updates.At(Object().Name());
    productionCountdown = Interval();
    // Levels are stored from 0 and shown from 1.
    const int level = upgrade->currentUpdate;
    Object().Child(1)->GetComponent<Text>()->text = "LEVEL " + std::to_string(level + 1);

    // The product's percentage lands on the first level's price, once per start of the game.
    std::vector<double>& prices = *upgrade->data.at(1);
    // Writes through a reference into the upgrade's own price list, so later readers of that list
    // see the adjusted price.
    prices.at(0) = ProductDataProfit::PDP->GetDataFirstProfit(Price(), spriteBox->name);
    costProductUI->text = NumberSystem::Output(Price());
    costProductUI->Object().Child(0)->GetComponent<Text>()->text = std::to_string(floorIndex + 1);

    machineryAcceleration = machinery->GetComponent<MachineryAcceleration>();
    packerAcceleration = machineryBoxPacker->Object().GetComponent<MachineryAcceleration>();
    infoProductUI->sprite = spriteBox;
}

void WorkerMachineryBehavior::OnFrame() {
    if (productionCountdown > 0) {
        productionCountdown -= Time().deltaTime;
    }
    if (!machineryHorizontalLine) {
        Log::Error("NULL 1" + Object().Name());
        return;
    }
    // The packer's accelerator was found at first active; floors never add or remove one.
    if (!machineryBoxPacker || !packerAcceleration || packerAcceleration->IsDestroyed()) {
        Log::Error("NULL 3" + Object().Name());
        return;
    }
    // An exact comparison works here: AddEnergy assigns 0.5 as a literal, and binary floats hold
    // it exactly.
    machineryHorizontalLine->speed = packerAcceleration->acceleration == 0.5f ? 10.0f : 1.0f;
    if (CountdownReached(productionCountdown)) {
        // The same boost takes half a second off the next interval: 3 s becomes 2.5 s.
        machineryBoxPacker->speed = machineryAcceleration->acceleration == 0.5f ? 2.0f : 1.3f;
        // Set, not added to: the part of the last frame past zero is dropped.
        productionCountdown = Interval() - machineryAcceleration->acceleration;
        SpawnBox();
    }
}

void WorkerMachineryBehavior::SpawnBox() {
    machinery->GetComponent<Animator>()->Play("Machinery");
    const Vec3 spawnAt = machinery->WorldPosition() + Vec3{-0.05f, -0.3f, 0};
    SceneObject& box = GetScene().Instantiate(GameManager::GM->boxTemplate, rootBoxesSapwn, spawnAt);
    auto& behavior = *box.GetComponent<BoxBehavior>();
    // The price is fixed when the box is made; a later upgrade does not change this box's cost
    // here.
    behavior.cost = Price();
    // With the packer boosted, a template speed of 1 becomes 1 + 0.5 * 3 = 2.5.
    behavior.boxSpeedMove += packerAcceleration->acceleration * 3;
    box.GetComponent<Image>()->sprite = spriteBox;
    GameManager::GM->statistics.boxesMade += 1;
}

// Acts only while the packer's store is empty, so it has to run before a tap's energy is added. It
// lifts boxes already on the floor to speed 3; boxes made during the boost get their extra speed
// in SpawnBox.
void WorkerMachineryBehavior::UpHorizontalSpeedBoxes() {
    // A floor that has not made its first step has no boxes yet.
    if (!packerAcceleration || packerAcceleration->currentVolumeAcceleration != 0) {
        return;
    }
    for (const auto& child : rootBoxesSapwn->Children()) {
        if (auto* box = child->GetComponent<BoxBehavior>()) {
            box->boxSpeedMove = 3;
        }
    }
}
