#pragma once

#include <string>

#include "persistence/SavedGameFixture.h"
#include "platform/ScrollView.h"
#include "scene/GameScene.h"

// A returning player's building on screen: a saved game with some floors open and the tutorial
// done, started, and the welcome back taken and collected, as a player does.
class BuildingScreenFixture : public SavedGameFixture {
protected:
    void StartBuilding(int openFloors) {
        std::string designs;
        for (int i = 0; i < openFloors; ++i) {
            designs += "0,";
        }
        WriteSavedGame(Record("1000=0=0=" + std::to_string(openFloors)), designs, designs, designs);
        preferences.SetInt("TutorialStep", 5);
        StartGame();
        RunFrames(2);
        TapIn("PanelOfflineEarnings", "FreeButton");
        TapIn("PanelReward", "CollectButton");
        RunSeconds(2.5);
    }
    ScrollView& View() { return *Find("BuildingView").GetComponent<ScrollView>(); }
    // The highest floor the building shows: the next one to buy, or the last.
    SceneObject& TopFloor() {
        SceneObject* top = nullptr;
        for (const auto& floor : Find("Floors").Children()) {
            if (floor->ActiveSelf()) {
                top = floor.get();
            }
        }
        return *top;
    }
    // Canvas units from the canvas's centre, as world units.
    static float World(float canvasUnits) { return canvasUnits * GameLayout::worldUnitsPerCanvasUnit; }
};
