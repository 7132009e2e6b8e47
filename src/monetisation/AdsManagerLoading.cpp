// How AdsManager keeps every kind of ad loaded: the timed loaders and what each source's load, display
// and close events start again.
#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "monetisation/AdsManager.h"
#include "platform/DirectAds.h"
#include "platform/MediationAds.h"

namespace {

// A mediation ad that failed to load this many times in a row waits 2, 4, 8 ... 64 s for the next try.
double RetryDelay(std::int32_t attempts) {
    // The callers count the failure first, so attempts starts at 1: the third failure in a row
    // waits 2^3 = 8 s, the sixth 64 s, and the cap of 6 keeps every later one at 64 s.
    return std::pow(2.0, std::min(6, attempts));
}

// A load can fail with no ad and no error; the log line then ends without a reason.
std::string TextOf(const std::optional<AdError>& error) {
    return error ? error->Text() : std::string();
}

}  // namespace

Task AdsManager::LoadMediationInterstitialAfter(double delay) {
    co_await WaitSeconds(delay);
    Mediation()->LoadInterstitial(maxInterstitalID);
}

Task AdsManager::LoadMediationRewardedAfter(double delay) {
    co_await WaitSeconds(delay);
    Mediation()->LoadRewarded(maxRewardID);
}

Task AdsManager::LoadDirectInterstitialAfter(double seconds) {
    // The old ad goes before the wait, so until the new one arrives ShowInterstitialAds finds none
    // and turns to mediation.
    if (interstitial) {
        interstitial->Destroy();
        interstitial.reset();
    }
    co_await WaitSeconds(seconds);
    Direct()->LoadInterstitial(interstitalVoxBayIdT1, AdRequest{},
                               [this](std::shared_ptr<DirectInterstitialAd> ad, const std::optional<AdError>& error) {
                                   OnDirectInterstitialLoaded(std::move(ad), error);
                               });
}

Task AdsManager::LoadDirectRewardedAfter(double delay) {
    co_await WaitSeconds(delay);
    LoadDirectRewarded();
}

void AdsManager::LoadDirectRewarded() {
    // The rewarded ad in hand stays until now, through the wait; the interstitial goes before its wait.
    if (rewardBasedVideo) {
        rewardBasedVideo->Destroy();
        rewardBasedVideo.reset();
    }
    // rewardBasedVideo stays empty from here until OnDirectRewardedLoaded stores the new ad.
    Direct()->LoadRewarded(rewardVoxBayIdT1, AdRequest{},
                           [this](std::shared_ptr<DirectRewardedAd> ad, const std::optional<AdError>& error) {
                               OnDirectRewardedLoaded(std::move(ad), error);
                           });
}

void AdsManager::OnDirectInterstitialLoaded(std::shared_ptr<DirectInterstitialAd> ad,
                                            const std::optional<AdError>& error) {
    // An ad that comes along with an error counts as failed too and is destroyed, as it is not
    // kept. Each failure waits a fixed 60 s, without the growing delays of mediation.
    if (!ad || error) {
        if (ad) {
            ad->Destroy();
        }
        Log::Error("interstitial ad failed to load an ad with error : " + TextOf(error));
        StartTask(LoadDirectInterstitialAfter(60));
        return;
    }
    interstitial = std::move(ad);
    Log::Info("Interstitial ad loaded with response : " + interstitial->GetResponseInfo());
    // Each loaded ad brings its own events. Without these subscriptions its close would start no
    // further load, and no direct interstitial would follow it.
    RegisterDirectInterstitialEvents(*interstitial);
}

void AdsManager::OnDirectRewardedLoaded(std::shared_ptr<DirectRewardedAd> ad, const std::optional<AdError>& error) {
    if (!ad || error) {
        if (ad) {
            ad->Destroy();
        }
        Log::Error("Rewarded ad failed to load an ad with error : " + TextOf(error));
        StartTask(LoadDirectRewardedAfter(60));
        return;
    }
    rewardBasedVideo = std::move(ad);
    Log::Info("Rewarded ad loaded with response : " + rewardBasedVideo->GetResponseInfo());
    RegisterDirectRewardedEvents(*rewardBasedVideo);
}

void AdsManager::RegisterDirectInterstitialEvents(DirectInterstitialAd& ad) {
    ad.onAdFullScreenContentClosed.Subscribe([this] { OnDirectInterstitialClosed(); });
    ad.onAdFullScreenContentFailed.Subscribe([this](const AdError& error) { OnDirectInterstitialFailedToOpen(error); });
}

