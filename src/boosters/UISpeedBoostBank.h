#pragma once

#include "platform/Component.h"

class Image;
class SceneObject;
class Text;
class UITimeBehaviorBoost;

namespace Boosters {
class Timer;
}

// The banked truck boost as the booster bar offers it: a chip that opens a small panel, whose button
// asks for a rewarded video that banks 4 hours. The bank writes the trucks' speed every frame, 1 when
// it is empty; right after it, this keeps the truck booster's 2 while that booster runs, so an empty
// bank never cancels it. It sits next to the bank, so that nothing runs between the two.
class UISpeedBoostBank : public Component {
public:
    static inline UISpeedBoostBank* In = nullptr;

    UITimeBehaviorBoost* bank = nullptr;
    Boosters::Timer* truckBooster = nullptr;
    SceneObject* panel = nullptr;
    Text* panelTime = nullptr;  // the bank's time and bar, as the panel shows them
    Image* panelFill = nullptr;

    void OnClick_Open();
    void OnClick_Close();
    // Asks for the video that banks the time.
    void OnClick_AddTime();
    // The video's reward.
    void OnVideoWatched();

protected:
    void OnCreate() override { In = this; }
    void OnFrame() override;
};
