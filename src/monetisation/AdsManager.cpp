/*
 * Starts both ad sources, shows their interstitial, banner, MREC and app-open ads, and keeps the
 * ad count and install time in the preferences. OnCreate sets off two separate chains: the
 * mediation SDK reports back to OnMediationSdkInitialized, which subscribes the events and asks
 * for the first ads, while the consent answers lead to StartDirectAds. The saved count and install
 * time together decide isVideoCountMeet, and the fixed step ends the cool-down that a direct
 * interstitial starts.
 */
#include "monetisation/AdsManager.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "format/GeneralDateTimeText.h"
#include "game/Economy.h"
#include "monetisation/AnalyticsManager.h"
#include "platform/DirectAds.h"
#include "platform/MediationAds.h"
#include "platform/PreferenceStore.h"

namespace {
// Both keys name values saved on the device; a renamed key would start the count at 0 or the
// install time afresh.
constexpr const char* countKey = "sum_count_";
constexpr const char* installTimeKey = "inst_time";
// A player qualifies for the milestone events this long after installing.
constexpr double qualifyingSecondsSinceInstall = 1200;
// A direct interstitial is followed by no other direct one until this much game time has passed.
}  // namespace

AdsManager::AdsManager() = default;

AdsManager::~AdsManager() {
    // A newer manager may have taken over In by now; clearing it then would cut callers off from
    // the live one.
    if (In == this) {
        In = nullptr;  // a scene that is gone leaves no instance behind
    }
}

MediationAds* AdsManager::Mediation() const {
    return GetScene().Ads().mediation;
}

DirectAds* AdsManager::Direct() const {
    return GetScene().Ads().direct;
}

void AdsManager::OnCreate() {
    In = this;
    // Invoke in StartDirectAds finds the method by this name, so it is registered before a consent
    // answer can arrive.
    RegisterCall("ShowBanner", [this] { ShowBanner(); });
    InitMediationSdk();
    _totalAdsCount = GetScene().Preferences().GetInt(countKey, 0);
    ReadInstallTime();
    if (ConsentService* consent = GetScene().Ads().consent) {
        consent->Update(ConsentRequestParameters{.tagForUnderAgeOfConsent = false},
                        [this](const std::optional<FormError>& error) { OnConsentInfoUpdated(error); });
    }
}

void AdsManager::ReadInstallTime() {
    PreferenceStore& store = GetScene().Preferences();
    const CivilDateTime now = GetScene().GetClock().Now().LocalCivil();
    if (store.HasKey(installTimeKey)) {
        const std::string stored = store.GetString(installTimeKey);
        if (const std::optional<CivilDateTime> read = ParseGeneralDateTimeText(stored)) {
            installDateTime = *read;
            return;
        }
        // Some earlier launch wrote it, so this is no first launch. The time counts from now and is written
        // back readable, so a player is asked to wait the qualifying time again at most once.
        Log::Warning("The install time \"" + stored + "\" cannot be read; it counts from now");
        installDateTime = now;
        store.SetString(installTimeKey, GeneralDateTimeText(now));
        return;
    }
    installDateTime = now;
    store.SetString(installTimeKey, GeneralDateTimeText(now));
    AnalyticsManager::InitVellumSDK();
}

void AdsManager::InitMediationSdk() {
    MediationAds* mediation = Mediation();
    if (!mediation) {
        return;
    }
    // Subscribed before Initialize, so the report cannot be missed even if it comes during that
    // call.
    mediation->onInitialized.Subscribe([this] { OnMediationSdkInitialized(); });
    mediation->SetSdkKey(maxSdkKey);
    mediation->Initialize();
}

