/*
 * Runs on a clock driven by Advance, which times the start, the banner retries and the inventory.
 * Full-screen ads wait in a stock per format, and showing one empties its place, so the game must
 * load again. Banners and MRECs instead keep a view per unit; loading, showing and hiding each
 * change that view and then redraw it, so they may come in any order. Outcomes are posted as
 * events, but app-open ads report only their closing and a failed banner load is silent.
 */
#include "services/LocalMediationAds.h"

#include <utility>
#include <vector>

namespace {
// The SDK takes a moment to start.
constexpr double initializationSeconds = 0.5;
constexpr double bannerRetrySeconds = 30;
const std::string servedBy = "mediation";
}  // namespace

LocalMediationAds::LocalMediationAds(CallbackQueue& queue, const GameSettings& gameSettings, HouseAdScreen& adScreen,
                                     std::uint64_t seed)
    : MediationAds(queue), settings(gameSettings), screen(adScreen), inventory(gameSettings.houseAdsEnabled, seed) {}

// Only starts the clock; Advance posts onInitialized. With steps of 0.2 seconds that happens in
// the third one, at 0.6, and the reset there keeps it from being posted again.
void LocalMediationAds::Initialize() {
    initializingFor = 0;
}

void LocalMediationAds::Advance(double seconds) {
    if (initializingFor) {
        *initializingFor += seconds;
        if (*initializingFor >= initializationSeconds) {
            initializingFor.reset();
            onInitialized.Post();
        }
    }
    // The due units are gathered first because erasing from the map inside the loop would
    // invalidate its iterator.
    std::vector<std::string> due;
    for (auto& [unit, left] : bannerRetries) {
        left -= seconds;
        if (left <= 0) {
            due.push_back(unit);
        }
    }
    for (const std::string& unit : due) {
        // The entry goes before the load, so a failure reported at once can set a new wait without
        // losing it.
        bannerRetries.erase(unit);
        LoadBannerOf(unit);
    }
    inventory.Advance(seconds);
}

// A unit never loaded, a place emptied by a show and a busy screen all read as not ready.
bool LocalMediationAds::Ready(const Stock& stock, const std::string& unit) const {
    const auto found = stock.find(unit);
    return found != stock.end() && found->second && !screen.Busy();
}

void LocalMediationAds::LoadInto(Stock& stock, const std::string& unit, const HouseAdServing& serving,
                                 SdkEvent<std::string>& loaded, SdkEvent<std::string, AdError>& failed) {
    // The callback keeps references to the stock and the events, so these must outlive the load;
    // the callers pass members of this object. A failure leaves the stock untouched, so an ad
    // loaded earlier stays ready.
    inventory.Load(unit, serving,
                   [&stock, &loaded, &failed, unit](std::optional<int> creative, std::optional<AdError> error) {
                       if (creative) {
                           stock[unit] = creative;
                           loaded.Post(unit);
                       } else {
                           failed.Post(unit, *error);
                       }
                   });
}

std::optional<int> LocalMediationAds::Take(Stock& stock, const std::string& unit,
                                           SdkEvent<std::string, AdError>& displayFailed) {
    if (!Ready(stock, unit)) {
        // A busy screen is named first, even when the unit has no ad either.
        displayFailed.Post(unit, AdError{4, screen.Busy() ? "Another ad is on screen" : "No ad loaded"});
        return std::nullopt;
    }
    return std::exchange(stock[unit], std::nullopt);
}

void LocalMediationAds::LoadInterstitial(const std::string& unit) {
    LoadInto(interstitials, unit, settings.mediationInterstitial, onInterstitialLoaded, onInterstitialLoadFailed);
}

bool LocalMediationAds::IsInterstitialReady(const std::string& unit) const {
    return Ready(interstitials, unit);
}

void LocalMediationAds::ShowInterstitial(const std::string& unit) {
    if (const std::optional<int> creative = Take(interstitials, unit, onInterstitialDisplayFailed)) {
        screen.ShowFullScreen({HouseAdScreen::Kind::Interstitial, *creative, servedBy, nullptr,
                               [this, unit] { onInterstitialHidden.Post(unit); }, {}});
    }
}

void LocalMediationAds::LoadRewarded(const std::string& unit) {
    LoadInto(rewardeds, unit, settings.mediationRewarded, onRewardedLoaded, onRewardedLoadFailed);
}

bool LocalMediationAds::IsRewardedReady(const std::string& unit) const {
    return Ready(rewardeds, unit);
}

