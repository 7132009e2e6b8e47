#pragma once

#include "platform/Component.h"

// The advertising manager. Until ads come, no ad is ever ready: nothing is shown and no
// player qualifies for the ad-count milestones.
class AdsManager : public Component {
public:
    static inline AdsManager* In = nullptr;

    // True once enough ads were shown and enough time passed since install.
    static bool isVideoCountMeet(int) { return false; }
    // Shows one interstitial if a source is ready.
    void ShowInterstitialAds() {}

protected:
    void OnCreate() override { In = this; }
};
