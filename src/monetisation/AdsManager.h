#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Task.h"
#include "platform/AdError.h"
#include "platform/Clock.h"
#include "platform/ConsentService.h"

class DirectAds;
class DirectBannerView;
class DirectInterstitialAd;
class DirectRewardedAd;
class InicCostEmptyFloor;
class MediationAds;
class SceneObject;
class UIGetBonusCoins;

namespace Boosters {
class Timer;
}

// The purpose of a rewarded video. SpeedBoostBank banks four hours of the trucks' double speed.
enum class VideoType { OfflineEarnings = 0, LevelUp = 1, UnlockFloor = 2, ReloadBoosters = 3, SpeedBoostBank = 4 };

// The one way the game shows advertising. It drives two sources side by side: the mediation SDK
// (interstitial, rewarded, banner, MREC, app-open) and the direct ad network (interstitial, rewarded,
// banner), preferring a ready direct ad and falling back on mediation. It starts the direct network only
// after the consent SDK allows it, keeps every kind loaded with its own retry rule, counts the full-screen
// ads shown (persisted at once), remembers the install time, and pays what a rewarded video was for.
//
// A scene without ad networks runs it too: then nothing is ever ready.
class AdsManager : public Component {
public:
    // A rewarded video as it was asked for, kept with the video from the moment it shows: its reward and
    // its close pay this, whatever the player asked for since.
    struct RewardedRequest {
        VideoType purpose = VideoType::OfflineEarnings;
        Boosters::Timer* booster = nullptr;   // a ReloadBoosters video's
        InicCostEmptyFloor* floor = nullptr;  // an UnlockFloor video's
        double freeCoins = 0;                 // a doubling video's bonus panel amounts, as they stood
        double adsCoins = 0;
        bool lookedVideo = false;  // its reward was paid
        double paidOnClose = 0;    // the plain amount its early close paid
    };

    static inline AdsManager* In = nullptr;

    UIGetBonusCoins* offlineEarnings = nullptr;
    UIGetBonusCoins* levelUp = nullptr;
    // The booster the next ReloadBoosters video is asked for.
    Boosters::Timer* selectedBooster = nullptr;
    // The purpose of the rewarded video shown last.
    VideoType currentVideoType = VideoType::OfflineEarnings;
    // The mediation account's secret key and its ad units: settings, set by the scene.
    std::string maxSdkKey;
    std::string maxRewardID;
    std::string maxInterstitalID;
    std::string maxBannerID;
    std::string maxNativeID;
    std::string maxOpenAppId;
    bool isMaxBannerLoaded = false;
    bool isMRecAdLoaded = false;
    std::int32_t retryMaxRewardAttempt = 0;
    std::int32_t retryMaxInterAttempt = 0;
    float _FullScreenAdCoolTime = 0;
    bool _FullScreenAdPlaying = false;
    // The direct network's ad units: settings, set by the scene.
    std::string rewardVoxBayIdT1;
    std::string interstitalVoxBayIdT1;
    std::string bannerAdUnitId;
    std::shared_ptr<DirectInterstitialAd> interstitial;
    std::shared_ptr<DirectRewardedAd> rewardBasedVideo;
    std::unique_ptr<DirectBannerView> bannerView;
    bool isBannerLoaded = false;
    static inline std::int32_t _totalAdsCount = 0;
    // The first launch on this device, as the local clock showed it.
    CivilDateTime installDateTime;
    std::function<void()> onAdResult;
    std::function<void()> onAdClose;
    static constexpr std::int32_t AD_COUNT_LIMIT = 5;

    // What this run showed, for whoever watches it (the simulator): full-screen ads a source was asked to
    // show, and rewarded videos whose reward was paid out.
    struct Statistics {
        int adsShown = 0;
        int rewardedWatched = 0;
    } statistics;

    AdsManager();
    ~AdsManager() override;

