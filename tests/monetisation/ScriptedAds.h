#pragma once

// Doubles of the three ad SDKs for scenario tests. Nothing happens by itself: the test scripts every answer
// an SDK would give, and each answer reaches the game at the next frame, as the real callbacks do. The doubles
// record what the game asked of them (loads, shows, banners), so a test can check it.
//
// AdsFixture (AdsFixture.h) builds the real game on them. A rewarded video, scripted:
//
//     StartGameWithAdsRunning();          // game started, mediation up, consent given, first loads asked
//     direct->FillRewarded();             // the direct network's rewarded ad loads (or mediation->FillRewarded())
//     RunFrames(1);                       // the load's callback reaches the game
//     Tap(...the video button...);        // the game shows it: direct->LastRewarded().shown
//     direct->LastRewarded().EarnReward(); // the player watched to the end ...
//     direct->LastRewarded().Close();     // ... and closed it; Close() alone is an early close
//     RunSeconds(0.5);                    // the reward is paid 0.25 s after the reward callback
//
// Every other outcome has its call: FailRewardedLoad, FailToOpen, FailRewardedDisplay, GrantReward and
// CloseRewarded on mediation, AnswerUpdate / AnswerForm with an error on consent, and so on.

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ConsentService.h"
#include "platform/DirectAds.h"
#include "platform/MediationAds.h"

inline AdError ScriptedError(const std::string& message) {
    return AdError{3, message};
}

// The mediation SDK. Loads wait for Fill... or Fail...; a shown ad waits for its close.
class ScriptedMediation : public MediationAds {
public:
    // One full-screen kind (interstitial, rewarded): its loads and shows.
    struct FullScreen {
        std::string unit;      // of the last load
        int loads = 0;         // loads asked for
        int pendingLoads = 0;  // loads not answered yet
        bool ready = false;
        int shows = 0;
        bool showing = false;
    };
    // A banner or the MREC.
    struct View {
        bool created = false;
        bool shown = false;  // the last call was show
        int shows = 0;
        int hides = 0;
        Color background{};
    };

    explicit ScriptedMediation(CallbackQueue& queue) : MediationAds(queue) {}

    std::string sdkKey;
    bool initializeCalled = false;
    FullScreen interstitial;
    FullScreen rewarded;
    std::map<std::string, View> banners;
    std::map<std::string, View> mrecs;
    bool appOpenReady = false;
    int appOpenLoads = 0;
    int appOpenShows = 0;

    void FinishInitializing() { onInitialized.Post(); }

    void FillInterstitial() { Fill(interstitial, onInterstitialLoaded); }
    void FailInterstitialLoad(const std::string& message = "No fill") {
        Fail(interstitial, onInterstitialLoadFailed, message);
    }
    void CloseInterstitial() { Close(interstitial, onInterstitialHidden); }
    void FailInterstitialDisplay(const std::string& message = "Display failed") {
        interstitial.showing = false;
        onInterstitialDisplayFailed.Post(interstitial.unit, ScriptedError(message));
    }

    void FillRewarded() { Fill(rewarded, onRewardedLoaded); }
    void FailRewardedLoad(const std::string& message = "No fill") { Fail(rewarded, onRewardedLoadFailed, message); }
    void GrantReward() { onRewardedReceivedReward.Post(rewarded.unit, AdReward{"coins", 1}); }
    void CloseRewarded() { Close(rewarded, onRewardedHidden); }
    void FailRewardedDisplay(const std::string& message = "Display failed") {
        rewarded.showing = false;
        onRewardedDisplayFailed.Post(rewarded.unit, ScriptedError(message));
    }

    void LoadBanner(const std::string& unit) { onBannerLoaded.Post(unit); }
    void LoadMRec(const std::string& unit) { onMRecLoaded.Post(unit); }
    void FailMRec(const std::string& unit, const std::string& message = "No fill") {
        onMRecLoadFailed.Post(unit, ScriptedError(message));
    }
    void CloseAppOpen(const std::string& unit) { onAppOpenHidden.Post(unit); }

    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void Initialize() override { initializeCalled = true; }

    void LoadInterstitial(const std::string& unit) override { Load(interstitial, unit); }
    bool IsInterstitialReady(const std::string&) const override { return interstitial.ready; }
    void ShowInterstitial(const std::string&) override { Show(interstitial); }

    void LoadRewarded(const std::string& unit) override { Load(rewarded, unit); }
    bool IsRewardedReady(const std::string&) const override { return rewarded.ready; }
    void ShowRewarded(const std::string&) override { Show(rewarded); }

    void CreateBanner(const std::string& unit, AdViewPosition) override { banners[unit].created = true; }
    void SetBannerBackgroundColor(const std::string& unit, Color color) override { banners[unit].background = color; }
    void ShowBanner(const std::string& unit) override { ShowView(banners[unit]); }
    void HideBanner(const std::string& unit) override { HideView(banners[unit]); }

