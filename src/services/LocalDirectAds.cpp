/*
 * Serves interstitial, rewarded and banner ads from one inventory. A full-screen load turns the
 * creative number it gets into a new ad object, which the game shows through Present; the screen
 * then reports the reward and the close through callbacks. A banner loads into itself, and Refresh
 * draws or removes it according to its state. Callbacks that use an ad or a banner first check
 * that the game still holds it.
 */
#include "services/LocalDirectAds.h"

#include <cmath>
#include <sstream>

namespace {

const std::string servedBy = "the direct network";

std::string ResponseOf(const std::string& unit, int creative) {
    return "house ad \"" + HouseAdScreen::Creative(creative).headline + "\" for " + unit + " from the direct network";
}

// A full-screen ad of the direct network: shown at most once, then spent.
template <class Base>
class LocalDirectAd : public Base, public std::enable_shared_from_this<LocalDirectAd<Base>> {
public:
    LocalDirectAd(CallbackQueue& queue, HouseAdScreen& adScreen, std::string adUnit, int adCreative)
        : Base(queue), screen(adScreen), unit(std::move(adUnit)), creative(adCreative) {}

    // This changes with the screen: an unused ad can't be shown while another ad is up, but can be
    // once the screen is free.
    bool CanShowAd() const override { return !used && !destroyed && !screen.Busy(); }
    void Destroy() override {
        destroyed = true;
        this->onAdFullScreenContentClosed.Clear();
        this->onAdFullScreenContentFailed.Clear();
    }
    std::string GetResponseInfo() const override { return ResponseOf(unit, creative); }

protected:
    void Present(HouseAdScreen::Kind kind, std::function<void()> onEarned, std::string closeNote = "") {
        if (!CanShowAd()) {
            // Used is tested first, so an ad that was shown and then destroyed reports that it was
            // already shown. A busy screen leaves used false, so the same ad can be tried later.
            this->onAdFullScreenContentFailed.Post(AdError{4, used        ? "The ad was already shown"
                                                              : destroyed ? "The ad was destroyed"
                                                                          : "Another ad is on screen"});
            return;
        }
        used = true;
        // shared_from_this needs an ad owned by a shared_ptr, which make_shared in the two load
        // methods provides. The close callback holds it weakly, so it doesn't keep the ad alive,
        // and a close after the game dropped the ad posts nothing.
        std::weak_ptr<LocalDirectAd> self = this->shared_from_this();
        screen.ShowFullScreen({kind, creative, servedBy, std::move(onEarned),
                               [self] {
                                   if (const auto ad = self.lock()) {
                                       ad->onAdFullScreenContentClosed.Post();
                                   }
                               },
                               std::move(closeNote)});
    }

    HouseAdScreen& screen;
    std::string unit;
    int creative;
    bool used = false;
    bool destroyed = false;
};

class LocalDirectInterstitial : public LocalDirectAd<DirectInterstitialAd> {
public:
    using LocalDirectAd::LocalDirectAd;
    void Show() override { Present(HouseAdScreen::Kind::Interstitial, nullptr); }
};

class LocalDirectRewarded : public LocalDirectAd<DirectRewardedAd> {
public:
    using LocalDirectAd::LocalDirectAd;

protected:
    void BeginShow(RewardCallback earned) override {
        // This holds a copy of earned and not the ad, so the reward can be given even if the ad
        // object is gone by then.
        const auto onEarned = [earned] { earned(AdReward{"coins", 1}); };
        Present(HouseAdScreen::Kind::Rewarded, onEarned, earlyCloseNote);
    }
};

// The game owns this view through a unique_ptr, so the load callback can't use shared_from_this as
// the full-screen ads do; the alive token takes its place. Its number is never read, only whether
// it still exists.
class LocalDirectBanner : public DirectBannerView {
public:
    LocalDirectBanner(CallbackQueue& queue, HouseAdScreen& adScreen, HouseAdInventory& adInventory,
                      const HouseAdServing& adServing, std::string adUnit)
        : DirectBannerView(queue),
          screen(adScreen),
          inventory(adInventory),
          serving(adServing),
          unit(std::move(adUnit)),
          alive(std::make_shared<int>(0)) {}