    // Shows one interstitial if a source is ready: the direct one unless its cool-down runs, else mediation.
    void ShowInterstitialAds();
    void ShowBanner();
    void HideBanner();
    void ShowMaxBanner();
    void HideMaxBanner();
    void ShowMRecAds();
    void HideMRecAds();
    bool isMRecAdsLoaded() const { return isMRecAdLoaded; }
    // Shows the app-open ad if one is ready, else asks for one.
    void ShowAdIfReady();
    // At least multiple × AD_COUNT_LIMIT full-screen ads shown, and 20 minutes since install.
    static bool isVideoCountMeet(int multiple);
    double GetInstallTimeSeconds() const;

    // Asks for a rewarded video for a purpose. True when a source was asked to show one; false when none
    // was ready (then nothing follows, and the purpose is stored all the same).
    bool ShowRewardedVideo(VideoType purpose);
    // The same, asked by a button the player pressed: when no video is ready, a toast beside the button
    // says so, and whatever the button sits on stays as it is.
    bool ShowRewardedVideo(VideoType purpose, const SceneObject& pressed);
    static constexpr const char* noVideoText = "No video right now. Try again in a moment.";
    // What the direct network's early-close question says of a doubling video, which then pays the plain amount.
    static constexpr const char* plainAmountOnCloseText = "Closed now, you get the plain amount.";
    // The same for buttons of the scene, by the purpose's name in any letter case; a name that is no
    // purpose is refused and shows nothing.
    bool OnClick_ShowRewardedVideo(const std::string& purposeName);

protected:
    void OnCreate() override;
    void OnFixedStep() override;
    void OnResume() override;

private:
    MediationAds* Mediation() const;
    DirectAds* Direct() const;

    void ReadInstallTime();
    void InitMediationSdk();
    void OnMediationSdkInitialized();
    void OnConsentInfoUpdated(const std::optional<FormError>& error);
    void OnConsentFormDismissed(const std::optional<FormError>& error);
    void StartDirectAds();
    void CountShownAd();

    // Loading and retrying.
    Task LoadMediationInterstitialAfter(double delay);
    Task LoadMediationRewardedAfter(double delay);
    Task LoadDirectInterstitialAfter(double seconds);
    Task LoadDirectRewardedAfter(double delay);
    void LoadDirectRewarded();
    void OnDirectInterstitialLoaded(std::shared_ptr<DirectInterstitialAd> ad, const std::optional<AdError>& error);
    void OnDirectRewardedLoaded(std::shared_ptr<DirectRewardedAd> ad, const std::optional<AdError>& error);
    void RegisterDirectInterstitialEvents(DirectInterstitialAd& ad);
    void RegisterDirectRewardedEvents(DirectRewardedAd& ad);
    void RequestDirectBanner();

    // Mediation events.
    void OnInterstitialLoadedEvent();
    void OnInterstitialLoadFailedEvent(const AdError& error);
    void OnInterstitialDisplayFailedEvent();
    void OnInterstitialHiddenEvent();
    void OnRewardedAdLoadedEvent();
    void OnRewardedAdLoadFailedEvent();
    void OnRewardedAdFailedToDisplayEvent();
    void OnRewardedAdHiddenEvent();
    void OnRewardedAdReceivedRewardEvent();
    void OnBannerAdLoadedEvent();
    void OnMRecAdLoadedEvent();
    void OnMRecAdLoadFailedEvent(const std::string& unit);
    void OnAppOpenDismissedEvent();

    // Direct events.
    void OnDirectInterstitialClosed();
    void OnDirectInterstitialFailedToOpen(const AdError& error);
    void OnDirectRewardedClosed();
    void OnDirectRewardedFailedToOpen(const AdError& error);
    void OnDirectBannerLoaded();
    void OnDirectBannerLoadFailed();

    // What a rewarded video pays.
    RewardedRequest RequestFor(VideoType purpose) const;
    void OnDirectRewardEarned(std::shared_ptr<RewardedRequest> video);
    Task StartReward(std::shared_ptr<RewardedRequest> video);
    void OnRewardedVideoWatched(RewardedRequest& video);
    void PayDoubledAmount(RewardedRequest& video);
    void OnRewardedVideoClosed(RewardedRequest& video);

    bool mediationInitialized = false;
    // The request of each network's video shown last: one video shows at a time, and a network shows
    // its next one only after the last one closed.
    std::shared_ptr<RewardedRequest> directVideo;
    std::shared_ptr<RewardedRequest> mediationVideo;
};
