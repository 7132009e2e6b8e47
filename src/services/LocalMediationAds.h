#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/GameSettings.h"
#include "platform/MediationAds.h"
#include "services/HouseAdInventory.h"
#include "services/HouseAdScreen.h"

// The mediation SDK of the local house-ad service: its ads come from its own inventory, at the fill rates
// and load times of the settings, and show on the house-ad screen.
class LocalMediationAds : public MediationAds {
public:
    LocalMediationAds(CallbackQueue& queue, const GameSettings& settings, HouseAdScreen& screen, std::uint64_t seed);

    void Advance(double seconds);

    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void Initialize() override;

    void LoadInterstitial(const std::string& unit) override;
    bool IsInterstitialReady(const std::string& unit) const override;
    void ShowInterstitial(const std::string& unit) override;

    void LoadRewarded(const std::string& unit) override;
    bool IsRewardedReady(const std::string& unit) const override;
    void ShowRewarded(const std::string& unit) override;

    void CreateBanner(const std::string& unit, AdViewPosition position) override;
    void SetBannerBackgroundColor(const std::string& unit, Color color) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;

    void CreateMRec(const std::string& unit, AdViewPosition position) override;
    void ShowMRec(const std::string& unit) override;
    void HideMRec(const std::string& unit) override;

    bool IsAppOpenReady(const std::string& unit) const override;
    void ShowAppOpen(const std::string& unit) override;
    void LoadAppOpen(const std::string& unit) override;

private:
    // A banner or the MREC: shown while both asked to show and loaded.
    struct View {
        bool loaded = false;
        bool shown = false;
        int creative = 0;
        Color background{0, 0, 0, 0};
    };

    // The loaded ad of each full-screen unit.
    using Stock = std::map<std::string, std::optional<int>>;

    bool Ready(const Stock& stock, const std::string& unit) const;
    // Loads a full-screen ad of the unit into the stock, telling the game how it went.
    void LoadInto(Stock& stock, const std::string& unit, const HouseAdServing& serving, SdkEvent<std::string>& loaded,
                  SdkEvent<std::string, AdError>& failed);
    // The ready ad of the unit, taken from the stock to be shown; none, and the game told, when none can show.
    std::optional<int> Take(Stock& stock, const std::string& unit, SdkEvent<std::string, AdError>& displayFailed);
    void LoadBannerOf(const std::string& unit);
    void RefreshBanner(const std::string& unit);
    void RefreshMRec(const std::string& unit);

    const GameSettings& settings;
    HouseAdScreen& screen;
    HouseAdInventory inventory;
    std::string sdkKey;  // the account's secret: kept, never shown or logged
    std::optional<double> initializingFor;
    Stock interstitials;
    Stock rewardeds;
    Stock appOpens;
    std::map<std::string, bool> appOpenLoading;
    std::map<std::string, View> banners;
    std::map<std::string, View> mrecs;
    // Failed banners are asked again by the SDK itself, this long after.
    std::map<std::string, double> bannerRetries;
};
