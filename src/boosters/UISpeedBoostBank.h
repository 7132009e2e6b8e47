#pragma once

#include "engine/Component.h"

class Image;
class SceneObject;
class Text;
class UITimeBehaviorBoost;

namespace Boosters {
class Timer;
}

// The banked truck boost as the booster bar offers it: a chip that opens a small panel, whose button
// asks for a rewarded video that banks 4 hours. The bank writes the trucks' speed every frame while it
// is shown; this shows it while it holds time and hides it in the frame it runs dry, after it wrote
// 1 there, putting back the truck booster's 2 if that booster runs: an empty bank never cancels the
// truck booster. It runs right after the bank, so that nothing reads the speed between the two.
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
    // The video's reward: four more hours, and the bank back at work.
    void OnVideoWatched();

protected:
    void OnCreate() override { In = this; }
    void OnFrame() override;
};
