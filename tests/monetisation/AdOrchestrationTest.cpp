/*
 * Plays whole advertising sessions against scripted networks and a scripted consent service, and
 * checks when each kind of ad is loaded, shown, replaced and counted. There are two networks:
 * mediation starts with the game, the direct one only after the consent answers. A test triggers
 * an answer on a script, runs a frame so that it reaches the game, then lets game time pass. Waits
 * are checked from both sides, with a look just before they end and another just after. Load
 * counts run through a whole test, so each expected number includes the earlier loads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "format/GeneralDateTimeText.h"
#include "game/GameManager.h"
#include "monetisation/AdsFixture.h"

namespace {

class AdOrchestrationTest : public AdsFixture {
protected:
    double Now() { return GetScene().Time().time; }
    // Game seconds until the condition holds, running frame by frame (at most two minutes).
    template <class Condition>
    double SecondsUntil(Condition condition) {
        const double start = Now();
        // If the condition never holds, this expectation fails and the caller still gets the
        // roughly 120 s that went by.
        EXPECT_TRUE(RunUntil(condition, 120));
        return Now() - start;
    }
};

TEST_F(AdOrchestrationTest, StartUpStartsTheMediationSdkAtOnceAndLoadsEachKindOnceItIsUp) {
    StartGame();
    EXPECT_TRUE(mediation->initializeCalled);
    EXPECT_EQ(mediation->sdkKey, Units().mediationSdkKey);
    EXPECT_EQ(consent->updates, 1) << "consent is asked at start";
    EXPECT_FALSE(consent->lastParameters.tagForUnderAgeOfConsent);
    // Longer than the 3 s load delay checked below, so a delay counted from the game's start and
    // not from the SDK's would show here.
    RunSeconds(5);
    EXPECT_EQ(mediation->interstitial.loads, 0) << "nothing loads before the SDK says it is up";
    EXPECT_TRUE(mediation->banners.empty());

    mediation->FinishInitializing();
    // The SDK's answer takes effect on the next frame; before that there is no banner to look at.
    RunFrames(1);
    const auto& banner = mediation->banners[Units().mediationBannerUnit];
    EXPECT_TRUE(banner.created);
    EXPECT_EQ(banner.background, (Color{0, 0, 0, 1}));
    EXPECT_TRUE(mediation->mrecs[Units().mediationMRecUnit].created);
    EXPECT_EQ(mediation->appOpenLoads, 1) << "no app-open ad is ready yet, so one is asked for";
    // 2.9 s and then 0.2 s more put the first loads at about 3 s after the SDK is up. The sum of
    // both counts is 0 only if neither kind has loaded early.
    RunSeconds(2.9);
    EXPECT_EQ(mediation->interstitial.loads + mediation->rewarded.loads, 0);
    RunSeconds(0.2);
    EXPECT_EQ(mediation->interstitial.loads, 1);
    EXPECT_EQ(mediation->interstitial.unit, Units().mediationInterstitialUnit);
    EXPECT_EQ(mediation->rewarded.loads, 1);
    EXPECT_EQ(mediation->rewarded.unit, Units().mediationRewardedUnit);
    EXPECT_EQ(direct->interstitialLoads, 0) << "the direct network waits for consent";
}

TEST_F(AdOrchestrationTest, MediationLoadFailuresWaitTwiceAsLongEachTimeUpToAMinuteAndASuccessStartsAgainAtTwo) {
    // One scenario serves both full-screen kinds: the member pointers pick the state and the
    // script calls of each. Showing is a plain function because it goes through the game's ad
    // manager and not through the script.
    struct Kind {
        const char* name;
        ScriptedMediation::FullScreen ScriptedMediation::*state;
        void (ScriptedMediation::*fail)(const std::string&);
        void (ScriptedMediation::*fill)();
        void (*show)();
        void (ScriptedMediation::*close)();
        // Only a failed interstitial writes the log line looked for at the end; for the rewarded
        // kind its absence is checked.
        bool logged;
    };
    const Kind kinds[] = {
        {"interstitial", &ScriptedMediation::interstitial, &ScriptedMediation::FailInterstitialLoad,
         &ScriptedMediation::FillInterstitial, [] { Ads().ShowInterstitialAds(); },
         &ScriptedMediation::CloseInterstitial, true},
        {"rewarded", &ScriptedMediation::rewarded, &ScriptedMediation::FailRewardedLoad,
         &ScriptedMediation::FillRewarded, [] { Ads().ShowRewardedVideo(VideoType::UnlockFloor); },
         &ScriptedMediation::CloseRewarded, false},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // A new start for each kind, so the load count begins at 1 and the first failure waits the
        // shortest time.
        StartGameWithAdsRunning();
        ScriptedMediation& sdk = *mediation;
        LogCapture captured;
        const auto failThenWait = [&] {
            // The count is taken before the failure, so the wait ends at the very next load,
            // whatever came before.
            const int loads = (sdk.*kind.state).loads;
            (sdk.*kind.fail)("No fill");
            RunFrames(1);  // the failure arrives, and the wait starts
            return SecondsUntil([&] { return (sdk.*kind.state).loads > loads; });
        };
        // The wait is 2^n seconds after the n-th failure in a row, held at 64 from the sixth on.
        // Seven failures after the first load make the 8 loads expected below. The tolerance of a
        // frame and a half allows for waits that end between frames.
        for (const double expected : {2, 4, 8, 16, 32, 64, 64}) {
            EXPECT_NEAR(failThenWait(), expected, 1.5 * frame);
        }
        (sdk.*kind.fill)();
        RunSeconds(5);
        EXPECT_EQ((sdk.*kind.state).loads, 8) << "a loaded ad asks for no more";
        // Shown and closed, it is replaced 3 s later; that load's failure waits 2 s again.
        kind.show();
        (sdk.*kind.close)();
        RunSeconds(3.1);
        ASSERT_EQ((sdk.*kind.state).loads, 9);
        // After 64 s waits, a return to 2 s shows that the filled ad cleared the run of failures.
        EXPECT_NEAR(failThenWait(), 2, 1.5 * frame);
        EXPECT_EQ(captured.Contains("OnInterstitialFailedEvent No fill"), kind.logged);
    }
}

TEST_F(AdOrchestrationTest, TheConsentAnswersDecideWhetherTheDirectNetworkStarts) {
    // An absent error means that step succeeded. The answer on whether ads may be requested counts
    // only once the form has closed without an error, or when the update itself failed.
    struct Case {
        const char* name;
        std::optional<std::string> updateError;
        std::optional<std::string> formError;
        bool canRequestAds;
        bool directStarts;
    };
    const Case cases[] = {
        {"consent given", std::nullopt, std::nullopt, true, true},
        {"consent refused", std::nullopt, std::nullopt, false, false},
        {"the information update failed: it starts anyway", "Network error", std::nullopt, true, true},
        {"the form failed: it never starts", std::nullopt, "Form unavailable", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGameWithFirstFloor();
        LogCapture captured;
        mediation->FinishInitializing();
        // Loaded up front, so the mediation banner is there to be chosen when the banner is
        // scheduled; the direct banner never loads in this test.
        mediation->LoadBanner(Units().mediationBannerUnit);
        // Set before the update is answered, since a failed update can start the direct network at
        // once.
        consent->canRequestAds = c.canRequestAds;
        consent->AnswerUpdate(c.updateError);
        RunFrames(1);
        EXPECT_EQ(consent->FormPending(), !c.updateError) << "the form follows a successful update only";
        if (consent->FormPending()) {
            consent->AnswerForm(c.formError);
            RunFrames(1);
        }
        // No case has more than one error, so exactly one error line is expected whenever there is
        // one.
        for (const auto& error : {c.updateError, c.formError}) {
            if (error) {
                EXPECT_TRUE(captured.Contains(*error));
                EXPECT_EQ(captured.Count(LogLevel::Error), 1);
            }
        }
        // Just past the 3.5 s of the banner, which also leaves time for the direct network's first
        // loads.
        RunSeconds(3.6);
        EXPECT_EQ(direct->interstitialLoads, c.directStarts ? 1 : 0);
        EXPECT_EQ(direct->rewardedLoads, c.directStarts ? 1 : 0);
        EXPECT_EQ(direct->banner != nullptr, c.directStarts);
        // 3.5 s after the start the preferred banner shows: with no direct banner loaded, the mediation one.
        EXPECT_EQ(mediation->banners[Units().mediationBannerUnit].shown, c.directStarts)
            << "without the direct network no banner is scheduled";
    }
}

TEST_F(AdOrchestrationTest, TheDirectNetworksAdsReloadOnTheirOwnTimesAndLogWhatHappened) {
    StartGameWithAdsRunning();
    LogCapture captured;
    direct->FailInterstitialLoad("No fill");
    direct->FailRewardedLoad("Timeout");
    RunFrames(1);
    EXPECT_TRUE(captured.Contains("interstitial ad failed to load an ad with error : No fill"));
    EXPECT_TRUE(captured.Contains("Rewarded ad failed to load an ad with error : Timeout"));
    // 59.9 s and then 0.2 s more bracket the minute. The sum of 2 is the first load of each kind.
    RunSeconds(59.9);
    EXPECT_EQ(direct->interstitialLoads + direct->rewardedLoads, 2) << "a failed load waits a minute";
    RunSeconds(0.2);
    EXPECT_EQ(direct->interstitialLoads, 2);
    EXPECT_EQ(direct->rewardedLoads, 2);

    direct->FillInterstitial();
    direct->FillRewarded();
    RunFrames(1);
    EXPECT_TRUE(
        captured.Contains("Interstitial ad loaded with response : scripted ad of " + Units().directInterstitialUnit));
    EXPECT_TRUE(captured.Contains("Rewarded ad loaded with response : scripted ad of " + Units().directRewardedUnit));

    // Each closes once shown; the held interstitial goes at once, the held rewarded ad only after its wait.
    Ads().ShowInterstitialAds();
    // ASSERT, because closing the ad below makes sense only if it was shown.
    ASSERT_TRUE(Ads().ShowRewardedVideo(VideoType::UnlockFloor));
    // Held by reference now, because LastInterstitial and LastRewarded mean the newest ad and
    // would move on once another is loaded.
    ScriptedDirectInterstitial& shownInterstitial = direct->LastInterstitial();
    ScriptedDirectRewarded& shownRewarded = direct->LastRewarded();
    shownInterstitial.Close();
    shownRewarded.Close();
    RunFrames(1);
    EXPECT_TRUE(captured.Contains("Interstitial Ad full screen content closed."));
    EXPECT_TRUE(captured.Contains("Rewarded Ad full screen content closed."));
    EXPECT_TRUE(shownInterstitial.destroyed);
    // The manager drops its interstitial on closing, but keeps the closed rewarded ad until the
    // replacement is due; only then is that one destroyed.
    EXPECT_EQ(Ads().interstitial, nullptr);
    EXPECT_FALSE(shownRewarded.destroyed);
    EXPECT_NE(Ads().rewardBasedVideo, nullptr);
    RunSeconds(3.05);
    EXPECT_TRUE(shownRewarded.destroyed);
    EXPECT_EQ(direct->rewardedLoads, 3) << "a closed rewarded ad is replaced 3 s later";
    // 3.05 s after closing, the rewarded ad has been replaced and the interstitial has not.
    // Another 3 s reaches 6.05 s and its turn.
    EXPECT_EQ(direct->interstitialLoads, 2);
    RunSeconds(3);
    EXPECT_EQ(direct->interstitialLoads, 3) << "a closed interstitial is replaced 6 s later";

    // Failing to open: the interstitial again after 6 s, the rewarded ad after 3 s.
    direct->FillInterstitial();
    direct->FillRewarded();
    // Without this wait the interstitial would still be held back by the show above, and there
    // would be no attempt to open that could fail.
    RunSeconds(46);  // past the interstitial's cool-down
    Ads().ShowInterstitialAds();
    ASSERT_TRUE(Ads().ShowRewardedVideo(VideoType::UnlockFloor));
    direct->LastInterstitial().FailToOpen("Already showing");
    direct->LastRewarded().FailToOpen("Already showing");
    RunFrames(1);
    EXPECT_TRUE(captured.Contains("Interstitial ad failed to open full screen content with error : Already showing"));
    EXPECT_TRUE(captured.Contains("Rewarded ad failed to open full screen content with error : Already showing"));
    RunSeconds(3.05);
    EXPECT_EQ(direct->rewardedLoads, 4);
    EXPECT_EQ(direct->interstitialLoads, 3);
    RunSeconds(3);
    EXPECT_EQ(direct->interstitialLoads, 4);
}

TEST_F(AdOrchestrationTest, TheDirectCoolDownLetsAReadyMediationInterstitialThrough) {
    StartGameWithAdsRunning();
    direct->FillInterstitial();
    mediation->FillInterstitial();
    RunFrames(1);
    LogCapture captured;
    // Noted before the first show, so that only a flush caused by counting the ad can raise it.
    const int flushes = preferences.FlushCount();

    Ads().ShowInterstitialAds();
    EXPECT_TRUE(direct->LastInterstitial().shown) << "the direct network comes first";
    EXPECT_EQ(mediation->interstitial.shows, 0);
    EXPECT_EQ(AdsManager::_totalAdsCount, 1);
    // The count is stored as an integer; std::get throws if the preference holds another type.
    EXPECT_EQ(std::get<int>(*preferences.Find("sum_count_")), 1);
    EXPECT_GT(preferences.FlushCount(), flushes) << "the count is made durable at once";

    // Closed and loaded again, the direct interstitial still waits for its cool-down: mediation serves.
    direct->LastInterstitial().Close();
    // Long enough for the 6 s replacement, far too short for the 45 s cool-down: the direct ad is
    // loaded and still may not show.
    RunSeconds(6.1);
    direct->FillInterstitial();
    RunFrames(1);
    Ads().ShowInterstitialAds();
    EXPECT_EQ(mediation->interstitial.shows, 1);
    // This is the newly filled ad, so the first one's show does not count here.
    EXPECT_FALSE(direct->LastInterstitial().shown);

    // Neither ready: nothing shown, nothing counted, and still the log line.
    Ads().ShowInterstitialAds();
    // The mediation ad was used up by the request before and the direct one is still cooling down.
    // Three requests and two shown ads make the 3 + 2 = 5 error lines below.
    EXPECT_EQ(mediation->interstitial.shows, 1);
    EXPECT_EQ(AdsManager::_totalAdsCount, 2);
    // One "ShowInterstitialAd" a request, and the attribution's line for each of the two ads shown.
    EXPECT_EQ(captured.Count(LogLevel::Error), 5);
    EXPECT_TRUE(captured.Contains("onWingpostEvent ShowVoxbayInterstitialAds"));
    EXPECT_TRUE(captured.Contains("onWingpostEvent ShowMaxInterstitialAds"));
    EXPECT_TRUE(captured.Contains("ShowInterstitialAd"));

    // The cool-down counts fixed steps from the show: once they pass 45 s the direct one serves again.
    ASSERT_TRUE(Ads()._FullScreenAdPlaying);
    // The limit of 60 s only keeps the loop from running on. If the flag never cleared, the direct
    // ad would not show and the last check would fail.
    RunUntil([] { return !Ads()._FullScreenAdPlaying; }, 60);
    Ads().ShowInterstitialAds();
    EXPECT_TRUE(direct->LastInterstitial().shown);
}

TEST_F(AdOrchestrationTest, TheCoolDownEndsOnceTheFixedStepsSinceTheShowPass45Seconds) {
    StartGameWithAdsRunning();
    direct->FillInterstitial();
    RunFrames(1);
    Ads().ShowInterstitialAds();
    // 45 s of fixed steps of 0.02 s, summed in single precision as the engine does.
    RunSeconds(44.9);
    // 45 s is 2250 steps of 0.02 s. Rounding in the running sum can shift the end by a few steps,
    // so the test looks 0.1 s before and 0.1 s after.
    EXPECT_TRUE(Ads()._FullScreenAdPlaying);
    RunSeconds(0.2);
    EXPECT_FALSE(Ads()._FullScreenAdPlaying);
    // The counter goes back to 0 with the flag, so the next show counts its full 45 s.
    EXPECT_EQ(Ads()._FullScreenAdCoolTime, 0);
}

TEST_F(AdOrchestrationTest, TheBannerShownIsTheDirectOneWhileItsLastLoadSucceeded) {
    StartGameWithAdsRunning();
    auto& maxBanner = mediation->banners[Units().mediationBannerUnit];
    mediation->LoadBanner(Units().mediationBannerUnit);
    RunFrames(1);
    EXPECT_TRUE(Ads().isMaxBannerLoaded);
    EXPECT_FALSE(maxBanner.shown) << "the mediation banner hides itself when it loads";
    // The count tells a banner hidden on loading from one that was merely never shown.
    EXPECT_EQ(maxBanner.hides, 1);
    ASSERT_NE(direct->banner, nullptr);
    EXPECT_EQ(direct->banner->size.width, 480) << "the adaptive banner is as wide as the screen";
    EXPECT_EQ(direct->banner->loads, 1);

    direct->banner->Load();
    RunFrames(1);
    Ads().ShowBanner();
    EXPECT_TRUE(direct->banner->shown);
    EXPECT_FALSE(maxBanner.shown);

    // One failed load is enough to change the choice, though the direct banner had loaded and been
    // shown before.
    direct->banner->Fail();
    RunFrames(1);
    Ads().ShowBanner();
    EXPECT_FALSE(direct->banner->shown);
    EXPECT_TRUE(maxBanner.shown);

    // Hiding covers both networks, whichever banner is up.
    Ads().HideBanner();
    EXPECT_FALSE(maxBanner.shown);
    EXPECT_FALSE(direct->banner->shown);
}

TEST_F(AdOrchestrationTest, AnMRecThatFailsIsNeverAskedForAgainAndNeverShows) {
    StartGameWithAdsRunning();
    LogCapture captured;
    mediation->FailMRec(Units().mediationMRecUnit);
    RunFrames(1);
    EXPECT_TRUE(captured.Contains("OnMRecAdLoadFailedEvent " + Units().mediationMRecUnit));
    Ads().ShowMRecAds();
    // The request has to stop in the game: the script must not even receive a show call.
    EXPECT_EQ(mediation->mrecs[Units().mediationMRecUnit].shows, 0);

    // The game does not ask for this load, the script simply delivers it. It shows that the
    // earlier failure does not block a banner that arrives later.
    mediation->LoadMRec(Units().mediationMRecUnit);
    RunFrames(1);
    EXPECT_TRUE(Ads().isMRecAdsLoaded());
    EXPECT_FALSE(mediation->mrecs[Units().mediationMRecUnit].shown) << "it hides itself when it loads";
    Ads().ShowMRecAds();
    EXPECT_TRUE(mediation->mrecs[Units().mediationMRecUnit].shown);
}

TEST_F(AdOrchestrationTest, AnAppOpenAdShowsOnEveryReturnOnceTheSdkIsUp) {
    StartGame();
    // A pause followed by its end is how a return to the game looks to the ad manager.
    GetScene().NotifyPause(true);
    GetScene().NotifyPause(false);
    EXPECT_EQ(mediation->appOpenLoads, 0) << "before the SDK is up a return asks it nothing";
    mediation->FinishInitializing();
    RunFrames(1);
    // This load comes from the SDK finishing, not from the earlier return, which is not made up
    // for.
    EXPECT_EQ(mediation->appOpenLoads, 1);

    mediation->appOpenReady = true;
    GetScene().NotifyPause(true);
    GetScene().NotifyPause(false);
    EXPECT_EQ(mediation->appOpenShows, 1);
    mediation->CloseAppOpen(Units().mediationAppOpenUnit);
    RunFrames(1);
    // The load counts add up: one when the SDK came up, one on closing, and below one for a return
    // that found nothing ready.
    EXPECT_EQ(mediation->appOpenLoads, 2) << "a closed app-open ad is replaced at once";
    GetScene().NotifyPause(true);
    GetScene().NotifyPause(false);
    EXPECT_EQ(mediation->appOpenShows, 1);
    EXPECT_EQ(mediation->appOpenLoads, 3) << "none ready: one is asked for";
}

TEST_F(AdOrchestrationTest, APlayerQualifiesForMilestonesAfterFiveAdsAndTwentyMinutes) {
    const struct {
        const char* name;
        int adsShown;
        // Seconds. In the cases with twice the limit an hour is beyond both 20 and 40 minutes, so
        // the number of ads alone decides them: 9 is short of 2 · 5 and 10 is enough.
        double secondsSinceInstall;
        int multiple;
        bool qualifies;
    } cases[] = {
        {"five ads, 19 minutes", 5, 19 * 60, 1, false},
        {"four ads, a week", 4, 7 * 86400, 1, false},
        {"five ads, 20 minutes", 5, 20 * 60, 1, true},
        {"nine ads, an hour, twice the limit", 9, 3600, 2, false},
        {"ten ads, an hour, twice the limit", 10, 3600, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty store makes each case a first launch, so the install time is written anew by
        // the start below. The ad count has to be in place before that start.
        preferences = MemoryPreferenceStore();
        preferences.SetInt("sum_count_", c.adsShown);
        StartGame();
        // Advanced only after the start has noted the install time; earlier it would move that
        // time too and leave no time passed.
        clock.Advance(c.secondsSinceInstall);
        EXPECT_EQ(AdsManager::isVideoCountMeet(c.multiple), c.qualifies);
    }
}

TEST_F(AdOrchestrationTest, TheInstallTimeIsWrittenOnceAndReadBackAndAnUnreadableOneCountsFromNowOnce) {
    StartGame();
    EXPECT_EQ(preferences.GetString("inst_time"), "06/01/2026 12:00:00") << "the local time of the first launch";
    // The clock moves an hour between two starts on the same store, so a rewritten time would read
    // 13:00.
    clock.Advance(3600);
    StartGame();
    EXPECT_EQ(preferences.GetString("inst_time"), "06/01/2026 12:00:00") << "written once";
    EXPECT_DOUBLE_EQ(Ads().GetInstallTimeSeconds(), 3600);

    // Written under another culture's rules, it cannot be read back: it counts from now, written readable.
    preferences.SetString("inst_time", "01.06.2026 12:00:00");
    {
        // The capture lives in its own block, so the one for the later start begins empty and can
        // count 0 warnings.
        LogCapture captured;
        StartGame();
        EXPECT_TRUE(captured.Contains("The install time \"01.06.2026 12:00:00\" cannot be read; it counts from now"));
        EXPECT_EQ(captured.Count(LogLevel::Warning), 1);
    }
    // 12:00 plus the hour advanced above: the current time replaces the unreadable text, in the
    // form that can be read back.
    EXPECT_EQ(preferences.GetString("inst_time"), "06/01/2026 13:00:00");
    EXPECT_DOUBLE_EQ(Ads().GetInstallTimeSeconds(), 0);
    clock.Advance(600);
    LogCapture captured;
    StartGame();
    EXPECT_EQ(captured.Count(LogLevel::Warning), 0) << "the rewritten time reads back";
    EXPECT_DOUBLE_EQ(Ads().GetInstallTimeSeconds(), 600);
}

TEST(GeneralDateTimeTextTest, ReadsBackWhatItWritesAndNothingElse) {
    const CivilDateTime moment{2026, 12, 31, 23, 59, 58};
    EXPECT_EQ(GeneralDateTimeText(moment), "12/31/2026 23:59:58");
    EXPECT_EQ(ParseGeneralDateTimeText("12/31/2026 23:59:58"), moment);
    EXPECT_EQ(ParseGeneralDateTimeText("02/29/2024 00:00:00"), (CivilDateTime{2024, 2, 29, 0, 0, 0}));
    // Each text breaks one rule: month first, seconds required, hours up to 23, real calendar days
    // (2025 has no 29 February, June no 31st), two digits, slashes, and nothing after the seconds.
    // Refusing is better than reading a different moment, as a swapped day and month would give.
    for (const char* unreadable : {"", "31/12/2026 23:59:58", "12/31/2026 23:59", "12/31/2026 24:00:00",
                                   "02/29/2025 00:00:00", "06/31/2026 10:00:00", "12/31/2026 23:59:58 ",
                                   "1/2/2026 3:04:05 PM", "12-31-2026 23:59:58", "00/01/0000 00:00:00"}) {
        EXPECT_FALSE(ParseGeneralDateTimeText(unreadable)) << unreadable;
    }
}

}  // namespace
