/*
 * Drives the whole game, headless, against the local ad service and checks what the player then
 * sees, presses and is paid. A test first sets the fill rates, so that it is known which source
 * serves, then starts the game, answers the consent form and steps game time to the moment in
 * question. Objects are found by name, and the ads are closed through their own buttons. The
 * settings, the consent file and its folder last for the whole test, so a second start within one
 * test meets what the first left behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/GameManager.h"
#include "game/Lvl.h"
#include "monetisation/AdsManager.h"
#include "persistence/SavedGameFixture.h"
#include "platform/GameSettings.h"
#include "scene/GameScene.h"
#include "scene/PressableOverlaps.h"
#include "services/FixedScreen.h"
#include "services/HouseAdScreen.h"
#include "services/LocalAdService.h"
#include "store/TemporaryDirectory.h"
#include "ui/MoveToCoinsTopPanel.h"
#include "ui/Tutorial.h"

namespace {

// The real game on the local house-ad service, headless: its ads load in game time, show on the screen's
// top layer, and are closed by pressing their buttons. Fills are certain unless a test says otherwise.
class HouseAdServiceTest : public SavedGameFixture {
protected:
    // The list holds pointers, so the loop writes into settings itself. The first number is the
    // fill rate, the second the seconds a load takes. A test that wants one source silent then
    // only has to set that source's fillRate to 0.
    HouseAdServiceTest() {
        for (HouseAdServing* serving :
             {&settings.mediationInterstitial, &settings.mediationRewarded, &settings.mediationBanner,
              &settings.mediationMRec, &settings.mediationAppOpen, &settings.directInterstitial,
              &settings.directRewarded, &settings.directBanner}) {
            *serving = {1, 1};
        }
    }
    // A derived class's members are destroyed before its base's, so houseAds would go while the
    // fixture's pointer and session still stood. Both are therefore let go by hand here.
    ~HouseAdServiceTest() override {
        pointer.reset();
        session.reset();  // the game goes before the service it uses
    }

    // The fixture gets a bare pointer and houseAds keeps the ownership. Another call builds the
    // new service first and then destroys the former one, so a pointer from an earlier call is
    // good only until then.
    LocalAdService* MakeHouseAds() override {
        houseAds = std::make_unique<LocalAdService>(callbacks, settings, ConsentFile(), 7);
        return houseAds.get();
    }
    // Tests remove, damage or replace this file to choose what the next start finds; an answer
    // left in it means that no form comes up.
    std::filesystem::path ConsentFile() const { return folder.Path() / "consent.json"; }

    // The player says yes to the consent form, and both sources load their first ads.
    void AgreeAndWaitForAds() {
        // A failed ASSERT leaves this helper only: the calling test goes on and fails at its own
        // checks. The form must still be unanswered, so a test that starts more than once removes
        // the consent file first.
        ASSERT_TRUE(RunUntil([&] { return Shown("ConsentForm"); }, 1));
        Tap("ConsentAccept");
        // The direct rewarded load is asked for 3 s after the start and takes at most 1.25 s, so
        // it is in after 4.25 s; 5 s leaves some room.
        RunSeconds(5);
    }
    // Asks for the whole chain of parents: a view that is switched on under a hidden parent counts
    // as not shown.
    bool Shown(std::string_view name) { return Find(name).ActiveInHierarchy(); }
    static AdsManager& Ads() { return *AdsManager::In; }
    // Names such as "Text" occur under several parents, hence the search within one. The string
    // comes back as a copy, so a kept value can be compared with a later reading.
    std::string TextOf(std::string_view parent, std::string_view name) {
        return FindIn(parent, name).GetComponent<Text>()->text;
    }

    // Members are destroyed in reverse order: houseAds goes first, while the settings it was built
    // with and the folder of its consent file still exist.
    TemporaryDirectory folder;
    GameSettings settings;
    std::unique_ptr<LocalAdService> houseAds;
};

TEST_F(HouseAdServiceTest, ARewardedVideoRunsItsFifteenSecondsAndPaysTheDoubledAmountWhenClosedAfterIt) {
    settings.directRewarded.fillRate = 0;  // mediation serves
    StartReturningPlayer();
    AgreeAndWaitForAds();
    ASSERT_TRUE(Shown("PanelOfflineEarnings"));
    TapIn("PanelOfflineEarnings", "VideoButton");
    RunFrames(1);
    ASSERT_TRUE(Shown("AdFullScreen"));
    EXPECT_FALSE(Shown("PanelOfflineEarnings"));
    EXPECT_TRUE(Shown("AdProgress"));
    EXPECT_EQ(TextOf("AdFullScreen", "ServedBy"), "House ad, served by mediation");
    EXPECT_EQ(TextOf("AdProgress", "Text"), "Reward in 15 s");
    // Half a second is left of the fifteen, and the label still says 1 s: it rounds up, so it does
    // not promise the reward too soon.
    RunSeconds(14.5);
    EXPECT_EQ(TextOf("AdProgress", "Text"), "Reward in 1 s");
    EXPECT_FALSE(Shown("PanelReward"));
    // 14.5 + 1 s is past the fifteenth second, so the reward falls due with the ad still open; the
    // bar must stop at exactly 1.
    RunSeconds(1);
    EXPECT_EQ(FindIn("AdProgress", "Fill").GetComponent<Image>()->FillAmount(), 1);
    EXPECT_TRUE(Shown("PanelReward")) << "the reward is paid while the ad still shows";
    TapIn("AdFullScreen", "Close");
    EXPECT_FALSE(Shown("AdFullScreen"));
    // The amount waits on the panel until it is collected. It is twice the 18000 that the plain
    // offer pays.
    EXPECT_EQ(GameManager::GM->rewardPanel->rewardCoins, 36000);
    TapIn("PanelReward", "CollectButton");
    RunSeconds(2.5);
    EXPECT_EQ(GameManager::GM->coins, 36000);
}

TEST_F(HouseAdServiceTest, ClosingAVideoEarlyWarnsFirstAndGivesNoReward) {
    settings.mediationRewarded.fillRate = 0;  // the direct network serves
    StartReturningPlayer();
    AgreeAndWaitForAds();
    TapIn("PanelOfflineEarnings", "VideoButton");
    RunSeconds(3);
    EXPECT_EQ(TextOf("AdFullScreen", "ServedBy"), "House ad, served by the direct network");
    TapIn("AdFullScreen", "Close");
    ASSERT_TRUE(Shown("AdLeaveWarning"));
    const std::string left = TextOf("AdProgress", "Text");
    // Longer than the whole video: had it run on behind the question, the label could not still
    // read the same.
    RunSeconds(20);
    EXPECT_EQ(TextOf("AdProgress", "Text"), left) << "the video holds still while the player is asked";
    TapIn("AdLeaveWarning", "Close");  // keep watching
    EXPECT_FALSE(Shown("AdLeaveWarning"));
    // With the 3 s from before, about 6 of the 15 s are watched, so this close is early too and
    // the question comes up again for AdCloseAnyway.
    RunSeconds(3);
    TapIn("AdFullScreen", "Close");
    Tap("AdCloseAnyway");
    EXPECT_FALSE(Shown("AdFullScreen"));
    RunSeconds(1);
    EXPECT_EQ(Ads().statistics.rewardedWatched, 0);
    // The direct network's video closed early pays the plain amount.
    ASSERT_TRUE(Shown("PanelReward"));
    EXPECT_EQ(GameManager::GM->rewardPanel->rewardCoins, 18000);
}

TEST_F(HouseAdServiceTest, AnInterstitialsCloseButtonComesAfterFiveSecondsAndTheNextOneFallsBackOnMediation) {
    StartReturningPlayer();
    AgreeAndWaitForAds();
    TapIn("PanelOfflineEarnings", "FreeButton");
    // Both sources have an interstitial by now, so the label checked below also shows that the
    // direct network is preferred.
    Ads().ShowInterstitialAds();
    RunFrames(1);
    ASSERT_TRUE(Shown("AdFullScreen"));
    EXPECT_FALSE(Shown("AdProgress"));
    EXPECT_EQ(TextOf("AdFullScreen", "ServedBy"), "House ad, served by the direct network");
    EXPECT_FALSE(FindIn("AdFullScreen", "Close").ActiveSelf());
    EXPECT_EQ(TextOf("AdCountdown", "Seconds"), "5");
    // Its call to action answers a tap and keeps the player in the game.
    Tap("CallToAction");
    RunFrames(1);
    EXPECT_TRUE(Shown("AdNote"));
    RunSeconds(2.6);
    EXPECT_FALSE(Shown("AdNote"));
    // 2.6 + 2.3 s and the single frames come to just under 5 s, so the button must still be away;
    // the next 0.2 s takes the ad past the mark.
    RunSeconds(2.3);
    EXPECT_FALSE(FindIn("AdFullScreen", "Close").ActiveSelf());
    RunSeconds(0.2);
    TapIn("AdFullScreen", "Close");
    EXPECT_FALSE(Shown("AdFullScreen"));
    RunSeconds(8);  // the direct interstitial is back, but its cool-down runs
    Ads().ShowInterstitialAds();
    RunFrames(1);
    EXPECT_EQ(TextOf("AdFullScreen", "ServedBy"), "House ad, served by mediation");
}

// The app-open ad that greets a return comes with the game's own welcome-back panel: it must never pass
// for it. It says it is an ad, and what it advertises.
TEST_F(HouseAdServiceTest, TheAppOpenAdOnAReturnSaysItIsAnAdAndNeverPassesForTheWelcomeBack) {
    StartReturningPlayer();
    AgreeAndWaitForAds();
    TapIn("PanelOfflineEarnings", "FreeButton");
    TapIn("PanelReward", "CollectButton");
    RunSeconds(3);
    GameManager::GM->offlineEarningsOneSecond = 50;  // as the last truck measured before the break
    // The clock moves between the two notices, so that the hour counts as time away.
    GetScene().NotifyPause(true);
    clock.Advance(3600);
    GetScene().NotifyPause(false);
    ASSERT_TRUE(RunUntil([&] { return Shown("AdFullScreen"); }, 1));
    ASSERT_TRUE(Shown("PanelOfflineEarnings"));
    EXPECT_EQ(TextOf("AdFullScreen", "Headline"), "ADVERTISEMENT");
    const std::string tagline = TextOf("AdFullScreen", "Tagline");
    bool namesAGame = false;
    // Any of the creatives may have been picked, so the tagline passes if it opens with the
    // headline of one of them, followed by a full stop and a space.
    for (int i = 0; i < HouseAdScreen::CreativeCount(); ++i) {
        namesAGame = namesAGame || tagline.starts_with(HouseAdScreen::Creative(i).headline + ". ");
    }
    EXPECT_TRUE(namesAGame) << tagline;
    // The ad must not speak of the player's absence, which is the welcome-back panel's subject.
    EXPECT_EQ(tagline.find("away"), std::string::npos) << tagline;
    EXPECT_EQ(TextOf("AdFullScreen", "ServedBy"), "House ad, served by mediation");
    RunSeconds(3.2);  // an app-open ad's close comes after 3 s
    TapIn("AdFullScreen", "Close");
    EXPECT_FALSE(Shown("AdFullScreen"));
    EXPECT_TRUE(Shown("PanelOfflineEarnings")) << "the game's own panel waits under it";
}

TEST_F(HouseAdServiceTest, LoadsTakeAboutASecondAndSwitchedOffNothingEverComes) {
    // An error of nullptr means that the load is expected to succeed; otherwise the text must
    // appear in the log and no ad may be there.
    const struct {
        const char* name;
        bool enabled;
        double fillRate;
        const char* error;
    } cases[] = {
        {"every load fills", true, 1, nullptr},
        {"no load fills", true, 0, "Rewarded ad failed to load an ad with error : No fill"},
        {"house ads off", false, 1,
         "Rewarded ad failed to load an ad with error : No fill: house ads are switched off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.houseAdsEnabled = c.enabled;
        settings.directRewarded = {c.fillRate, 1};
        // Each case starts the game again in the same folder. With the last case's answer still on
        // file there would be no form, and so no ConsentAccept to tap.
        std::filesystem::remove(ConsentFile());
        // Made anew for each case and before the start, so that an error logged in an earlier case
        // cannot satisfy this one.
        LogCapture captured;
        StartGame();
        RunFrames(1);
        Tap("ConsentAccept");
        RunSeconds(3.5);  // the load is asked for 3 s after the start
        EXPECT_EQ(Ads().rewardBasedVideo, nullptr) << "a load takes 0.75 to 1.25 times its second";
        // Asked for at 3 s, the ad comes between 3.75 and 4.25 s: too early for the look at 3.5 s,
        // certain by this one at 4.5 s.
        RunSeconds(1);
        EXPECT_EQ(Ads().rewardBasedVideo != nullptr, c.error == nullptr);
        if (c.error) {
            EXPECT_TRUE(captured.Contains(c.error));
        }
    }
}

// Four starts on one folder: a refusal, the same refusal read back, a damaged file, and no file
// where no consent is needed.
TEST_F(HouseAdServiceTest, TheConsentAnswerIsKeptAndARefusalKeepsTheDirectNetworkOff) {
    StartGame();
    RunFrames(1);
    ASSERT_TRUE(Shown("ConsentForm"));
    Tap("ConsentRefuse");
    EXPECT_FALSE(Shown("ConsentForm"));
    // Well past the 4.25 s by which an allowed direct load would have arrived, so the missing ad
    // is due to the refusal and not to a short wait.
    RunSeconds(6);
    EXPECT_EQ(Ads().rewardBasedVideo, nullptr) << "refused: the direct network never starts";
    EXPECT_TRUE(Ads().isMaxBannerLoaded) << "mediation does not wait for consent";
    std::ifstream kept(ConsentFile());
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "{\"consent\":\"refused\"}\n");

    StartGame();
    RunFrames(3);
    EXPECT_FALSE(Shown("ConsentForm")) << "asked once";

    // A consent file that cannot be read is moved aside, and the form asks again.
    std::ofstream(ConsentFile()) << "{\"consent\": ";
    // The stream above was a temporary, closed at the end of its statement, so the broken text is
    // on disk before the game starts. It is 12 bytes long (brace, nine for the quoted key, colon,
    // space), hence the byte 12 in the message.
    LogCapture captured;
    StartGame();
    RunFrames(3);
    EXPECT_TRUE(Shown("ConsentForm"));
    EXPECT_TRUE(captured.ContainsFragment("cannot be read (it breaks off at byte 12, in /); it was kept as "));
    int keptAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        keptAside += entry.path().filename().string().starts_with("consent.json.damaged-") ? 1 : 0;
    }
    EXPECT_EQ(keptAside, 1);
    Tap("ConsentAccept");
    RunSeconds(5);
    EXPECT_NE(Ads().rewardBasedVideo, nullptr);

    // With the file gone as well there is neither an answer nor a question, and the direct network
    // must start all the same.
    settings.consentRequired = false;
    std::filesystem::remove(ConsentFile());
    StartGame();
    RunSeconds(5);
    EXPECT_FALSE(Shown("ConsentForm")) << "where the region asks for no consent";
    EXPECT_NE(Ads().rewardBasedVideo, nullptr);
}

TEST_F(HouseAdServiceTest, AConsentFileWithNoAnswerIsKeptAsideAndAFolderInItsPlaceIsLeftAlone) {
    // Each text is wrong in its own way: a number beyond a double's range, a word that is no
    // answer, and an array for an object. In the first, 12 bytes stand before the number and 5
    // make it up, which gives byte 17.
    const struct {
        const char* text;
        const char* told;
    } cases[] = {
        {R"({"consent": 1e400})", "(the number at /consent (byte 17) is beyond what the game can hold)"},
        {R"({"consent": "maybe"})", "(/consent must be \"granted\" or \"refused\")"},
        {R"(["granted"])", "(it holds no JSON object)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(ConsentFile()) << c.text;
        LogCapture captured;
        StartGame();
        RunFrames(3);
        EXPECT_TRUE(Shown("ConsentForm"));
        EXPECT_TRUE(captured.ContainsFragment(std::string("cannot be read ") + c.told + "; it was kept as "));
        EXPECT_FALSE(std::filesystem::exists(ConsentFile()));
        // Clears away the copy that was kept aside, so the next case starts from an empty folder,
        // and after the last one the path is free for the directory made below.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            std::filesystem::remove(entry.path());
        }
    }

    std::filesystem::create_directory(ConsentFile());
    LogCapture captured;
    StartGame();
    RunFrames(3);
    EXPECT_TRUE(Shown("ConsentForm"));
    EXPECT_TRUE(captured.ContainsFragment(
        "cannot be read (it is a folder, not a file); it is left as it is and the question is asked again"));
    EXPECT_TRUE(std::filesystem::is_directory(ConsentFile())) << "a folder is not the game's to move";
}

TEST_F(HouseAdServiceTest, TheBannerAndTheMRecCoverNothingAPlayerPresses) {
    StartReturningPlayer();
    AgreeAndWaitForAds();
    ASSERT_TRUE(Shown("PanelOfflineEarnings"));
    // Opens the panel afresh now that the ads have loaded; the MREC is looked for 2.1 s later.
    GameManager::GM->panelOfflineEarnings->SetActive(false);
    GameManager::GM->panelOfflineEarnings->SetActive(true);
    RunSeconds(2.1);
    ASSERT_TRUE(Shown("AdMRec"));
    EXPECT_FALSE(Shown("AdBannerMediation") || Shown("AdBannerDirect")) << "the MREC shows in the banner's stead";
    // An empty list passes. Each overlap adds a failure of its own with both paths, so one run
    // names them all.
    for (const PressableOverlap& overlap : PressableOverlaps(GetScene())) {
        ADD_FAILURE() << overlap.upper << " lies over " << overlap.lower;
    }
    TapIn("PanelOfflineEarnings", "FreeButton");
    EXPECT_FALSE(Shown("AdMRec"));
    ASSERT_TRUE(Shown("AdBannerDirect"));
    TapIn("PanelReward", "CollectButton");
    RunSeconds(2.5);
    for (const PressableOverlap& overlap : PressableOverlaps(GetScene())) {
        ADD_FAILURE() << overlap.upper << " lies over " << overlap.lower;
    }
    // The banner lies in the strip at the bottom, clear of the building's view.
    const SceneObject& banner = Find("AdBannerDirect");
    // Positions count from the canvas's centre: half the canvas down is its bottom edge, and half
    // a banner up from there sets the banner's foot on that edge.
    EXPECT_EQ(banner.localPosition.y, -GameLayout::canvasHeight / 2 + GameLayout::bannerHeight / 2);
    EXPECT_EQ(banner.size.y, GameLayout::bannerHeight);
}

// On a notch phone (390 x 844 at 3 pixels a point) the ads' views keep clear of the notch and the home
// bar as the game does: full-screen views fill the taller screen, their top row hangs from the top
// bar's top edge and their foot stands on the banner panel's; the banner and the MREC rest on it.
TEST_F(HouseAdServiceTest, OnANotchPhoneTheAdsKeepClearOfTheNotchAndTheHomeBar) {
    FixedScreen phone(1170, 2532);
    // Left, bottom, width and height in pixels: 102 are kept free at the bottom (34 points) and
    // 141 at the top (47 points), which leaves a height of 2289. It is set before the start, so
    // the layout is built for it.
    phone.SetSafeArea({0, 102, 1170, 2532 - 141 - 102});
    device.screen = &phone;
    StartGame();
    const auto top = [&](std::string_view name) { return Find(name).WorldBounds().top; };
    const auto bottom = [&](std::string_view name) { return Find(name).WorldBounds().bottom; };
    const WorldRect screen = Find("Canvas").WorldBounds();
    for (const char* view : {"AdFullScreen", "ConsentForm"}) {
        EXPECT_EQ(Find(view).WorldBounds(), screen) << view;
    }
    const float topBar = top("TopBar");
    const float bannerPanel = top("BannerStrip");
    EXPECT_NEAR(topBar - FindIn("AdFullScreen", "Close").WorldBounds().top, 0.14f, 1e-4f)
        << "as far below the top bar's edge as built";
    EXPECT_NEAR(bottom("ServedBy") - bannerPanel, -0.46f, 1e-4f);
    // Pixels to world units: 1170 pixels over 480 canvas units is 2.4375 a unit, so 102 pixels are
    // about 41.8 units, or 0.418 in the world at 0.01 a unit.
    const float homeBar = 102 / (1170.0f / 480) * 0.01f;
    EXPECT_GT(bottom("ServedBy") - screen.bottom, homeBar) << "clear of the home bar";
    // The banners hang down from the strip's top edge, while the MREC below has its foot on that
    // same edge and rises from it.
    for (const char* view : {"AdBannerMediation", "AdBannerDirect"}) {
        EXPECT_NEAR(top(view), bannerPanel, 1e-4f) << view;
    }
    EXPECT_NEAR(bottom("AdMRec"), bannerPanel, 1e-4f);
}

TEST_F(HouseAdServiceTest, TheMediationKeyNeverReachesTheLog) {
    settings.mediationSdkKey = "TopSecretMediationKey0123456789";
    LogCapture captured;
    StartReturningPlayer();
    AgreeAndWaitForAds();
    TapIn("PanelOfflineEarnings", "VideoButton");
    // Past the video's 15 s, so Close shuts the ad with no question, and the log has seen a whole
    // ad from load to reward.
    RunSeconds(16);
    TapIn("AdFullScreen", "Close");
    // Without this, a capture that caught nothing would pass the next check. That one looks for
    // the key's beginning only, so a shortened key is found too.
    EXPECT_FALSE(captured.Lines().empty());
    EXPECT_FALSE(captured.ContainsFragment("TopSecretMediationKey"));
}

TEST_F(HouseAdServiceTest, TheEarlyCloseQuestionSaysWhatClosingThenPays) {
    // Each sentence stands beside the amount that closing early really offers, so a change to the
    // wording or to the payment alone fails the test.
    const struct {
        const char* name;
        bool direct;   // else mediation serves
        bool booster;  // else the welcome back's doubled amount
        const char* says;
        double paid;
    } cases[] = {
        {"the direct network's doubling video", true, false,
         "Watch it to the end to get your reward. Closed now, you get the plain amount.", 18000},
        {"the direct network's booster video", true, true,
         "Watch it to the end to get your reward. Closed now, it gives nothing.", 0},
        {"mediation's doubling video", false, false,
         "Watch it to the end to get your reward. Closed now, it gives nothing.", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The form has to come up again in each round. Both fill rates are set below because the
        // settings still hold the last round's, where one source was at 0.
        std::filesystem::remove(ConsentFile());
        (c.direct ? settings.mediationRewarded : settings.directRewarded).fillRate = 0;
        (c.direct ? settings.directRewarded : settings.mediationRewarded).fillRate = 1;
        StartReturningPlayer();
        AgreeAndWaitForAds();
        // The booster case collects the plain welcome-back amount first, to reach the booster
        // button, so its coins are counted from there; in the other cases nothing has been
        // collected yet.
        double before = 0;
        if (c.booster) {
            TapIn("PanelOfflineEarnings", "FreeButton");
            TapIn("PanelReward", "CollectButton");
            RunSeconds(2.5);
            before = GameManager::GM->coins;
            Tap("BoosterProfitValue");
        } else {
            TapIn("PanelOfflineEarnings", "VideoButton");
        }
        RunSeconds(3);
        ASSERT_TRUE(Shown("AdFullScreen"));
        TapIn("AdFullScreen", "Close");
        ASSERT_TRUE(Shown("AdLeaveWarning"));
        EXPECT_EQ(TextOf("AdLeaveWarning", "Text"), c.says);
        Tap("AdCloseAnyway");
        RunSeconds(1);
        // The amount is read only while its panel shows: in the booster case the panel was used
        // before, and its old amount must not count as an offer.
        const double offered = Shown("PanelReward") ? GameManager::GM->rewardPanel->rewardCoins : 0;
        EXPECT_EQ(offered, c.paid) << "the question told the truth";
        // An offer alone pays nothing: the coins stay as they were, since nobody has pressed
        // CollectButton for it.
        EXPECT_EQ(GameManager::GM->coins, before);
    }
}

TEST_F(HouseAdServiceTest, NothingUnderAFullScreenAdTakesATapFromTheMomentItIsAskedFor) {
    settings.directRewarded.fillRate = 0;
    StartReturningPlayer();
    AgreeAndWaitForAds();
    // No frame is run from here to the end, so the checks below see the scene exactly as this tap
    // left it.
    TapIn("PanelOfflineEarnings", "VideoButton");
    ASSERT_FALSE(Shown("PanelOfflineEarnings")) << "the panel went as the video was asked for";
    // In the same frame, before the ad has drawn: a press on the building finds the ad.
    const Vec3 upgrade = Find("FLOOR0").WorldPosition();
    const SceneObject* hit = pointer->HitTest({upgrade.x, upgrade.y});
    ASSERT_NE(hit, nullptr);
    const SceneObject* cover = hit;
    // The press may land on any part of the ad, so the search climbs the parents to the ad's root.
    // If it runs out at the top, cover is nullptr and something outside the ad took the press.
    while (cover && cover->Name() != "AdFullScreen") {
        cover = cover->Parent();
    }
    EXPECT_NE(cover, nullptr) << hit->Name() << " took the press";
    pointer->TapObject(Find("FLOOR0"));
    EXPECT_FALSE(Shown("PanelUpdateFloor"));
}

}  // namespace
