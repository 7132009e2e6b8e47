/*
 * Steps through the tutorial in order, with one hint object for each step. LaunchStep shows the
 * current hint; CheckFinishStep hides it, moves to the next step, stores that step and reapplies
 * scrolling and time scale. Advancing does not by itself show the next hint, which takes another
 * LaunchStep. OnFrame, meanwhile, shows or hides the hint's look according to whether its target
 * can be seen.
 */
#include "ui/Tutorial.h"

#include <algorithm>
#include <string>

#include "boosters/BoosterProductionSpeed.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PointerBlocker.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "game/GameManager.h"
#include "persistence/SaveManager.h"
#include "platform/PreferenceStore.h"
#include "ui/UIUpdateBehavior.h"

namespace {
constexpr int lastStep = static_cast<int>(Step::FinishTutorial);

// The open tab is recognised by its sprite's name, with a case-sensitive search, so renaming the
// sprites changes which instruction appears. A missing image or sprite counts as not pressed.
bool SpriteSaysPressed(const Image* image) {
    return image && image->sprite && image->sprite->name.find("pressed") != std::string::npos;
}
}  // namespace

void Tutorial::OnCreate() {
    // The name must match the one passed to Invoke, which brings the finger back after 3 seconds.
    RegisterCall("ActiveFinger", [this] { ActiveFinger(); });
}

void Tutorial::OnFirstActive() {
    int stored = GetScene().Preferences().GetInt("TutorialStep");
    if (stored < 0 || stored > lastStep) {
        Log::Warning("TutorialStep " + std::to_string(stored) + " is no step: the tutorial starts over");
        stored = 0;
    }
    // A returning player with a floor skips the first steps.
    if (GameManager::GM->openFloors > 0 && stored != lastStep) {
        // This covers every unfinished step: a stored 1 moves on to 3, and a stored 4 returns to
        // 3.
        stored = static_cast<int>(Step::ButtonUpgradeFloor);
    }
    currentStep = static_cast<Step>(stored);
    ApplyStepState();
    finished = currentStep == Step::FinishTutorial;
    if (finished && openPanelEarnings && GameManager::GM->panelOfflineEarnings) {
        SaveManager::SM->ShowOfflineEarningsPanel();
    }
}

void Tutorial::ApplyStepState() {
    if (currentStep == Step::Welcome) {
        LaunchStep();
    } else if (!Boosters::BoosterProductionSpeed::running) {
        // Back to normal speed, but a running production booster keeps the double speed it shows.
        GetScene().SetTimeScale(1);
    }
    // Relies on the order of the enum: scrolling is locked through step 3 and allowed from LvlUp
    // on.
    scrollAllowed = currentStep > Step::ButtonUpgradeFloor;
    if (scrollGame) {
        scrollGame->SetEnabled(scrollAllowed);
    }
    if (arrowsButtonsScroll) {
        arrowsButtonsScroll->SetActive(scrollAllowed);
    }
}

bool Tutorial::HintShown() const {
    // An empty slot counts as not shown, so CheckFinishStep does not end such a step.
    const SceneObject* hint = ObjectStep.at(static_cast<std::size_t>(currentStep));
    return hint && hint->ActiveSelf();
}

void Tutorial::LaunchStep() {
    if (SceneObject* hint = ObjectStep.at(static_cast<std::size_t>(currentStep))) {
        hint->SetActive(true);
    }
    const UIUpdateBehavior* panel = UIUpdateBehavior::UB;
    // The player already opened a floor's panel: step on to its buy button at once.
    if (currentStep == Step::AvailableUpgradeFloor && panel && panel->panelUpdate &&
        panel->panelUpdate->ActiveInHierarchy() && panel->panelUpdate->Tag() == "UpdateFloor") {
        // Works because the hint was activated above, as CheckFinishStep advances only a shown
        // one. The nested call then runs for ButtonUpgradeFloor, where this condition no longer
        // holds.
        CheckFinishStep();
        LaunchStep();
    }
}

void Tutorial::CheckFinishStep() {
    if (!HintShown()) {
        return;
    }
    ObjectStep.at(static_cast<std::size_t>(currentStep))->SetActive(false);
    if (currentStep == Step::Welcome) {
        Invoke("ActiveFinger", 3);
    }
    currentStep = static_cast<Step>(static_cast<int>(currentStep) + 1);
    finished = currentStep == Step::FinishTutorial;
    GetScene().Preferences().SetInt("TutorialStep", static_cast<int>(currentStep));
    ApplyStepState();
}

void Tutorial::OnFrame() {
    const HintView& view = hintViews.at(static_cast<std::size_t>(currentStep));
    if (view.look && HintShown()) {
        // Switches the look and not the hint object that HintShown tests, so a covered hint still
        // counts as shown and its look can return.
        view.look->SetActive(view.target && view.target->ActiveInHierarchy() && !Covered(*view.target));
    }
}

bool Tutorial::Covered(const SceneObject& target) const {
    for (const PointerBlocker* cover : panelCovers) {
        if (!cover->TakesPointer()) {
            continue;
        }
        bool holdsTarget = false;
        // Climbs from the target through its parents; meeting the cover's own object means that
        // the target lies inside that panel.
        for (const SceneObject* place = &target; place && !holdsTarget; place = place->Parent()) {
            holdsTarget = place == &cover->Object();
        }
        if (!holdsTarget) {
            return true;
        }
    }
    return false;
}

void Tutorial::OnClick_Next_ShowStepDescriptionAndSendFBEvent() {
    if (currentStep != Step::ChoiceTypeFloor) {
        return;
    }
    if (SpriteSaysPressed(selectWorkerImg)) {
        fingerAnimation->SetActive(false);
        fingerAnimation->localPosition = fingerAtItem;
        stepDescriptionText->text = "Good pick. Hire a worker";
        Invoke("ActiveFinger", 3);
    }
    if (SpriteSaysPressed(selectWallsImg)) {
        fingerAnimation->SetActive(false);
        // On the walls tab the hand stands at local x 0 and takes only its height from the item
        // position.
        fingerAnimation->localPosition = {0, fingerAtItem.y, 0};
        stepDescriptionText->text = "Choose a design. Press DONE when you are ready.";
        Invoke("ActiveFinger", 3);
    }
}

void Tutorial::OnClick_Item_PointAtNext() {
    if (currentStep == Step::ChoiceTypeFloor && fingerAnimation) {
        fingerAnimation->localPosition = fingerAtNext;
    }
}

void Tutorial::ActiveFinger() {
    if (fingerAnimation) {
        fingerAnimation->SetActive(true);
    }
}
