#pragma once

#include <string>

#include "platform/AdError.h"
#include "platform/SdkEvent.h"
#include "platform/Vector.h"

// Where an ad view sits on the screen.
enum class AdViewPosition { BottomCentre };

// The ad mediation SDK: interstitial, rewarded, banner, medium-rectangle (MREC) and app-open ads, each by
// ad unit identifier. Every event reaches its subscribers at the next frame, never inside the call that
// caused it. Each load of an interstitial or a rewarded ad is answered by exactly one loaded or load-failed
// event, and a readiness query is true only for an ad that can be shown now.
class MediationAds {
public:
    explicit MediationAds(CallbackQueue& queue)
        : onInitialized(queue),
          onInterstitialLoaded(queue),
          onInterstitialLoadFailed(queue),
          onInterstitialDisplayFailed(queue),
          onInterstitialHidden(queue),
          onRewardedLoaded(queue),
          onRewardedLoadFailed(queue),
          onRewardedDisplayFailed(queue),
          onRewardedHidden(queue),
          onRewardedReceivedReward(queue),
          onBannerLoaded(queue),
          onMRecLoaded(queue),
          onMRecLoadFailed(queue),
          onAppOpenHidden(queue) {}
    virtual ~MediationAds() = default;
    MediationAds(const MediationAds&) = delete;
    MediationAds& operator=(const MediationAds&) = delete;

    SdkEvent<> onInitialized;
    // The key is the account's secret: implementations keep it to themselves and never log it.
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;

    SdkEvent<std::string> onInterstitialLoaded;
    SdkEvent<std::string, AdError> onInterstitialLoadFailed;
    SdkEvent<std::string, AdError> onInterstitialDisplayFailed;
    SdkEvent<std::string> onInterstitialHidden;
    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;

    SdkEvent<std::string> onRewardedLoaded;
    SdkEvent<std::string, AdError> onRewardedLoadFailed;
    SdkEvent<std::string, AdError> onRewardedDisplayFailed;
    SdkEvent<std::string> onRewardedHidden;
    SdkEvent<std::string, AdReward> onRewardedReceivedReward;
    virtual void LoadRewarded(const std::string& unit) = 0;
    virtual bool IsRewardedReady(const std::string& unit) const = 0;
    virtual void ShowRewarded(const std::string& unit) = 0;

    // A banner starts loading when it is created and shows only while shown and loaded.
    SdkEvent<std::string> onBannerLoaded;
    virtual void CreateBanner(const std::string& unit, AdViewPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, Color color) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    // The MREC, likewise.
    SdkEvent<std::string> onMRecLoaded;
    SdkEvent<std::string, AdError> onMRecLoadFailed;
    virtual void CreateMRec(const std::string& unit, AdViewPosition position) = 0;
    virtual void ShowMRec(const std::string& unit) = 0;
    virtual void HideMRec(const std::string& unit) = 0;

    SdkEvent<std::string> onAppOpenHidden;
    virtual bool IsAppOpenReady(const std::string& unit) const = 0;
    virtual void ShowAppOpen(const std::string& unit) = 0;
    virtual void LoadAppOpen(const std::string& unit) = 0;
};
