// What AdsManager does with a rewarded video: the request, the reward and what each purpose pays.
#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "boosters/Timer.h"
#include "boosters/UISpeedBoostBank.h"
#include "engine/Log.h"
#include "floor/FloorsManager.h"
#include "game/GameManager.h"
#include "monetisation/AdsManager.h"
#include "monetisation/AnalyticsManager.h"
#include "platform/DirectAds.h"
#include "platform/MediationAds.h"
#include "ui/Effects.h"
#include "ui/MoveToCoinsTopPanel.h"
#include "ui/SoundManager.h"
#include "ui/UIGetBonusCoins.h"
#include "ui/UIToast.h"

namespace {

// Ties the name a button gives as text to the video type it asks for; OnClick_ShowRewardedVideo
// searches these pairs.
struct Purpose {
    std::string_view name;
    VideoType type;
};
// The size must match the number of entries: a larger one would leave an entry with an empty name,
// which an empty purposeName would then match.
constexpr std::array<Purpose, 5> purposes{{{"OfflineEarnings", VideoType::OfflineEarnings},
                                           {"LevelUp", VideoType::LevelUp},
                                           {"UnlockFloor", VideoType::UnlockFloor},
                                           {"ReloadBoosters", VideoType::ReloadBoosters},
                                           {"SpeedBoostBank", VideoType::SpeedBoostBank}}};

// The bonus panels' videos, which double an amount; closed early on the direct network they pay it plain.
bool Doubles(VideoType purpose) {
    // Asked both for the early-close note and by OnRewardedVideoClosed, so the note speaks of the
    // plain amount just for the videos whose early close pays it.
    return purpose == VideoType::OfflineEarnings || purpose == VideoType::LevelUp;
}

// Compares whole texts without regard to case: "levelup" matches "LevelUp", while "Level" does
// not, as std::equal with both ends given also compares lengths. The casts are needed because
// std::tolower is undefined for negative char values.
bool SameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// Tries the direct network first and the mediation only when the direct one has nothing to show.
// When neither is ready it returns false before the shown-ad count, the current type and the
// analytics event are touched, so those change only for a video that was handed to a network.
bool AdsManager::ShowRewardedVideo(VideoType purpose) {
    MediationAds* mediation = Mediation();
    // The request is filled in before the video starts and shared from then on, so the reward is
    // settled by what was on offer at the press, whatever the player selects or opens later.
    auto video = std::make_shared<RewardedRequest>(RequestFor(purpose));
    std::string eventName;
    if (rewardBasedVideo && rewardBasedVideo->CanShowAd()) {
        // Its early-close question tells what closing then pays.
        rewardBasedVideo->earlyCloseNote = Doubles(purpose) ? plainAmountOnCloseText : "";
        // The callback holds its own reference to the request, so a late reward still pays for its
        // own video even if directVideo points to a newer one by then.
        rewardBasedVideo->Show([this, video](const AdReward&) { OnDirectRewardEarned(video); });
        directVideo = video;
        eventName = "VoxbayReward";
    } else if (mediation && mediation->IsRewardedReady(maxRewardID)) {
        mediation->ShowRewarded(maxRewardID);
        mediationVideo = video;
        eventName = "MaxReward";
    } else {
        Log::Info("TamarindAds rewardvideo not ready");
        return false;
    }
    currentVideoType = purpose;
    CountShownAd();
    AnalyticsManager::onWingpostEvent(eventName);
    return true;
}

// Copies what the purpose will need at payout: the selected booster, the pending floor or the
// bonus panel's two amounts. What does not belong to the purpose, or has no panel or FloorsManager
// to come from, keeps the default of RewardedRequest.
AdsManager::RewardedRequest AdsManager::RequestFor(VideoType purpose) const {
    RewardedRequest request;
    request.purpose = purpose;
    if (purpose == VideoType::ReloadBoosters) {
        request.booster = selectedBooster;
    }
    if (purpose == VideoType::UnlockFloor && FloorsManager::In) {
        request.floor = FloorsManager::In->pendingFloor;
    }
    const UIGetBonusCoins* panel = purpose == VideoType::OfflineEarnings ? offlineEarnings
                                   : purpose == VideoType::LevelUp       ? levelUp
                                                                         : nullptr;
    if (panel) {
        request.freeCoins = panel->freeCoins;
        request.adsCoins = panel->adsCoins;
    }
    return request;
}

// Adds the player's feedback to the plain overload: with no video ready, a toast appears near the
// pressed object. The result is false whether or not a toast could be shown.
bool AdsManager::ShowRewardedVideo(VideoType purpose, const SceneObject& pressed) {
    if (ShowRewardedVideo(purpose)) {
        return true;
    }
    if (UIToast::In) {
        UIToast::In->ShowNear(pressed, noVideoText);
    }
    return false;
}

// Entry point for buttons that name their purpose as text. False means either an unknown name,
// which is logged as an error, or that no video was ready.
bool AdsManager::OnClick_ShowRewardedVideo(const std::string& purposeName) {
    const auto purpose = std::find_if(purposes.begin(), purposes.end(),
                                      [&](const Purpose& known) { return SameLetters(known.name, purposeName); });
    if (purpose == purposes.end()) {
        Log::Error("No rewarded video is for \"" + purposeName + "\"");
        return false;
    }
    return ShowRewardedVideo(purpose->type);
}

// The mediation's event does not say which video it rewards, so the request kept by
// ShowRewardedVideo stands in for it; with none kept, nothing is paid.
void AdsManager::OnRewardedAdReceivedRewardEvent() {
    if (mediationVideo) {
        StartTask(StartReward(mediationVideo));
    }
}

void AdsManager::OnDirectRewardEarned(std::shared_ptr<RewardedRequest> video) {
    StartTask(StartReward(std::move(video)));
}

// Both networks' rewards meet here. The request is taken by value because the coroutine goes on
// after its caller has returned, and its own reference keeps the request alive through the
// quarter-second wait. onAdResult runs before the payout.
Task AdsManager::StartReward(std::shared_ptr<RewardedRequest> video) {
    co_await WaitSeconds(0.25);
    if (onAdResult) {
        onAdResult();
    }
    OnRewardedVideoWatched(*video);
}

void AdsManager::OnRewardedVideoWatched(RewardedRequest& video) {
    // A network that reports one reward twice is paid once.
    if (video.lookedVideo) {
        return;
    }
    // The mark sits on the request, not on the manager, so the next video starts unmarked.
    // OnRewardedVideoClosed reads it too: a close that comes after this point pays nothing more.
    video.lookedVideo = true;
    statistics.rewardedWatched += 1;
    SoundManager::Instance->PlaySound(Sounds::OnVideoWatched);
    switch (video.purpose) {
        case VideoType::OfflineEarnings:
        case VideoType::LevelUp:
            PayDoubledAmount(video);
            Effects::In->PlayCoinEffect();
            break;
        case VideoType::UnlockFloor:
            if (video.floor) {
                FloorsManager::In->OnVideoWatched(*video.floor);
            }
            break;
        case VideoType::ReloadBoosters:
            if (video.booster) {
                video.booster->OnClick_Activate();
            }
            break;
        case VideoType::SpeedBoostBank:
            if (UISpeedBoostBank::In) {
                UISpeedBoostBank::In->OnVideoWatched();
            }
            break;
    }
}

// Brings the player to the doubled amount in total, whichever of close and reward came first. With
// 100 plain and 200 doubled coins, an early close has offered 100: if that is still on the panel,
// 200 replaces it; if it was collected, the panel opens with 200 - 100 = 100.
void AdsManager::PayDoubledAmount(RewardedRequest& video) {
    MoveToCoinsTopPanel& rewardPanel = *GameManager::GM->rewardPanel;
    // A reward that comes after the early close brings what the close paid up to the doubled amount: the
    // plain amount still waiting to be collected gives way to it; one collected already, to the rest.
    const double alreadyPaid = rewardPanel.Offering() ? 0 : video.paidOnClose;
    rewardPanel.OpenRewardPanel(video.adsCoins - alreadyPaid);
}

// Pays for a close without a reward. StartReward marks the request only after its wait, so a close
// within that quarter second also pays the plain amount first, and PayDoubledAmount then settles
// the difference.
void AdsManager::OnRewardedVideoClosed(RewardedRequest& video) {
    if (video.lookedVideo) {
        return;
    }
    // A doubling video of the direct network closed without its reward pays the plain amount.
    if (Doubles(video.purpose)) {
        // PayDoubledAmount subtracts this amount if it has been collected by the time a reward
        // arrives.
        video.paidOnClose = video.freeCoins;
        GameManager::GM->rewardPanel->OpenRewardPanel(video.freeCoins);
    }
}
