#pragma once

#include "platform/Component.h"

namespace Boosters {

// A booster button's timer: reloading, ready, active. The booster bar builds on it; so far it only
// knows how to become the booster a rewarded video is asked for.
class Timer : public Component {
public:
    // The activation request, after a booster video was watched to the end.
    void OnClick_Activate();
    // Makes this timer the advertising manager's selected booster.
    void SetSelectedBooster();
};

}  // namespace Boosters
