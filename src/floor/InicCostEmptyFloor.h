#pragma once

#include "engine/Component.h"
#include "engine/Task.h"

class Button;
class Text;
class WorkerMachineryBehavior;

// The cover of a locked floor: its two prices, and the purchase with coins or after a video,
// which opens the design chooser; the floor starts producing when the chooser closes.
class InicCostEmptyFloor : public Component {
public:
    double costFloor = 0;
    double costFloorAds = 0;
    Text* textCostFloor = nullptr;
    Text* textCostAdsFloor = nullptr;
    WorkerMachineryBehavior* workerMachineryBehavior = nullptr;
    bool bought = false;  // paid; it opens when the chooser closes

    // Pays by the button's means (tag "Simple": coins; "Ads": the reduced price) and opens the chooser.
    // A floor bought already, or a price above the coins held, is refused with an error line.
    void ByFloor(Button& button);
    void OnClick_UnlockForVideo();
    Task Wait();

protected:
    void OnFirstActive() override;
};