    void LoadAd(const AdRequest&) override {
        if (!alive) {
            return;
        }
        // The callback uses this, which is valid only while the token lives; Destroy and the
        // view's own end both drop it.
        std::weak_ptr<int> living = alive;
        inventory.Load(unit, serving, [this, living](std::optional<int> loaded, std::optional<AdError> error) {
            if (living.expired()) {
                return;  // the game let go of the view meanwhile
            }
            if (loaded) {
                creative = loaded;
                Refresh();
                onBannerAdLoaded.Post();
            } else {
                onBannerAdLoadFailed.Post(*error);
            }
        });
    }
    void Show() override {
        shown = true;
        Refresh();
    }
    void Hide() override {
        shown = false;
        Refresh();
    }
    void Destroy() override {
        if (alive) {
            alive.reset();
            shown = false;
            screen.HideBanner(HouseAdScreen::BannerSlot::Direct);
        }
    }

private:
    void Refresh() {
        // All three are needed: a Show before the load is remembered and the banner appears when
        // the ad arrives, while a Show after Destroy puts nothing up.
        if (shown && creative && alive) {
            screen.ShowBanner(HouseAdScreen::BannerSlot::Direct, *creative, Color{0.1f, 0.1f, 0.16f, 1});
        } else {
            screen.HideBanner(HouseAdScreen::BannerSlot::Direct);
        }
    }

    HouseAdScreen& screen;
    HouseAdInventory& inventory;
    const HouseAdServing& serving;
    std::string unit;
    std::optional<int> creative;
    bool shown = false;
    // Loads still under way hold a weak view of it: once it is gone, they finish for nobody.
    std::shared_ptr<int> alive;
};

}  // namespace

LocalDirectAds::LocalDirectAds(CallbackQueue& queue, const GameSettings& gameSettings, HouseAdScreen& adScreen,
                               std::uint64_t seed)
    : DirectAds(queue),
      callbacks(queue),
      settings(gameSettings),
      screen(adScreen),
      inventory(gameSettings.houseAdsEnabled, seed) {}

void LocalDirectAds::BeginInterstitialLoad(const std::string& unit, const AdRequest&,
                                           LoadCallback<DirectInterstitialAd> done) {
    inventory.Load(unit, settings.directInterstitial,
                   [this, unit, done](std::optional<int> creative, std::optional<AdError> error) {
                       if (creative) {
                           done(std::make_shared<LocalDirectInterstitial>(callbacks, screen, unit, *creative),
                                std::nullopt);
                       } else {
                           done(nullptr, error);
                       }
                   });
}

void LocalDirectAds::BeginRewardedLoad(const std::string& unit, const AdRequest&, LoadCallback<DirectRewardedAd> done) {
    inventory.Load(
        unit, settings.directRewarded, [this, unit, done](std::optional<int> creative, std::optional<AdError> error) {
            if (creative) {
                done(std::make_shared<LocalDirectRewarded>(callbacks, screen, unit, *creative), std::nullopt);
            } else {
                done(nullptr, error);
            }
        });
}

// The size and position are not used. The view borrows the inventory of this object, so it must
// not outlive it.
std::unique_ptr<DirectBannerView> LocalDirectAds::CreateBannerView(const std::string& unit, AdSize, AdPosition) {
    return std::make_unique<LocalDirectBanner>(callbacks, screen, inventory, settings.directBanner, unit);
}

AdSize LocalDirectAds::CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const {
    // An anchored adaptive banner at the screen's width keeps the banner strip's height.
    const HouseAdLayout& layout = screen.Layout();
    // lround takes the nearest whole number, halves away from zero: a screen 1080.4 wide with a
    // 90.5 banner gives 1080 by 91 for full width, and a width of 320 gives 320 by 91.
    return {width == AdSize::fullWidth ? static_cast<int>(std::lround(layout.screenSize.x)) : width,
            static_cast<int>(std::lround(layout.bannerHeight))};
}
