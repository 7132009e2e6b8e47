#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/AdError.h"
#include "platform/CallbackQueue.h"
#include "platform/SdkEvent.h"

// The direct ad network's request for an ad; the game sends an empty one each time.
struct AdRequest {};

// A banner's size in canvas units.
struct AdSize {
    // Asks for a banner as wide as the screen.
    static constexpr int fullWidth = -1;
    int width = 0;
    int height = 0;
};

enum class AdPosition { Bottom };

// A full-screen ad object of the direct network: loaded by the game, held by it until shown, and used
// once. Its two events reach the game at the next frame.
class DirectFullScreenAd {
public:
    explicit DirectFullScreenAd(CallbackQueue& queue)
        : onAdFullScreenContentClosed(queue), onAdFullScreenContentFailed(queue) {}
    virtual ~DirectFullScreenAd() = default;
    DirectFullScreenAd(const DirectFullScreenAd&) = delete;
    DirectFullScreenAd& operator=(const DirectFullScreenAd&) = delete;

    SdkEvent<> onAdFullScreenContentClosed;
    SdkEvent<AdError> onAdFullScreenContentFailed;

    virtual bool CanShowAd() const = 0;
    // Lets go of the ad: it can no longer be shown and raises no more events.
    virtual void Destroy() = 0;
    // What the network says of the ad it served (no account secret).
    virtual std::string GetResponseInfo() const = 0;
};

class DirectInterstitialAd : public DirectFullScreenAd {
public:
    using DirectFullScreenAd::DirectFullScreenAd;
    virtual void Show() = 0;
};

class DirectRewardedAd : public DirectFullScreenAd {
public:
    using RewardCallback = std::function<void(const AdReward&)>;

    explicit DirectRewardedAd(CallbackQueue& queue) : DirectFullScreenAd(queue), callbacks(&queue) {}

    // What closing the video before its end gives, where the game pays something for it, in a sentence
    // the network's early-close question shows ("Closed now, ..."); empty: the network's own, that it
    // gives nothing. Set before Show.
    std::string earlyCloseNote;

    // Shows the ad; the reward callback runs at the frame after the player earned the reward.
    void Show(RewardCallback onUserEarnedReward) {
        CallbackQueue* queue = callbacks;
        BeginShow([queue, onUserEarnedReward](const AdReward& reward) {
            queue->Post([onUserEarnedReward, reward] { onUserEarnedReward(reward); });
        });
    }

protected:
    virtual void BeginShow(RewardCallback earned) = 0;

private:
    CallbackQueue* callbacks;
};

// The direct network's banner at the bottom of the screen.
class DirectBannerView {
public:
    explicit DirectBannerView(CallbackQueue& queue) : onBannerAdLoaded(queue), onBannerAdLoadFailed(queue) {}
    virtual ~DirectBannerView() = default;
    DirectBannerView(const DirectBannerView&) = delete;
    DirectBannerView& operator=(const DirectBannerView&) = delete;

    SdkEvent<> onBannerAdLoaded;
    SdkEvent<AdError> onBannerAdLoadFailed;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

// The direct ad network. Load callbacks get the ad or nothing, with an error or nothing, at the frame
// after the load finished, never inside the load call.
class DirectAds {
public:
    template <class Ad>
    using LoadCallback = std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>;

    explicit DirectAds(CallbackQueue& queue) : callbacks(&queue) {}
    virtual ~DirectAds() = default;
    DirectAds(const DirectAds&) = delete;
    DirectAds& operator=(const DirectAds&) = delete;

    void LoadInterstitial(const std::string& unit, const AdRequest& request,
                          LoadCallback<DirectInterstitialAd> callback) {
        BeginInterstitialLoad(unit, request, Queued(std::move(callback)));
    }
    void LoadRewarded(const std::string& unit, const AdRequest& request, LoadCallback<DirectRewardedAd> callback) {
        BeginRewardedLoad(unit, request, Queued(std::move(callback)));
    }
    virtual std::unique_ptr<DirectBannerView> CreateBannerView(const std::string& unit, AdSize size,
                                                               AdPosition position) = 0;
    // The anchored adaptive banner size for the current orientation at this width (or AdSize::fullWidth).
    virtual AdSize CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const = 0;

protected:
    virtual void BeginInterstitialLoad(const std::string& unit, const AdRequest& request,
                                       LoadCallback<DirectInterstitialAd> done) = 0;
    virtual void BeginRewardedLoad(const std::string& unit, const AdRequest& request,
                                   LoadCallback<DirectRewardedAd> done) = 0;

private:
    template <class Ad>
    LoadCallback<Ad> Queued(LoadCallback<Ad> callback) {
        CallbackQueue* queue = callbacks;
        return [queue, callback](std::shared_ptr<Ad> ad, std::optional<AdError> error) {
            queue->Post([callback, ad, error] { callback(ad, error); });
        };
    }

    CallbackQueue* callbacks;
};
