#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "platform/Vector.h"

class Image;
class PointerBlocker;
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
    // Where the chooser's hand points: at an item of the tab, and, once one is chosen, at Next (DONE
    // takes its place on the last tab).
    Vec3 fingerAtItem{};
    Vec3 fingerAtNext{};
    // What each step's hint shows (its bubble and hand) and what it points at. The hint shows only
    // while its target is on screen and no panel covers it: a panel opened over the hint hides it
    // until it closes, one that holds the target does not.
    struct HintView {
        SceneObject* look = nullptr;
        const SceneObject* target = nullptr;
    };
    std::array<HintView, 6> hintViews{};
    // The covers of the panels that open over the screen.
    std::vector<const PointerBlocker*> panelCovers;

    // Shows the hint of the current step.
    void LaunchStep();
    // Finishes the current step if its hint is shown.
    void CheckFinishStep();
    // After the chooser's Next: the instruction follows the tab now open.
    void OnClick_Next_ShowStepDescriptionAndSendFBEvent();
    // After an item of the chooser is chosen: the hand moves on to Next.
    void OnClick_Item_PointAtNext();
    void ActiveFinger();
    void ApplyStepState();

protected:
    void OnCreate() override;
    void OnFirstActive() override;
    void OnFrame() override;

private:
    bool HintShown() const;
    bool Covered(const SceneObject& target) const;
};