void AdsManager::OnMediationSdkInitialized() {
    mediationInitialized = true;
    MediationAds& mediation = *Mediation();
    // The handlers of each kind are attached before its first load starts, so no result goes
    // unheard and the retries can begin.
    mediation.onRewardedLoaded.Subscribe([this](const std::string&) { OnRewardedAdLoadedEvent(); });
    mediation.onRewardedLoadFailed.Subscribe(
        [this](const std::string&, const AdError&) { OnRewardedAdLoadFailedEvent(); });
    mediation.onRewardedDisplayFailed.Subscribe(
        [this](const std::string&, const AdError&) { OnRewardedAdFailedToDisplayEvent(); });
    mediation.onRewardedHidden.Subscribe([this](const std::string&) { OnRewardedAdHiddenEvent(); });
    mediation.onRewardedReceivedReward.Subscribe(
        [this](const std::string&, const AdReward&) { OnRewardedAdReceivedRewardEvent(); });
    StartTask(LoadMediationRewardedAfter(3));

    mediation.onInterstitialLoaded.Subscribe([this](const std::string&) { OnInterstitialLoadedEvent(); });
    mediation.onInterstitialLoadFailed.Subscribe(
        [this](const std::string&, const AdError& error) { OnInterstitialLoadFailedEvent(error); });
    mediation.onInterstitialDisplayFailed.Subscribe(
        [this](const std::string&, const AdError&) { OnInterstitialDisplayFailedEvent(); });
    mediation.onInterstitialHidden.Subscribe([this](const std::string&) { OnInterstitialHiddenEvent(); });
    StartTask(LoadMediationInterstitialAfter(3));

    // OnBannerAdLoadedEvent must be in place first: it sets the flag without which ShowMaxBanner
    // and HideMaxBanner do nothing.
    mediation.onBannerLoaded.Subscribe([this](const std::string&) { OnBannerAdLoadedEvent(); });
    mediation.CreateBanner(maxBannerID, AdViewPosition::BottomCentre);
    mediation.SetBannerBackgroundColor(maxBannerID, Color{0, 0, 0, 1});

    mediation.onMRecLoaded.Subscribe([this](const std::string&) { OnMRecAdLoadedEvent(); });
    mediation.onMRecLoadFailed.Subscribe(
        [this](const std::string& unit, const AdError&) { OnMRecAdLoadFailedEvent(unit); });
    mediation.CreateMRec(maxNativeID, AdViewPosition::BottomCentre);

    mediation.onAppOpenHidden.Subscribe([this](const std::string&) { OnAppOpenDismissedEvent(); });
    ShowAdIfReady();
}

void AdsManager::OnConsentInfoUpdated(const std::optional<FormError>& error) {
    if (error) {
        Log::Error(error->Text());
        StartDirectAds();
        return;
    }
    GetScene().Ads().consent->LoadAndShowConsentFormIfRequired(
        [this](const std::optional<FormError>& formError) { OnConsentFormDismissed(formError); });
}

void AdsManager::OnConsentFormDismissed(const std::optional<FormError>& error) {
    if (error) {
        Log::Error(error->Text());
        return;  // the direct network stays off for this run
    }
    // A dismissed form is not yet permission: without it the direct ads are not started.
    if (GetScene().Ads().consent->CanRequestAds()) {
        StartDirectAds();
    }
}

void AdsManager::StartDirectAds() {
    if (!Direct()) {
        return;
    }
    StartTask(LoadDirectInterstitialAfter(3));
    StartTask(LoadDirectRewardedAfter(3));
    RequestDirectBanner();
    // The banner gets 3.5 s to load. If it is late, ShowBanner turns to mediation's instead, and
    // the direct one waits for the next ShowBanner call.
    Invoke("ShowBanner", 3.5);
}

void AdsManager::ShowInterstitialAds() {
    MediationAds* mediation = Mediation();
    // A loaded direct ad is passed over while _FullScreenAdPlaying is set, which lasts for the
    // whole cool-down; mediation then gets its turn. Mediation's interstitials neither wait for
    // this cool-down nor start it.
    if (interstitial && interstitial->CanShowAd() && !_FullScreenAdPlaying) {
        _FullScreenAdPlaying = true;
        _FullScreenAdCoolTime = 0;
        interstitial->Show();
        CountShownAd();
        AnalyticsManager::onWingpostEvent("ShowVoxbayInterstitialAds");
    } else if (mediation && mediation->IsInterstitialReady(maxInterstitalID)) {
        mediation->ShowInterstitial(maxInterstitalID);
        CountShownAd();
        AnalyticsManager::onWingpostEvent("ShowMaxInterstitialAds");
    }
    Log::Error("ShowInterstitialAd");
}

