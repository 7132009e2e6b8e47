#pragma once

#include <string>

// How the local house-ad service serves one kind of ad from one source.
struct HouseAdServing {
    double fillRate = 0.9;     // the share of loads that bring an ad, 0 to 1
    double loadSeconds = 1.0;  // how long a load takes, about
};

// The settings of the build that a player or a tester may change (the data folder's `settings.json`, which
// SettingsFile reads and writes). Each value is listed once in VisitFields, by its place in the file;
// reading, writing and the defaults all follow that list, so a new setting is a field here and one line there.
struct GameSettings {
    // The ad mediation account: its SDK key (a secret) and its ad units.
    std::string mediationSdkKey =
        "CratewickLocalHouseAdsKey0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXY";
    std::string mediationRewardedUnit = "house-mediation-rewarded";
    std::string mediationInterstitialUnit = "house-mediation-interstitial";
    std::string mediationBannerUnit = "house-mediation-banner";
    std::string mediationMRecUnit = "house-mediation-mrec";
    std::string mediationAppOpenUnit = "house-mediation-app-open";
    // The direct ad network's ad units.
    std::string directRewardedUnit = "house-direct-rewarded";
    std::string directInterstitialUnit = "house-direct-interstitial";
    std::string directBannerUnit = "house-direct-banner";
    std::string directNativeUnit = "house-direct-native";

    // The local house-ad service behind both sources. Switched off, no load ever brings an ad.
    bool houseAdsEnabled = true;
    double rewardedVideoSeconds = 15;
    double closeButtonAfterSeconds = 5;
    HouseAdServing mediationInterstitial{0.9, 1.0};
    HouseAdServing mediationRewarded{0.9, 1.2};
    HouseAdServing mediationBanner{0.95, 0.8};
    HouseAdServing mediationMRec{0.9, 1.0};
    HouseAdServing mediationAppOpen{0.8, 1.0};
    HouseAdServing directInterstitial{0.6, 1.1};
    HouseAdServing directRewarded{0.6, 1.3};
    HouseAdServing directBanner{0.8, 0.9};

    // Whether the player's region requires the consent form before the direct network starts.
    bool consentRequired = true;

    // The app store's scheme and host; the game's page follows it.
    std::string storeAddress = "https://play.google.com";
    // The game's support mailbox, where the feedback mail goes.
    std::string supportMailAddress = "support@cratewick.example";
    // The analytics service's API key (a secret): 32 upper-case letters and digits.
    std::string analyticsApiKey = "CRATEWICKLOCALANALYTICSKEY000001";
    // The attribution service's developer key (a secret): 22 letters and digits.
    std::string attributionDeveloperKey = "CratewickLocalDevKey01";
    // The test panel's access code: six digits, each 1, 2 or 3.
    std::string testPanelCode = "312213";

    // Calls visit(place, field) for every setting, place being the JSON pointer of its key in the file;
    // numbers come with the range they must lie in: visit(place, field, lowest, highest).
    template <class Visit>
    void VisitFields(Visit&& visit);
};

template <class Visit>
void GameSettings::VisitFields(Visit&& visit) {
    visit("/ads/mediation/sdkKey", mediationSdkKey);
    visit("/ads/mediation/rewardedUnit", mediationRewardedUnit);
    visit("/ads/mediation/interstitialUnit", mediationInterstitialUnit);
    visit("/ads/mediation/bannerUnit", mediationBannerUnit);
    visit("/ads/mediation/mrecUnit", mediationMRecUnit);
    visit("/ads/mediation/appOpenUnit", mediationAppOpenUnit);
    visit("/ads/direct/rewardedUnit", directRewardedUnit);
    visit("/ads/direct/interstitialUnit", directInterstitialUnit);
    visit("/ads/direct/bannerUnit", directBannerUnit);
    visit("/ads/direct/nativeUnit", directNativeUnit);
    visit("/houseAds/enabled", houseAdsEnabled);
    visit("/houseAds/rewardedVideoSeconds", rewardedVideoSeconds, 1.0, 120.0);
    visit("/houseAds/closeButtonAfterSeconds", closeButtonAfterSeconds, 0.0, 60.0);
    const auto serving = [&visit](const std::string& place, HouseAdServing& kind) {
        visit(place + "/fillRate", kind.fillRate, 0.0, 1.0);
        visit(place + "/loadSeconds", kind.loadSeconds, 0.0, 60.0);
    };
    serving("/houseAds/mediation/interstitial", mediationInterstitial);
    serving("/houseAds/mediation/rewarded", mediationRewarded);
    serving("/houseAds/mediation/banner", mediationBanner);
    serving("/houseAds/mediation/mrec", mediationMRec);
    serving("/houseAds/mediation/appOpen", mediationAppOpen);
    serving("/houseAds/direct/interstitial", directInterstitial);
    serving("/houseAds/direct/rewarded", directRewarded);
    serving("/houseAds/direct/banner", directBanner);
    visit("/consent/required", consentRequired);
    visit("/store/address", storeAddress);
    visit("/support/mailAddress", supportMailAddress);
    visit("/analytics/apiKey", analyticsApiKey);
    visit("/attribution/developerKey", attributionDeveloperKey);
    visit("/testPanel/code", testPanelCode);
}
