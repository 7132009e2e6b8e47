/*
 * Drives the upgrade panel: OpenUpdate picks the upgrade by name, UIChangeMultiplier works out how
 * many levels are on offer and their price, and RefreshPanel shows the result. ChangeUpdate buys
 * exactly that offer and then calculates the next one. Opening, buying and closing also move the
 * tutorial on, and closing may show an ad. The members share selectedUpdate, amountLevels and
 * costUpdate, so an offer must have been calculated before anything is bought.
 */
#include "ui/UIUpdateBehavior.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "format/NumberSystem.h"
#include "game/Economy.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "monetisation/AdsManager.h"
#include "monetisation/AnalyticsManager.h"
#include "platform/PreferenceStore.h"
#include "ui/AnimationHud.h"
#include "ui/GameAnims.h"
#include "ui/Tutorial.h"

namespace {
constexpr std::string_view floorPrefix = "FLOOR";
constexpr Color selectedTint{0, 1, 0, 1};

bool IsFloorKey(const std::string& key) { return key.rfind(floorPrefix, 0) == 0; }

// The index in a floor's key ("FLOOR3" is 3); -1 for a key that is not one.
int FloorIndexOf(const std::string& key) {
    // The min keeps substr from throwing on a key shorter than the prefix. The prefix itself is
    // not compared here, so callers ask IsFloorKey first. "FLOOR" and "FLOOR3x" both give -1, as
    // the digits must be present and reach the end.
    const std::string_view digits = std::string_view(key).substr(std::min(key.size(), floorPrefix.size()));
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    return error == std::errc() && end == digits.data() + digits.size() ? index : -1;
}

Tutorial* ActiveTutorial() { return Tutorial::T && !Tutorial::T->finished ? Tutorial::T : nullptr; }
}  // namespace

void UIUpdateBehavior::OnCreate() {
    // Invoke finds these calls by name, so the strings must match those used in UICancelUpdate.
    RegisterCall("Destroy", [this] { Destroy(); });
    RegisterCall("DelayStartLvlStepTutorial", [this] { DelayStartLvlStepTutorial(); });
}

// An unknown name returns false before anything on the panel changes. currentUIImageMuliplier must
// already be set, because the offer is calculated from that button.
bool UIUpdateBehavior::OpenUpdate() {
    UpdateData::Update* named = UpdateData::updates.Find(nameUpdate);
    if (!named) {
        Log::Warning("No upgrade is named \"" + nameUpdate + "\": its panel stays closed");
        return false;
    }
    selectedUpdate = named;
    _name->text = IsFloorKey(nameUpdate) ? "FLOOR" + std::to_string(FloorIndexOf(nameUpdate) + 1) : nameUpdate;
    UIChangeMultiplier(currentUIImageMuliplier);
    if (Tutorial* tutorial = ActiveTutorial(); tutorial && tutorial->currentStep == Step::AvailableUpgradeFloor) {
        tutorial->CheckFinishStep();
    }
    // The tutorial is looked up again because the check above may have moved it to another step or
    // finished it.
    if (Tutorial* tutorial = ActiveTutorial(); tutorial && tutorial->currentStep == Step::ButtonUpgradeFloor) {
        tutorial->LaunchStep();
    }
    return true;
}