    void CreateMRec(const std::string& unit, AdViewPosition) override { mrecs[unit].created = true; }
    void ShowMRec(const std::string& unit) override { ShowView(mrecs[unit]); }
    void HideMRec(const std::string& unit) override { HideView(mrecs[unit]); }

    bool IsAppOpenReady(const std::string&) const override { return appOpenReady; }
    void ShowAppOpen(const std::string&) override {
        appOpenReady = false;
        appOpenShows += 1;
    }
    void LoadAppOpen(const std::string&) override { appOpenLoads += 1; }

private:
    static void Load(FullScreen& kind, const std::string& unit) {
        kind.unit = unit;
        kind.loads += 1;
        kind.pendingLoads += 1;
    }
    static void Answer(FullScreen& kind) {
        if (kind.pendingLoads == 0) {
            throw std::logic_error("the game asked for no load of " + kind.unit + " to answer");
        }
        kind.pendingLoads -= 1;
    }
    static void Fill(FullScreen& kind, SdkEvent<std::string>& loaded) {
        Answer(kind);
        kind.ready = true;
        loaded.Post(kind.unit);
    }
    static void Fail(FullScreen& kind, SdkEvent<std::string, AdError>& failed, const std::string& message) {
        Answer(kind);
        failed.Post(kind.unit, ScriptedError(message));
    }
    static void Show(FullScreen& kind) {
        kind.ready = false;
        kind.shows += 1;
        kind.showing = true;
    }
    static void Close(FullScreen& kind, SdkEvent<std::string>& hidden) {
        kind.showing = false;
        hidden.Post(kind.unit);
    }
    static void ShowView(View& view) {
        view.shown = true;
        view.shows += 1;
    }
    static void HideView(View& view) {
        view.shown = false;
        view.hides += 1;
    }
};

// A direct full-screen ad: shown once; the test closes it or makes it fail to open.
template <class Base>
class ScriptedDirectAd : public Base {
public:
    ScriptedDirectAd(CallbackQueue& queue, std::string adUnit) : Base(queue), unit(std::move(adUnit)) {}

    std::string unit;
    bool shown = false;
    bool destroyed = false;

    bool CanShowAd() const override { return !shown && !destroyed; }
    void Destroy() override {
        destroyed = true;
        this->onAdFullScreenContentClosed.Clear();
        this->onAdFullScreenContentFailed.Clear();
    }
    std::string GetResponseInfo() const override { return "scripted ad of " + unit; }

    void Close() { this->onAdFullScreenContentClosed.Post(); }
    void FailToOpen(const std::string& message = "Failed to open") {
        this->onAdFullScreenContentFailed.Post(ScriptedError(message));
    }
};

class ScriptedDirectInterstitial : public ScriptedDirectAd<DirectInterstitialAd> {
public:
    using ScriptedDirectAd::ScriptedDirectAd;
    void Show() override { shown = true; }
};

class ScriptedDirectRewarded : public ScriptedDirectAd<DirectRewardedAd> {
public:
    using ScriptedDirectAd::ScriptedDirectAd;
    // The reward callback the game passed to Show; it reaches the game at the next frame.
    void EarnReward() {
        if (!earned) {
            throw std::logic_error("the rewarded ad was not shown");
        }
        earned(AdReward{"coins", 1});
    }

protected:
    void BeginShow(RewardCallback onEarned) override {
        shown = true;
        earned = std::move(onEarned);
    }

private:
    RewardCallback earned;
};

class ScriptedDirectBanner : public DirectBannerView {
public:
    ScriptedDirectBanner(CallbackQueue& queue, std::string adUnit, AdSize adSize)
        : DirectBannerView(queue), unit(std::move(adUnit)), size(adSize) {}

    std::string unit;
    AdSize size;
    int loads = 0;
    bool shown = false;  // the last call was show
    bool destroyed = false;

    void Load() { onBannerAdLoaded.Post(); }
    void Fail(const std::string& message = "No fill") { onBannerAdLoadFailed.Post(ScriptedError(message)); }

    void LoadAd(const AdRequest&) override { loads += 1; }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    void Destroy() override { destroyed = true; }
};

// The direct ad network. Each load waits for Fill... or Fail...; the ads it made stay reachable.
class ScriptedDirect : public DirectAds {
public:
    explicit ScriptedDirect(CallbackQueue& queue) : DirectAds(queue), callbacks(queue) {}

    int interstitialLoads = 0;
    int rewardedLoads = 0;
    std::vector<std::shared_ptr<ScriptedDirectInterstitial>> interstitials;
    std::vector<std::shared_ptr<ScriptedDirectRewarded>> rewardeds;
    ScriptedDirectBanner* banner = nullptr;  // the last banner view made; the game owns it