void AdsManager::RegisterDirectRewardedEvents(DirectRewardedAd& ad) {
    ad.onAdFullScreenContentClosed.Subscribe([this] { OnDirectRewardedClosed(); });
    ad.onAdFullScreenContentFailed.Subscribe([this](const AdError& error) { OnDirectRewardedFailedToOpen(error); });
}

void AdsManager::RequestDirectBanner() {
    DirectAds& direct = *Direct();
    const AdSize size = direct.CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::fullWidth);
    bannerView = direct.CreateBannerView(bannerAdUnitId, size, AdPosition::Bottom);
    // Subscribed before LoadAd, so isBannerLoaded follows the first result too.
    bannerView->onBannerAdLoaded.Subscribe([this] { OnDirectBannerLoaded(); });
    bannerView->onBannerAdLoadFailed.Subscribe([this](const AdError&) { OnDirectBannerLoadFailed(); });
    bannerView->LoadAd(AdRequest{});
}

void AdsManager::OnInterstitialLoadedEvent() {
    // One success ends the row of failures, so the next failure waits 2 s again.
    retryMaxInterAttempt = 0;
}

void AdsManager::OnInterstitialLoadFailedEvent(const AdError& error) {
    retryMaxInterAttempt += 1;
    Log::Error("OnInterstitialFailedEvent " + error.Text());
    StartTask(LoadMediationInterstitialAfter(RetryDelay(retryMaxInterAttempt)));
}

void AdsManager::OnInterstitialDisplayFailedEvent() {
    // This is no failed load, so the failure counter is left alone and the plain 3 s wait applies.
    StartTask(LoadMediationInterstitialAfter(3));
}

void AdsManager::OnInterstitialHiddenEvent() {
    StartTask(LoadMediationInterstitialAfter(3));
}

void AdsManager::OnRewardedAdLoadedEvent() {
    retryMaxRewardAttempt = 0;
}

void AdsManager::OnRewardedAdLoadFailedEvent() {
    retryMaxRewardAttempt += 1;
    StartTask(LoadMediationRewardedAfter(RetryDelay(retryMaxRewardAttempt)));
}

void AdsManager::OnRewardedAdFailedToDisplayEvent() {
    StartTask(LoadMediationRewardedAfter(3));
}

void AdsManager::OnRewardedAdHiddenEvent() {
    StartTask(LoadMediationRewardedAfter(3));
    // onAdClose is optional, and calling an empty std::function would throw.
    if (onAdClose) {
        onAdClose();
    }
}

void AdsManager::OnBannerAdLoadedEvent() {
    // Set first, because HideMaxBanner does nothing while the flag is false.
    isMaxBannerLoaded = true;
    HideMaxBanner();  // it shows only when asked to
}

void AdsManager::OnMRecAdLoadedEvent() {
    isMRecAdLoaded = true;
    // Keeps the new MREC out of sight until ShowMRecAds is called.
    HideMRecAds();
}

void AdsManager::OnMRecAdLoadFailedEvent(const std::string& unit) {
    Log::Error("OnMRecAdLoadFailedEvent " + unit);
}

void AdsManager::OnAppOpenDismissedEvent() {
    // Asks for the next ad now, so that a later resume can find it ready in ShowAdIfReady.
    Mediation()->LoadAppOpen(maxOpenAppId);
}

void AdsManager::OnDirectInterstitialClosed() {
    Log::Info("Interstitial Ad full screen content closed.");
    // The task destroys the closed ad and empties interstitial before its 6 s wait.
    StartTask(LoadDirectInterstitialAfter(6));
}

void AdsManager::OnDirectInterstitialFailedToOpen(const AdError& error) {
    Log::Error("Interstitial ad failed to open full screen content with error : " + error.Text());
    StartTask(LoadDirectInterstitialAfter(6));
}

void AdsManager::OnDirectRewardedClosed() {
    Log::Info("Rewarded Ad full screen content closed.");
    StartTask(LoadDirectRewardedAfter(3));
    // The reload needs nothing from the request: it replaces the ad object, while directVideo
    // keeps what the closed video has to pay.
    if (directVideo) {
        OnRewardedVideoClosed(*directVideo);
    }
}

void AdsManager::OnDirectRewardedFailedToOpen(const AdError& error) {
    Log::Error("Rewarded ad failed to open full screen content with error : " + error.Text());
    // Unlike a close, this settles no payment: OnRewardedVideoClosed is not called and only the
    // next load starts.
    StartTask(LoadDirectRewardedAfter(3));
}

void AdsManager::OnDirectBannerLoaded() {
    isBannerLoaded = true;
}

void AdsManager::OnDirectBannerLoadFailed() {
    // A failed load after a good one clears the flag again, so the next ShowBanner turns to
    // mediation's banner and hides this view.
    isBannerLoaded = false;
}
