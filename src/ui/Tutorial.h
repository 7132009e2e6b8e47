#pragma once

#include "platform/Component.h"

class SceneObject;
class ScrollView;

// The tutorial's steps, stored under "TutorialStep" by their values.
enum class Step { Welcome = 0, ChoiceTypeFloor = 1, AvailableUpgradeFloor = 2, ButtonUpgradeFloor = 3, LvlUp = 4, FinishTutorial = 5 };

// Leads a new player through the first floor, the first upgrade and the first level-up.
// For now it only holds its step: the hints and their moments come with the tutorial itself.
class Tutorial : public Component {
public:
    static inline Tutorial* T = nullptr;

    Step currentStep = Step::Welcome;
    bool finished = false;
    SceneObject* arrowsButtonsScroll = nullptr;
    ScrollView* scrollGame = nullptr;
    // Show the offline-earnings panel on return once the tutorial is finished (a setting of the scene).
    bool openPanelEarnings = false;

    // Shows the hint of the current step.
    void LaunchStep() {}
    // Finishes the current step if its hint is shown.
    void CheckFinishStep() {}
};
