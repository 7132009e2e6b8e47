/*
 * Turns experience into levels through a bar, a button and a bonus panel. Added experience starts
 * a task that moves the bar step by step; once it is full the level-up button is lit, and LvlUp
 * raises the level, empties the bar, offers the bonus and unlocks floors. Two tables built at
 * creation drive this: the need of level L is at index L - 1, and the bonus for reaching L is at L
 * - 2. LoadDataLvl sets the same state from given values without the animation.
 */
#include "game/Lvl.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "format/NumberSystem.h"
#include "game/GameManager.h"
#include "game/UpdateData.h"
#include "monetisation/AdsManager.h"
#include "monetisation/AnalyticsManager.h"
#include "persistence/SaveManager.h"
#include "ui/SoundManager.h"
#include "ui/Tutorial.h"
#include "ui/UIGetBonusCoins.h"
#include "ui/UIUpdateBehavior.h"

void Lvl::OnCreate() {
    LV = this;
    lvlUpSprite = lvlUp->targetGraphic ? lvlUp->targetGraphic->sprite : nullptr;
    BuildTables();
}

void Lvl::BuildTables(const Economy& economy) {
    const Economy::Levels& pace = economy.levels;
    nextBonusCoins = pace.firstBonus;
    nextExpBase = pace.needBase;
    // Each need is the running base times its index, and the base grows after use: base 10 and
    // growth 2 give 0, 20 and 80 for the first three entries.
    for (int i = 0; i < maxLvl; ++i) {
        bonusCoins.push_back(nextBonusCoins);
        expUpLvl.push_back(nextExpBase * i);
        nextExpBase *= i < pace.needGrowthMiddleFrom ? pace.needGrowth
                       : i < pace.needGrowthLateFrom ? pace.needGrowthMiddle
                                                     : pace.needGrowthLate;
        nextBonusCoins *= pace.bonusGrowth;
    }
    // The product at index 0 is zero, so level 1 gets its own need; FillBarExp divides by it.
    expUpLvl[0] = pace.firstNeed;
}

AudioSource* Lvl::barFullSound() const { return Object().GetComponent<AudioSource>(); }

void Lvl::ShowLevelText() {
    textLvl->text = (currentLvl < maxLvl ? "LEVEL " : "MAXLEVEL ") + std::to_string(currentLvl);
}

void Lvl::IncreaseExpLvl(double amount) {
    if (currentLvl == maxLvl) {
        return;
    }
    currentExp += amount;
    StartTask(FillBarExp());
}

Task Lvl::FillBarExp() {
    const float start = barExp->FillAmount();
    // A bar that is already full is muted, because CheckBarFull plays the sound again on every
    // call.
    barFullSound()->SetVolume(start >= 1 ? 0.0f : 1.0f);
    // Clamped before it is narrowed to single precision: a huge ratio has no float value.
    const float target = static_cast<float>(
        std::clamp(currentExp / expUpLvl.at(static_cast<std::size_t>(currentLvl - 1)), 0.0, 1.1));
    for (float fill = start; fill <= target; fill += 0.01f) {
        barExp->SetFillAmount(fill);
        co_await WaitSeconds(0.01);
    }
    CheckBarFull();
}

void Lvl::CheckBarFull() {
    // Added steps of 0.01 in single precision may land just under 1, hence the margin.
    if (barExp->FillAmount() < 0.999f) {
        return;
    }
    barFullSound()->Play();
    lvlUp->SetInteractable(true);
    if (auto* pulse = lvlUp->Object().GetComponent<Animator>()) {
        pulse->SetEnabled(true);
    }
    Tutorial* tutorial = Tutorial::T;
    UIUpdateBehavior* panel = UIUpdateBehavior::UB;
    const bool panelShown = panel && panel->panelUpdate && panel->panelUpdate->ActiveInHierarchy();
    if (tutorial && !tutorial->finished && tutorial->currentStep == Step::LvlUp && !panelShown) {
        tutorial->LaunchStep();
    }
}

void Lvl::LvlUp() {
    currentLvl += 1;
    const int level = currentLvl;
    // Reaching the last level keeps the experience and the bar as they are.
    if (level < maxLvl) {
        ShowLevelText();
        currentExp = 0;
        barExp->SetFillAmount(0);
        if (level >= 30 && level % 10 == 0 && AdsManager::isVideoCountMeet(1)) {
            AnalyticsManager::onEvent("LEVEL" + std::to_string(level));
        }
        AnalyticsManager::onNewEvent(level);
    } else {
        ShowLevelText();
    }

    panelBonusLvlUp->SetActive(true);
    auto& bonus = *panelBonusLvlUp->GetComponent<UIGetBonusCoins>();
    const double amount = bonusCoins.at(static_cast<std::size_t>(level - 2));
    bonus.freeCoins = amount;
    bonus.adsCoins = amount * 2;
    bonus.freeButton->text = NumberSystem::Output(bonus.freeCoins);
    bonus.adsButton->text = NumberSystem::Output(bonus.adsCoins);

    lvlUp->SetInteractable(false);
    if (auto* pulse = lvlUp->Object().GetComponent<Animator>()) {
        pulse->SetEnabled(false);
    }
    // Puts back the picture kept at creation, so nothing the pulse showed stays on the button.
    if (lvlUp->targetGraphic) {
        lvlUp->targetGraphic->sprite = lvlUpSprite;
    }
    UpdateFloorLocks();
    SoundManager::Instance->PlaySound(Sounds::OnLevelUp);
    if (Tutorial::T && !Tutorial::T->finished) {
        Tutorial::T->CheckFinishStep();
    }
    if (level >= Economy::Current().ads.levelUpFromLevel && AdsManager::In) {
        AdsManager::In->ShowInterstitialAds();
    }
}

void Lvl::UpdateFloorLocks() {
    const auto& covers = SaveManager::SM->emptyFloors;
    const int floors = GameManager::GM->currentAmountFloors;
    for (int i = 0; i < floors && i < static_cast<int>(covers.size()); ++i) {
        // The needed level rises with the floor, so the first closed one ends the loop: with a
        // gate every 5 levels, level 12 opens floors 0 to 2 and stops at 3, which needs 15.
        if (currentLvl < i * UpdateData::UD->openFloorEachAmountLvl) {
            break;
        }
        covers[static_cast<std::size_t>(i)]->Child(3)->SetActive(false);
    }
}

void Lvl::LoadDataLvl(int level, double exp) {
    currentLvl = level;
    ShowLevelText();
    currentExp = exp;
    if (level >= maxLvl) {
        barExp->SetFillAmount(1);
        return;
    }
    const double fill = exp / expUpLvl.at(static_cast<std::size_t>(level - 1));
    barExp->SetFillAmount(static_cast<float>(std::clamp(fill, 0.0, 1.0)));
    barFullSound()->SetVolume(fill >= 1 ? 0.0f : 1.0f);
    // A bar saved full must light the button again; the volume is set first because this call
    // plays the sound.
    CheckBarFull();
    UpdateFloorLocks();
}
