/*
 * Takes a reward from offer to payout: OpenRewardPanel shows it, CallAnimationClose starts the
 * flight and the fade, PayReward runs when the flight ends, and ResetRewardPanel when the counter
 * has finished. The collecting flag spans that chain, and rewards arriving meanwhile are queued,
 * because rewardCoins must keep its value until it is paid.
 */
#include "ui/MoveToCoinsTopPanel.h"

#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/PointerBlocker.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/TweenPlayer.h"
#include "format/NumberSystem.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "ui/GameAnims.h"

namespace {

constexpr Color kBackdropColor{0, 0, 0, 0.713f};

// Fades an element of the panel: its image if it has one, else its text.
void FadeElement(SceneObject& element, float alpha, double duration) {
    if (auto* image = element.GetComponent<Image>()) {
        TweenPlayer::Of(element).Play(Tween::Fade(*image, alpha, duration));
    } else if (auto* text = element.GetComponent<Text>()) {
        TweenPlayer::Of(element).Play(Tween::Fade(*text, alpha, duration));
    }
}

std::vector<SceneObject*> ElementsBelow(const SceneObject& object) {
    std::vector<SceneObject*> elements;
    object.CollectDescendants(elements);
    return elements;
}

}  // namespace

void MoveToCoinsTopPanel::OpenRewardPanel(double amount) {
    if (collecting) {
        waitingRewards.push_back(amount);
        return;
    }
    rewardCoins = amount;
    bottomText->text = NumberSystem::Output(amount);
    panelReward->Object().Parent()->SetActive(true);
}

bool MoveToCoinsTopPanel::Offering() const {
    return !collecting && panelReward->Object().Parent()->ActiveSelf();
}

void MoveToCoinsTopPanel::CallAnimationClose() {
    collecting = true;
    buttonClosePanelReward->SetInteractable(false);
    if (cover) {
        cover->SetEnabled(false);
    }
    // The whole flight lasts 0.1 + 1 + 0.1 + 0.25 = 1.45 s, so the 1 s fade below is over before
    // PayReward runs.
    GameAnims::moveLabelAnimation(coinTemplate, *parentForFly, *imageCoinIncrease, startFlyPoint->localPosition,
                                  pointFly->localPosition, 1, [this] { PayReward(); });
    SceneObject& backdrop = panelReward->Object();
    FadeElement(backdrop, 0, 1);
    for (SceneObject* element : ElementsBelow(backdrop)) {
        FadeElement(*element, 0, 1);
    }
}

void MoveToCoinsTopPanel::PayReward() {
    // Read before ChangeCoins so that the count starts at the old balance: 500 with a reward of
    // 200 counts from 500 to 700.
    const double balance = GameManager::GM->coins;
    GameAnims::lerpTextLabel(*Income::I->textCoins, balance, balance + rewardCoins, 1, [this] { ResetRewardPanel(); });
    Income::I->ChangeCoins(rewardCoins);
}

void MoveToCoinsTopPanel::ResetRewardPanel() {
    SceneObject& backdrop = panelReward->Object();
    backdrop.Parent()->SetActive(false);
    // The backdrop rests at alpha 0.713, not at the 1 its elements return to, so it is restored
    // separately.
    panelReward->color = kBackdropColor;
    for (SceneObject* element : ElementsBelow(backdrop)) {
        FadeElement(*element, 1, 0);
    }
    buttonClosePanelReward->SetInteractable(true);
    if (cover) {
        cover->SetEnabled(true);
    }
    // Cleared before the next reward opens, or OpenRewardPanel would put that reward back in the
    // queue.
    collecting = false;
    if (!waitingRewards.empty()) {
        const double next = waitingRewards.front();
        waitingRewards.pop_front();
        OpenRewardPanel(next);
    }
}