void UIUpdateBehavior::UIChangeMultiplier(Image* image) {
    // The old button turns white before the new one is tinted, so pressing the same button twice
    // leaves it tinted.
    if (currentUIImageMuliplier) {
        currentUIImageMuliplier->color = Colors::White;
    }
    image->color = selectedTint;
    currentUIImageMuliplier = image;

    const int current = selectedUpdate->currentUpdate;
    const int last = selectedUpdate->maxUpdate;
    const auto& prices = selectedUpdate->allCostUpdates;
    // The price table needs an entry at currentUpdate even when that equals maxUpdate, as this
    // also runs after the last level is bought.
    costSum = prices.at(static_cast<std::size_t>(current));
    const std::string& name = image->Object().Name();
    int multiplier = 0;
    // A name that does not start with a digit leaves 0, which selects the MAX branch below.
    std::from_chars(name.data(), name.data() + name.size(), multiplier);
    amountLevels = multiplier;

    if (multiplier != 0) {
        // At level 45 of 50 with a multiplier of 10, lastBought is 49 and amountLevels is cut to
        // 5, so prices 45 to 49 are summed. The first of them is already in costSum, hence the
        // loop starts at current + 1.
        const int lastBought = std::clamp(current + multiplier - 1, 0, last - 1);
        if (current + multiplier > last) {
            amountLevels = last - current;
        }
        for (int level = current + 1; level <= lastBought; ++level) {
            costSum += prices[static_cast<std::size_t>(level)];
        }
        // Compared after the cut at the last level, so 100 cut down to 60 sends neither event.
        if (amountLevels == 100) {
            AnalyticsManager::SendEvent(AnalyticsEvent::X100Choosed);
        } else if (amountLevels == 10) {
            AnalyticsManager::SendEvent(AnalyticsEvent::X10Choosed);
        }
    } else {
        // MAX: as many levels as the balance pays for, at least one shown. Stepping back restores the
        // sum as it was rather than subtracting, so that a balance equal to the sum still buys it.
        const double balance = GameManager::GM->coins;
        // With next prices of 100, 150 and 200 and a balance of 250, the first pass raises the sum
        // to 250 and the second stops at 450, giving 2 levels for 250. At the last level the loop
        // does not run and amountLevels stays 0.
        for (int i = 1; current + i - 1 < last; ++i) {
            amountLevels = i;
            const double withNext = costSum + prices[static_cast<std::size_t>(current + i)];
            if (current + i == last || withNext > balance) {
                break;
            }
            costSum = withNext;
        }
    }
    RefreshPanel();
}

// Turns a duration into a speed that grows as the time shrinks, at twice the relative saving: with
// a base of 10 seconds, 10 gives 100 and 9 gives 120. The base must not be zero.
double UIUpdateBehavior::SpeedPercent(double seconds) const {
    const double base = selectedUpdate->data[0]->at(0);
    return (base + 2 * (base - seconds)) * 100 / base;
}

void UIUpdateBehavior::RefreshPanel() {
    // The numbers run from their old values only after a purchase, when ChangeUpdate has set
    // animateData and filled previousData.
    const float duration = animateData ? 1.0f : 0.0f;
    costUpdate = costSum;
    // "MAX" is written when the count ends, so that the running numbers do not replace it.
    const auto onCountEnd = [this] { ShowMaxOnNextData(); };
    for (std::size_t row = 0; row < selectedUpdate->data.size() && row < currentData.size(); ++row) {
        description[row]->text = selectedUpdate->updateDescription[row];
        const int r = static_cast<int>(row);
        const double now = selectedUpdate->GetData(r, 0);
        const double next = selectedUpdate->GetData(r, amountLevels);
        if (row == 0) {
            GameAnims::lerpTextLabel(*currentData[row], SpeedPercent(previousData[row]), SpeedPercent(now), duration,
                                     onCountEnd);
            GameAnims::lerpTextLabel(*nextData[row], SpeedPercent(now), SpeedPercent(next), duration, onCountEnd);
        } else {
            GameAnims::lerpTextLabel(*currentData[row], previousData[row], now, duration, onCountEnd);
            GameAnims::lerpTextLabel(*nextData[row], now, next, duration, onCountEnd);
        }
    }
    animateData = false;
    if (selectedUpdate->currentUpdate == selectedUpdate->maxUpdate) {
        cost->text = "MAX";
        // This label is also the flag that CheckEnoughMoney and ChangeUpdate read, so it has to be
        // set before the check below.
        currentLvl->text = "MAX";
    } else {
        cost->text = NumberSystem::Output(costUpdate);
        currentLvl->text = std::to_string(selectedUpdate->currentUpdate + 1);
    }
    CheckEnoughMoney();
}

void UIUpdateBehavior::ShowMaxOnNextData() {
    // Asks again when the count ends, as another upgrade may have been selected meanwhile.
    if (selectedUpdate && selectedUpdate->currentUpdate == selectedUpdate->maxUpdate) {
        for (Text* label : nextData) {
            label->text = "MAX";
        }
    }
}

void UIUpdateBehavior::CheckEnoughMoney() {
    if (!updateButton || !currentLvl) {
        return;
    }
    const GameManager& gm = *GameManager::GM;
    const bool possible = gm.coins >= costUpdate && currentLvl->text != "MAX";
    updateButton->SetInteractable(possible);
    updateButton->pressedSprite = possible ? gm.basicPressedSpriteHudUpgrade : gm.pressedNotCoinsSpriteHudUpgrade;
}

