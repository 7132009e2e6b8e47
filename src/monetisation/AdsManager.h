#pragma once

#include "platform/Component.h"

namespace Boosters {
class Timer;
}

// The purpose of a rewarded video. SpeedBoostBank banks four hours of the trucks' double speed.
enum class VideoType { OfflineEarnings = 0, LevelUp = 1, UnlockFloor = 2, ReloadBoosters = 3, SpeedBoostBank = 4 };

// The advertising manager. Until ads come, no ad is ever ready: nothing is shown, no video
// pays, and no player qualifies for the ad-count milestones.
class AdsManager : public Component {
public:
    static inline AdsManager* In = nullptr;

    VideoType currentVideoType = VideoType::OfflineEarnings;
    // The booster a ReloadBoosters video is for.
    Boosters::Timer* selectedBooster = nullptr;

    // True once enough ads were shown and enough time passed since install.
    static bool isVideoCountMeet(int) { return false; }
    // Shows one interstitial if a source is ready.
    void ShowInterstitialAds() {}
    // Asks for a rewarded video for a purpose; with none ready nothing follows.
    void ShowRewardedVideo(VideoType purpose);

protected:
    void OnCreate() override { In = this; }
};
