#pragma once

#include <cstddef>

#include "HeadlessGame.h"
#include "engine/Image.h"
#include "engine/RawImage.h"
#include "floor/MachineryAcceleration.h"
#include "floor/WorkerMachineryBehavior.h"
#include "game/GameManager.h"
#include "game/UpdateData.h"
#include "persistence/SaveManager.h"
#include "ui/UISetFloors.h"

// The whole building at full load: every floor open at the last level, both accelerators of every
// floor full, the production booster's time scale of 2, and the lift full of boxes.
struct FullBuilding : HeadlessGame {
    FullBuilding() {
        Step();
        UpdateData& tables = *UpdateData::UD;
        for (const auto& [key, record] : UpdateData::updates) {
            record->currentUpdate = record->maxUpdate;
        }
        for (std::size_t i = 1; i < SaveManager::SM->workersMachinery.size(); ++i) {
            auto& machine = *SaveManager::SM->workersMachinery[i]->GetComponent<WorkerMachineryBehavior>();
            machine.spriteBox = tables.products[i];
            machine.worker->texture = tables.workers[i % tables.workers.size()];
            machine.wall->sprite = tables.walls[i % tables.walls.size()];
            SaveManager::SM->emptyFloors[i]->SetActive(false);
            machine.SetEnabled(true);
        }
        GameManager::GM->openFloors = static_cast<int>(SaveManager::SM->workersMachinery.size());
        UISetFloors::UIF->ChangeUIFloors();  // the floor list shows every open floor
        Step();                              // the tutorial settles the time scale on its first frame
        session.GetScene().SetTimeScale(2);
        // Until the first boxes made reach the store the lift keeps filling.
        for (int i = 0; i < 60 * 40; ++i) {
            Step();
        }
    }
    void FillAccelerators() {
        for (SceneObject* machine : SaveManager::SM->workersMachinery) {
            for (const char* part : {"Machine", "Packer"}) {
                machine->Parent()->FindChild(part)->GetComponent<MachineryAcceleration>()->AddEnergy(2);
            }
        }
    }
    void Step() {
        if (session.GetScene().Time().frameCount % 300 == 0) {
            FillAccelerators();
        }
        HeadlessGame::Step();
    }
    // Boxes on their way; the floors' pools keep their hidden copies beside them.
    std::size_t BoxesAlive() {
        std::size_t boxes = GameManager::GM->liftForAllBoxes->ChildCount();
        for (SceneObject* machine : SaveManager::SM->workersMachinery) {
            for (const auto& box : machine->Parent()->FindChild("Boxes")->Children()) {
                boxes += box->ActiveSelf() ? 1 : 0;
            }
        }
        return boxes;
    }
};