void UIUpdateBehavior::ChangeUpdate() {
    // The purchase checks the balance and the level itself and does not rely on the button's
    // state.
    if (GameManager::GM->coins < costUpdate || currentLvl->text == "MAX") {
        return;
    }
    if (auto* click = updateButton->Object().GetComponent<AudioSource>()) {
        click->Play();
    }
    animateData = true;
    if (auto* flight = Object().GetComponent<AnimationHud>()) {
        flight->MoveUpgrade();
    }
    // Copied before currentUpdate is raised, because offset 0 refers to the present level and
    // would otherwise give the new values.
    for (std::size_t row = 0; row < selectedUpdate->data.size() && row < previousData.size(); ++row) {
        previousData[row] = selectedUpdate->GetData(static_cast<int>(row), 0);
    }
    selectedUpdate->currentUpdate += amountLevels;
    if (selectedUpdate->glow) {
        selectedUpdate->glow->Object().Child(1)->GetComponent<Text>()->text =
            "LEVEL " + std::to_string(selectedUpdate->currentUpdate + 1);
    }
    if (IsFloorKey(nameUpdate)) {
        AnalyticsManager::SendEvent(AnalyticsEvent::FloorUpgraded, FloorIndexOf(nameUpdate) + 1);
    }
    // Paid before the next offer is calculated: MAX depends on the balance, and RefreshPanel
    // overwrites costUpdate.
    Income::I->ChangeCoins(-costUpdate);
    UpdateData::UD->UpdateUIDataGame(*objectUpdate);
    UIChangeMultiplier(currentUIImageMuliplier);
    if (Tutorial* tutorial = ActiveTutorial(); tutorial && tutorial->currentStep == Step::ButtonUpgradeFloor) {
        tutorial->CheckFinishStep();
    }
}

void UIUpdateBehavior::UICancelUpdate() {
    if (Tutorial* tutorial = ActiveTutorial()) {
        if (tutorial->currentStep == Step::ButtonUpgradeFloor) {
            tutorial->CheckFinishStep();
        }
        // The check above may have just brought the tutorial to this step, so one closing can both
        // finish the upgrade step and schedule the next.
        if (tutorial->currentStep == Step::LvlUp && Lvl::LV->lvlUp->Interactable()) {
            Invoke("DelayStartLvlStepTutorial", 5);
        }
    }
    if (Image* pressed = GameManager::GM->pressedUpgradeButton; pressed && pressed->Object().ChildCount() > 0) {
        SceneObject& glow = *pressed->Object().Child(0);
        auto* glowImage = glow.GetComponent<Image>();
        auto* pulse = glow.GetComponent<Animator>();
        // The pulse restarts only on a glow that is still visible.
        if (glowImage && glowImage->Enabled() && pulse) {
            pulse->SetEnabled(true);
        }
    }
    Invoke("Destroy", 0.1);
}

// Hides the panel and leaves the object alive, so it can be opened again.
void UIUpdateBehavior::Destroy() {
    if (Tutorial* tutorial = ActiveTutorial(); tutorial && tutorial->currentStep == Step::AvailableUpgradeFloor &&
                                               UpdateData::updates.At("FLOOR0").allCostUpdates[0] <= GameManager::GM->coins) {
        tutorial->LaunchStep();
    }
    panelUpdate->SetActive(false);
    const Economy::Ads& ads = Economy::Current().ads;
    if (selectedUpdate && selectedUpdate->currentUpdate >= ads.panelCloseFromUpgradeLevel &&
        GameManager::GM->openFloors >= ads.panelCloseFromFloors &&
        GetScene().Rng().Range(0, 100) >= 100 - ads.panelCloseChancePercent && AdsManager::In) {
        AdsManager::In->ShowInterstitialAds();
    }
}

void UIUpdateBehavior::DelayStartLvlStepTutorial() {
    Tutorial* tutorial = Tutorial::T;
    if (!tutorial) {
        return;
    }
    // Checked again because the state may have changed during the delay. If the level-up step can
    // no longer be played, the tutorial is ended and that is stored.
    if (tutorial->currentStep != Step::LvlUp || !Lvl::LV->lvlUp->Interactable()) {
        tutorial->currentStep = Step::FinishTutorial;
        tutorial->finished = true;
        GetScene().Preferences().SetInt("TutorialStep", 5);
        return;
    }
    UIUpdateBehavior* inUse = UB;
    // The step is not launched while an upgrade panel is open.
    if (!inUse || !inUse->panelUpdate || !inUse->panelUpdate->ActiveInHierarchy()) {
        tutorial->LaunchStep();
    }
}
