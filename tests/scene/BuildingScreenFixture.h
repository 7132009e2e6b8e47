#pragma once

#include <string>

#include "engine/ScrollView.h"
#include "persistence/SavedGameFixture.h"
#include "scene/GameScene.h"
#include "services/FixedScreen.h"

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

    // The next game is played on a screen of the canvas's width and that height, in pixels: the canvas
    // takes its shape (from 2.1 times as tall as wide, the notch phones' layout with it).
    void PlayOnScreenOfHeight(int height) {
        playedScreen = FixedScreen(static_cast<int>(GameLayout::canvasWidth), height);
        device.screen = &playedScreen;
    }

    FixedScreen playedScreen{static_cast<int>(GameLayout::canvasWidth), static_cast<int>(GameLayout::canvasHeight)};
};

// The canvas's heights the screen tests play at: as built (16:9), a 2:1 phone's and the tallest, which
// is a notch phone's.
inline constexpr int screenHeights[] = {854, 960, 1040};
// "854 units high".
inline std::string HeightName(const testing::TestParamInfo<int>& height) {
    return std::to_string(height.param) + "UnitsHigh";
}
