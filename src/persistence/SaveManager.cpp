#include "persistence/SaveManager.h"

#include <algorithm>

#include "floor/CarArrivalTime.h"
#include "floor/WorkerMachineryBehavior.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/UpdateData.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "platform/SceneObject.h"

void SaveManager::Save() {}

void SaveManager::LoadSave() {
    Income::I->OutputProcessing();
    OpenFirstFloorWithDefaultDesign();
}

void SaveManager::OpenFirstFloorWithDefaultDesign() {
    UpdateData& ud = *UpdateData::UD;
    auto& machine = *workersMachinery.at(0)->GetComponent<WorkerMachineryBehavior>();
    machine.spriteBox = ud.products.at(0);
    machine.worker->texture = ud.workers.at(0);
    machine.wall->sprite = ud.walls.at(0);
    std::erase(ud.localProducts, machine.spriteBox);
    ud.specialListForChoicesProducts = ud.localProducts;
    GameManager::GM->openFloors = 1;
    emptyFloors.at(0)->SetActive(false);
    machine.SetEnabled(true);
    carArrivalTime->SetEnabled(true);
}
