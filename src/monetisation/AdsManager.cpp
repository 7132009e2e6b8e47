#include "monetisation/AdsManager.h"

#include "platform/Log.h"

void AdsManager::ShowRewardedVideo(VideoType purpose) {
    currentVideoType = purpose;
    Log::Info("TamarindAds rewardvideo not ready");
}
