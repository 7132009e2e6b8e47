#pragma once

#include <vector>

#include "engine/Component.h"

class Image;

namespace Boosters {

class Timer;

// The booster bar's control that reloads every booster: lit and pressable only while at least one
// booster reloads; its action ends every reload and starts every running effect's full length again.
// A bar without the control (no picture) keeps the list and its checks all the same.
class ReloadBoosters : public Component {
public:
    Image* buttonImage = nullptr;  // the button component sits on the same object
    std::vector<Timer*> boostersTimers;

    void AddTimer(Timer* timer);
    // Re-decides the control's look; every timer calls it when a reload completes and when an effect ends.
    void OnBoostTimerEnded();
    void OnVideoWatched();

private:
    void ShowControl(bool lit);
};

}  // namespace Boosters