void LocalMediationAds::ShowRewarded(const std::string& unit) {
    if (const std::optional<int> creative = Take(rewardeds, unit, onRewardedDisplayFailed)) {
        screen.ShowFullScreen({HouseAdScreen::Kind::Rewarded, *creative, servedBy,
                               [this, unit] {
                                   onRewardedReceivedReward.Post(unit, AdReward{"coins", 1});
                               },
                               [this, unit] { onRewardedHidden.Post(unit); }, {}});
    }
}

void LocalMediationAds::CreateBanner(const std::string& unit, AdViewPosition) {
    // Naming the entry creates a hidden, unloaded view, or keeps the one already there with its
    // color and shown flag.
    banners[unit];
    LoadBannerOf(unit);
}

void LocalMediationAds::LoadBannerOf(const std::string& unit) {
    // A failure leaves the view as it was and only sets the wait after which Advance tries again,
    // so the game needn't ask.
    inventory.Load(unit, settings.mediationBanner, [this, unit](std::optional<int> creative, std::optional<AdError>) {
        if (!creative) {
            bannerRetries[unit] = bannerRetrySeconds;
            return;
        }
        View& view = banners[unit];
        view.loaded = true;
        view.creative = *creative;
        RefreshBanner(unit);
        onBannerLoaded.Post(unit);
    });
}

void LocalMediationAds::SetBannerBackgroundColor(const std::string& unit, Color color) {
    banners[unit].background = color;
    RefreshBanner(unit);
}

void LocalMediationAds::ShowBanner(const std::string& unit) {
    banners[unit].shown = true;
    RefreshBanner(unit);
}

void LocalMediationAds::HideBanner(const std::string& unit) {
    banners[unit].shown = false;
    RefreshBanner(unit);
}

// All banner units share one slot, so the unit refreshed last decides what it shows.
void LocalMediationAds::RefreshBanner(const std::string& unit) {
    const View& view = banners[unit];
    if (view.loaded && view.shown) {
        screen.ShowBanner(HouseAdScreen::BannerSlot::Mediation, view.creative, view.background);
    } else {
        screen.HideBanner(HouseAdScreen::BannerSlot::Mediation);
    }
}

void LocalMediationAds::CreateMRec(const std::string& unit, AdViewPosition) {
    mrecs[unit];
    inventory.Load(unit, settings.mediationMRec,
                   [this, unit](std::optional<int> creative, std::optional<AdError> error) {
                       // Unlike a banner, a failed MREC is reported and not retried. The inventory
                       // must give an error whenever it gives no creative, as it is read
                       // unchecked.
                       if (!creative) {
                           onMRecLoadFailed.Post(unit, *error);
                           return;
                       }
                       View& view = mrecs[unit];
                       view.loaded = true;
                       view.creative = *creative;
                       RefreshMRec(unit);
                       onMRecLoaded.Post(unit);
                   });
}

void LocalMediationAds::ShowMRec(const std::string& unit) {
    mrecs[unit].shown = true;
    RefreshMRec(unit);
}

void LocalMediationAds::HideMRec(const std::string& unit) {
    mrecs[unit].shown = false;
    RefreshMRec(unit);
}

void LocalMediationAds::RefreshMRec(const std::string& unit) {
    const View& view = mrecs[unit];
    if (view.loaded && view.shown) {
        screen.ShowMRec(view.creative);
    } else {
        screen.HideMRec();
    }
}

bool LocalMediationAds::IsAppOpenReady(const std::string& unit) const {
    return Ready(appOpens, unit);
}

void LocalMediationAds::ShowAppOpen(const std::string& unit) {
    // Take needs a display-failure event to post to; an app-open ad that isn't ready just shows
    // nothing.
    if (!Ready(appOpens, unit)) {
        return;
    }
    const int creative = *appOpens[unit];
    appOpens[unit].reset();
    screen.ShowFullScreen(
        {HouseAdScreen::Kind::AppOpen, creative, servedBy, nullptr, [this, unit] { onAppOpenHidden.Post(unit); }, {}});
}

void LocalMediationAds::LoadAppOpen(const std::string& unit) {
    if (appOpenLoading[unit] || appOpens[unit]) {
        return;  // one at a time, as the SDK keeps it
    }
    // Set before the load, so that a callback run at once can clear it; set after, it would stay
    // true and block later loads.
    appOpenLoading[unit] = true;
    inventory.Load(unit, settings.mediationAppOpen, [this, unit](std::optional<int> creative, std::optional<AdError>) {
        appOpenLoading[unit] = false;
        // A failure stores an empty place, which lets the next call load again.
        appOpens[unit] = creative;
    });
}
