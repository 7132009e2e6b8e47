#pragma once

#include <array>

#include "platform/Component.h"

class Image;
class SceneObject;
class ScrollView;
class Text;

// The tutorial's steps, stored under "TutorialStep" by their values.
enum class Step { Welcome = 0, ChoiceTypeFloor = 1, AvailableUpgradeFloor = 2, ButtonUpgradeFloor = 3, LvlUp = 4, FinishTutorial = 5 };

// Leads a new player through the first floor, the first upgrade and the first level-up, one hint
// at a time. The rest of the game calls in at its moments; a step ends only while its hint shows.
class Tutorial : public Component {
public:
    static inline Tutorial* T = nullptr;

    Step currentStep = Step::Welcome;
    bool finished = false;
    SceneObject* arrowsButtonsScroll = nullptr;
    std::array<SceneObject*, 6> ObjectStep{};
    ScrollView* scrollGame = nullptr;
    Text* stepDescriptionText = nullptr;
    Image* selectItemImg = nullptr;
    Image* selectWorkerImg = nullptr;
    Image* selectWallsImg = nullptr;
    bool scrollAllowed = false;
    SceneObject* fingerAnimation = nullptr;
    // Show the offline-earnings panel on return once the tutorial is finished (a setting of the scene).
    bool openPanelEarnings = false;

    // Shows the hint of the current step.
    void LaunchStep();
    // Finishes the current step if its hint is shown.
    void CheckFinishStep();
    // After the chooser's Next: the instruction follows the tab now open.
    void OnClick_Next_ShowStepDescriptionAndSendFBEvent();
    void ActiveFinger();
    void ApplyStepState();

protected:
    void OnCreate() override;
    void OnFirstActive() override;

private:
    bool HintShown() const;
};