    std::size_t PendingInterstitialLoads() const { return pendingInterstitials.size(); }
    std::size_t PendingRewardedLoads() const { return pendingRewardeds.size(); }

    void FillInterstitial() {
        auto ad = std::make_shared<ScriptedDirectInterstitial>(callbacks, NextLoad(pendingInterstitials).unit);
        interstitials.push_back(ad);
        TakeLoad(pendingInterstitials).done(ad, std::nullopt);
    }
    void FailInterstitialLoad(const std::string& message = "No fill") {
        TakeLoad(pendingInterstitials).done(nullptr, ScriptedError(message));
    }
    void FillRewarded() {
        auto ad = std::make_shared<ScriptedDirectRewarded>(callbacks, NextLoad(pendingRewardeds).unit);
        rewardeds.push_back(ad);
        TakeLoad(pendingRewardeds).done(ad, std::nullopt);
    }
    void FailRewardedLoad(const std::string& message = "No fill") {
        TakeLoad(pendingRewardeds).done(nullptr, ScriptedError(message));
    }
    ScriptedDirectInterstitial& LastInterstitial() { return Last(interstitials); }
    ScriptedDirectRewarded& LastRewarded() { return Last(rewardeds); }

    std::unique_ptr<DirectBannerView> CreateBannerView(const std::string& unit, AdSize size, AdPosition) override {
        auto view = std::make_unique<ScriptedDirectBanner>(callbacks, unit, size);
        banner = view.get();
        return view;
    }
    AdSize CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const override {
        return {width == AdSize::fullWidth ? 480 : width, 56};
    }

protected:
    void BeginInterstitialLoad(const std::string& unit, const AdRequest&,
                               LoadCallback<DirectInterstitialAd> done) override {
        interstitialLoads += 1;
        pendingInterstitials.push_back({unit, std::move(done)});
    }
    void BeginRewardedLoad(const std::string& unit, const AdRequest&, LoadCallback<DirectRewardedAd> done) override {
        rewardedLoads += 1;
        pendingRewardeds.push_back({unit, std::move(done)});
    }

private:
    template <class Ad>
    struct PendingLoad {
        std::string unit;
        LoadCallback<Ad> done;
    };
    template <class Ad>
    static const PendingLoad<Ad>& NextLoad(const std::deque<PendingLoad<Ad>>& loads) {
        if (loads.empty()) {
            throw std::logic_error("the game asked the direct network for no such load");
        }
        return loads.front();
    }
    template <class Ad>
    static PendingLoad<Ad> TakeLoad(std::deque<PendingLoad<Ad>>& loads) {
        PendingLoad<Ad> load = NextLoad(loads);
        loads.pop_front();
        return load;
    }
    template <class Ad>
    static Ad& Last(const std::vector<std::shared_ptr<Ad>>& ads) {
        if (ads.empty()) {
            throw std::logic_error("the direct network made no such ad");
        }
        return *ads.back();
    }

    CallbackQueue& callbacks;
    std::deque<PendingLoad<DirectInterstitialAd>> pendingInterstitials;
    std::deque<PendingLoad<DirectRewardedAd>> pendingRewardeds;
};

// The consent SDK. Each step waits for its answer; CanRequestAds says what the player chose.
class ScriptedConsent : public ConsentService {
public:
    explicit ScriptedConsent(CallbackQueue& queue) : ConsentService(queue) {}

    bool canRequestAds = true;
    int updates = 0;
    int forms = 0;
    ConsentRequestParameters lastParameters;

    bool UpdatePending() const { return static_cast<bool>(pendingUpdate); }
    bool FormPending() const { return static_cast<bool>(pendingForm); }
    void AnswerUpdate(std::optional<std::string> error = std::nullopt) { Answer(pendingUpdate, error); }
    void AnswerForm(std::optional<std::string> error = std::nullopt) { Answer(pendingForm, error); }

    bool CanRequestAds() const override { return canRequestAds; }

protected:
    void BeginUpdate(const ConsentRequestParameters& parameters, Completion done) override {
        updates += 1;
        lastParameters = parameters;
        pendingUpdate = std::move(done);
    }
    void BeginLoadAndShowForm(Completion done) override {
        forms += 1;
        pendingForm = std::move(done);
    }

private:
    static void Answer(Completion& pending, const std::optional<std::string>& error) {
        if (!pending) {
            throw std::logic_error("the game asked the consent SDK nothing to answer");
        }
        Completion done = std::move(pending);
        pending = nullptr;
        done(error ? std::optional<FormError>(FormError{7, *error}) : std::nullopt);
    }

    Completion pendingUpdate;
    Completion pendingForm;
};
