/*
 * Keeps the floor list as tall as the floors it shows, and is run again whenever a floor opens.
 */
#include "ui/UISetFloors.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "game/GameManager.h"

void UISetFloors::OnFirstActive() {
    UIF = this;
    contentRect = Object().Parent()->Parent();
    for (const auto& floor : GameManager::GM->rootFloors->Children()) {
        floorObjects.push_back(floor.get());
    }
    ChangeUIFloors();
}

void UISetFloors::ChangeUIFloors() {
    // With 3 floors open and 10 in the scene, 4 are shown, 881.596 units high. There must be at
    // least one floor object, as the upper bound may not fall below 1.
    const int count = std::clamp(GameManager::GM->openFloors + 1, 1, static_cast<int>(floorObjects.size()));
    for (std::size_t i = 0; i < floorObjects.size(); ++i) {
        floorObjects[i]->SetActive(static_cast<int>(i) < count);
    }
    floorsSize = {480, floorHeight * static_cast<float>(count)};
    Object().Parent()->size = floorsSize;
    contentRect->size = {0, floorHeight * static_cast<float>(count) + contentBeyondFloors};
    for (int i = 0; i < count; ++i) {
        Object().Child(static_cast<std::size_t>(i))->localPosition = {0, floorHeight * static_cast<float>(i), 0};
    }
}
