#pragma once

#include <deque>

#include "engine/Component.h"
#include "engine/ObjectTemplate.h"

class Button;
class Image;
class PointerBlocker;
class SceneObject;
class Text;

// The reward panel: shows an amount; collecting it flies a coin to the coin counter, fades the
// panel, then pays the amount and counts the counter up, and closes. Once collect is pressed the
// panel takes no more taps: the player plays on while the coin flies. A reward that comes meanwhile
// is shown once the one collected is paid.
class MoveToCoinsTopPanel : public Component {
public:
    SceneObject* pointFly = nullptr;           // where the coin flies to (its local position)
    SceneObject* startFlyPoint = nullptr;      // where it starts (its local position)
    SceneObject* imageCoinIncrease = nullptr;  // the top bar's coin icon, which bounces
    Image* panelReward = nullptr;              // the dimmed backdrop; its parent is the whole panel
    Button* buttonClosePanelReward = nullptr;  // collect
    Text* bottomText = nullptr;                // the amount
    SceneObject* parentForFly = nullptr;       // where the flying coin is placed
    PointerBlocker* cover = nullptr;           // keeps taps off the building until collect is pressed
    double rewardCoins = 0;                    // the amount to pay
    // The recipe of this component's object, a coin: the copy that flies is made from it.
    ObjectTemplate coinTemplate;

    void OpenRewardPanel(double amount);
    // True while an amount is shown and not collected yet: opening the panel again replaces it.
    bool Offering() const;
    // The collect button's handler.
    void CallAnimationClose();
    // When the coin lands: the wallet is paid at once while its counter counts up to the new balance.
    void PayReward();
    void ResetRewardPanel();

private:
    bool collecting = false;  // from the press of collect until the panel closes
    std::deque<double> waitingRewards;
};
