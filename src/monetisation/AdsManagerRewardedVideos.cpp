// What AdsManager does with a rewarded video: the request, the reward and what each purpose pays.
#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "boosters/Timer.h"
#include "boosters/UISpeedBoostBank.h"
#include "floor/FloorsManager.h"
#include "game/GameManager.h"
#include "monetisation/AdsManager.h"
#include "monetisation/AnalyticsManager.h"
#include "platform/DirectAds.h"
#include "platform/Log.h"
#include "platform/MediationAds.h"
#include "ui/Effects.h"
#include "ui/MoveToCoinsTopPanel.h"
#include "ui/SoundManager.h"
#include "ui/UIGetBonusCoins.h"
#include "ui/UIToast.h"

namespace {

struct Purpose {
    std::string_view name;
    VideoType type;
};
constexpr std::array<Purpose, 5> purposes{{{"OfflineEarnings", VideoType::OfflineEarnings},
                                           {"LevelUp", VideoType::LevelUp},
                                           {"UnlockFloor", VideoType::UnlockFloor},
                                           {"ReloadBoosters", VideoType::ReloadBoosters},
                                           {"SpeedBoostBank", VideoType::SpeedBoostBank}}};

bool SameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

bool AdsManager::ShowRewardedVideo(VideoType purpose) {
    currentVideoType = purpose;
    // A reward belongs to the video it was granted for: one left over from an earlier video must not
    // swallow what this one's close pays.
    lookedVideo = false;
    MediationAds* mediation = Mediation();
    std::string eventName;
    if (rewardBasedVideo && rewardBasedVideo->CanShowAd()) {
        rewardBasedVideo->Show([this](const AdReward&) { OnDirectRewardEarned(); });
        eventName = "VoxbayReward";
    } else if (mediation && mediation->IsRewardedReady(maxRewardID)) {
        mediation->ShowRewarded(maxRewardID);
        eventName = "MaxReward";
    } else {
        Log::Info("TamarindAds rewardvideo not ready");
        return false;
    }
    CountShownAd();
    AnalyticsManager::onWingpostEvent(eventName);
    return true;
}

bool AdsManager::ShowRewardedVideo(VideoType purpose, const SceneObject& pressed) {
    if (ShowRewardedVideo(purpose)) {
        return true;
    }
    if (UIToast::In) {
        UIToast::In->ShowNear(pressed, noVideoText);
    }
    return false;
}

bool AdsManager::OnClick_ShowRewardedVideo(const std::string& purposeName) {
    const auto purpose = std::find_if(purposes.begin(), purposes.end(),
                                      [&](const Purpose& known) { return SameLetters(known.name, purposeName); });
    if (purpose == purposes.end()) {
        Log::Error("No rewarded video is for \"" + purposeName + "\"");
        return false;
    }
    return ShowRewardedVideo(purpose->type);
}

void AdsManager::OnRewardedAdReceivedRewardEvent() {
    StartTask(StartReward());
}

void AdsManager::OnDirectRewardEarned() {
    StartTask(StartReward());
}

Task AdsManager::StartReward() {
    co_await WaitSeconds(0.25);
    if (onAdResult) {
        onAdResult();
    }
    OnRewardedVideoWatched();
}

void AdsManager::OnRewardedVideoWatched() {
    lookedVideo = true;
    statistics.rewardedWatched += 1;
    SoundManager::Instance->PlaySound(Sounds::OnVideoWatched);
    switch (currentVideoType) {
        case VideoType::OfflineEarnings:
            GameManager::GM->rewardPanel->OpenRewardPanel(offlineEarnings->adsCoins);
            Effects::In->PlayCoinEffect();
            break;
        case VideoType::LevelUp:
            GameManager::GM->rewardPanel->OpenRewardPanel(levelUp->adsCoins);
            Effects::In->PlayCoinEffect();
            break;
        case VideoType::UnlockFloor:
            FloorsManager::In->OnVideoWatched();
            break;
        case VideoType::ReloadBoosters:
            if (selectedBooster) {
                selectedBooster->OnClick_Activate();
            }
            break;
        case VideoType::SpeedBoostBank:
            if (UISpeedBoostBank::In) {
                UISpeedBoostBank::In->OnVideoWatched();
            }
            break;
    }
}

void AdsManager::OnRewardedVideoClosed() {
    if (lookedVideo) {
        lookedVideo = false;
        return;
    }
    // A doubling video of the direct network closed without its reward pays the plain amount.
    if (currentVideoType == VideoType::OfflineEarnings) {
        GameManager::GM->rewardPanel->OpenRewardPanel(offlineEarnings->freeCoins);
    } else if (currentVideoType == VideoType::LevelUp) {
        GameManager::GM->rewardPanel->OpenRewardPanel(levelUp->freeCoins);
    }
}