void AdsManager::OnFixedStep() {
    if (!_FullScreenAdPlaying) {
        return;
    }
    // Adds up the steps since the direct interstitial was shown. With a cool-down of 30 s, for
    // example, the flag falls on the first step that takes the sum above 30.
    _FullScreenAdCoolTime += static_cast<float>(Time().deltaTime);
    if (_FullScreenAdCoolTime > static_cast<float>(Economy::Current().ads.coolDownSeconds)) {
        _FullScreenAdCoolTime = 0;
        _FullScreenAdPlaying = false;
    }
}

void AdsManager::CountShownAd() {
    _totalAdsCount += 1;
    statistics.adsShown += 1;
    PreferenceStore& store = GetScene().Preferences();
    store.SetInt(countKey, _totalAdsCount);
    store.Flush();  // a shown ad counts even when the game is killed right after
}

bool AdsManager::isVideoCountMeet(int multiple) {
    // For multiple 2 it takes 10 shown ads and 1200 s since install; 10 ads after 1199 s are not
    // enough. Without a manager the answer is false, as In is tested before it is used.
    return In && _totalAdsCount >= multiple * AD_COUNT_LIMIT &&
           In->GetInstallTimeSeconds() >= qualifyingSecondsSinceInstall;
}

double AdsManager::GetInstallTimeSeconds() const {
    const std::int64_t now = GetScene().GetClock().Now().LocalTicks();
    return static_cast<double>(now - LocalDateTime::TicksFromCivil(installDateTime)) /
           static_cast<double>(LocalDateTime::TicksPerSecond);
}

void AdsManager::ShowBanner() {
    // Both banners sit at the bottom of the screen, so showing one hides the other. The direct one
    // wins once loaded; a view that exists but has not loaded is hidden.
    if (isBannerLoaded && bannerView) {
        bannerView->Show();
        HideMaxBanner();
    } else {
        ShowMaxBanner();
        if (bannerView) {
            bannerView->Hide();
        }
    }
}

void AdsManager::HideBanner() {
    HideMaxBanner();
    if (bannerView) {
        bannerView->Hide();
    }
}

void AdsManager::ShowMaxBanner() {
    // The flag is set by a mediation event, so when it is true there is a source to dereference.
    if (isMaxBannerLoaded) {
        Mediation()->ShowBanner(maxBannerID);
    }
}

void AdsManager::HideMaxBanner() {
    if (isMaxBannerLoaded) {
        Mediation()->HideBanner(maxBannerID);
    }
}

void AdsManager::ShowMRecAds() {
    if (isMRecAdLoaded) {
        Mediation()->ShowMRec(maxNativeID);
    }
}

void AdsManager::HideMRecAds() {
    if (MediationAds* mediation = Mediation()) {
        mediation->HideMRec(maxNativeID);
    }
}

void AdsManager::ShowAdIfReady() {
    MediationAds& mediation = *Mediation();
    if (mediation.IsAppOpenReady(maxOpenAppId)) {
        mediation.ShowAppOpen(maxOpenAppId);
    } else {
        // An ad that arrives is not shown at once; it waits for the next call, such as the one on
        // the next resume.
        mediation.LoadAppOpen(maxOpenAppId);
    }
}

void AdsManager::OnResume() {
    // The engine also tells of a resume as the game starts, before the mediation SDK is up; the SDK's own
    // start shows the first app-open ad, every later return from the background the next.
    if (mediationInitialized) {
        ShowAdIfReady();
    }
}
