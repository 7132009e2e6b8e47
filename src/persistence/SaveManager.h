#pragma once

#include <vector>

#include "platform/Component.h"

class CarArrivalTime;
class SceneObject;

// Keeps the saved game and rebuilds the building from it at start-up.
class SaveManager : public Component {
public:
    static inline SaveManager* SM = nullptr;

    std::vector<SceneObject*> workersMachinery;
    std::vector<SceneObject*> emptyFloors;
    bool saveBlocked = false;
    CarArrivalTime* carArrivalTime = nullptr;

    void Save();
    void LoadSave();

private:
    // Stands in for the design chooser until it exists: a new game opens floor 0 with the first
    // product, worker and wall.
    void OpenFirstFloorWithDefaultDesign();
};
