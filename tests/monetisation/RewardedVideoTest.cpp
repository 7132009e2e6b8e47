/*
 * Checks what rewarded videos pay on the direct and the mediation network, for offline earnings,
 * level-up bonuses, floors and boosters. A test fills a network, presses a video button, then
 * plays the network's part by sending the reward and close callbacks in a chosen order. The game
 * pays 0.25 s after the reward callback, and many cases place a close, another press or a change
 * of coins inside that gap. Offline earnings and level-up bonuses arrive on the reward panel and
 * reach the wallet only when collected; floors and boosters take effect directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boosters/Timer.h"
#include "engine/Button.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "floor/FloorsManager.h"
#include "game/GameManager.h"
#include "game/Income.h"
#include "game/Lvl.h"
#include "game/UpdateData.h"
#include "monetisation/AdsFixture.h"
#include "ui/Effects.h"
#include "ui/MoveToCoinsTopPanel.h"
#include "ui/UIGetBonusCoins.h"

namespace {

enum class Network { Direct, Mediation };
// What the player does with a video that started.
enum class Script { WatchedThenClosed, ClosedEarly, RewardAndCloseTogether, CloseThenReward };

class RewardedVideoTest : public AdsFixture {
protected:
    // The frame after the fill lets the game take notice of the video before a button asks for it.
    void ReadyVideoOn(Network network) {
        network == Network::Direct ? direct->FillRewarded() : mediation->FillRewarded();
        RunFrames(1);
    }
    // The player earns the reward (the video ran to its end).
    void EarnReward(Network network) {
        // On the direct network the callbacks go to the latest ad object, so one must have been
        // filled before; the mediation has a single rewarded slot.
        network == Network::Direct ? direct->LastRewarded().EarnReward() : mediation->GrantReward();
    }
    void CloseVideo(Network network) {
        network == Network::Direct ? direct->LastRewarded().Close() : mediation->CloseRewarded();
    }
    void Play(Script script, Network network) {
        switch (script) {
            case Script::WatchedThenClosed:
                EarnReward(network);
                // One second is longer than the 0.25 s before payment, so the reward is already
                // paid when the close arrives.
                RunSeconds(1);
                CloseVideo(network);
                break;
            case Script::ClosedEarly:
                CloseVideo(network);
                break;
            case Script::RewardAndCloseTogether:
                // No frame runs between the two calls, so the close is handled while the reward
                // still waits to be paid.
                EarnReward(network);
                CloseVideo(network);
                break;
            case Script::CloseThenReward:
                CloseVideo(network);
                EarnReward(network);
                break;
        }
    }
    // The two answers differ in reach. For the direct network it is whether the latest ad was
    // shown, with the empty check first because there may be none yet. For the mediation it is
    // whether the count of shows has left zero, so it stays true after the first video and cannot
    // tell a second one apart.
    bool VideoShown(Network network) {
        return network == Network::Direct ? !direct->rewardeds.empty() && direct->LastRewarded().shown
                                          : mediation->rewarded.shows > 0;
    }

    SceneObject& OfflinePanel() { return *GameManager::GM->panelOfflineEarnings; }
    SceneObject& RewardPanel() { return Find("PanelReward"); }
    double RewardShown() { return GameManager::GM->rewardPanel->rewardCoins; }
    bool CoinEffectPlaying() { return Effects::In->coinEffect->Object().ActiveSelf(); }
    // Collects whatever the reward panel offers and waits for the coin to land.
    void CollectIfOffered() {
        if (RewardPanel().ActiveSelf()) {
            TapIn("PanelReward", "CollectButton");
            RunSeconds(2.5);
        }
    }

    // The second floor's gate open and this much in the wallet; the first floor makes nothing meanwhile.
    void ReadySecondFloor(double coins) {
        // With the machine stopped the wallet changes only through what a test does, which lets
        // the tests compare coins exactly.
        Machine(0).SetEnabled(false);
        Lvl::LV->currentLvl = UpdateData::UD->openFloorEachAmountLvl;
        Lvl::LV->UpdateFloorLocks();
        Income::I->ChangeCoins(coins - GameManager::GM->coins);
        RunFrames(1);
    }
    SceneObject& SecondFloorCover() { return *SaveManager::SM->emptyFloors[1]; }
    bool ChooserOpen() { return GameManager::GM->panelChooseItem->ActiveSelf(); }
    Boosters::Timer& Booster(std::string_view name) { return *Find(name).GetComponent<Boosters::Timer>(); }
    bool Active(std::string_view booster) { return Booster(booster).state == Boosters::Timer::State::Activated; }
    // The player reaches the next level and the level-up panel opens with its bonus.
    void LevelUp() {
        // The experience needed to leave level n is at index n - 1: a player on level 1 gets
        // expUpLvl[0] and reaches level 2.
        Lvl::LV->IncreaseExpLvl(Lvl::LV->expUpLvl.at(static_cast<std::size_t>(Lvl::LV->currentLvl - 1)));
        ASSERT_TRUE(RunUntil([] { return Lvl::LV->lvlUp->Interactable(); }, 5));
        Tap("LevelUp");
        ASSERT_TRUE(Find("PanelBonusLvlUp").ActiveSelf());
    }
    // The bonus of the level just reached.
    static double LevelUpBonus() { return Lvl::LV->bonusCoins.at(static_cast<std::size_t>(Lvl::LV->currentLvl - 2)); }
};

TEST_F(RewardedVideoTest,
       EachNetworkPaysTheDoubledOfflineEarningsForARewardAndOnlyTheDirectOnePaysTheFreeAmountOnAnEarlyClose) {
    struct Case {
        const char* name;
        Network network;
        Script script;
        double firstShown;  // on the reward panel the frame after the script; 0: the panel is shut then
        double paid;
        bool coinEffect;
    };
    const Case cases[] = {
        {"direct, watched to the end", Network::Direct, Script::WatchedThenClosed, 36000, 36000, true},
        {"direct, closed early", Network::Direct, Script::ClosedEarly, 18000, 18000, false},
        // The reward is paid 0.25 s after its callback: a close within that time pays the free amount
        // first, and the reward then replaces it on the panel.
        {"direct, closed with the reward", Network::Direct, Script::RewardAndCloseTogether, 18000, 36000, true},
        {"direct, closed before the reward", Network::Direct, Script::CloseThenReward, 18000, 36000, true},
        {"mediation, watched to the end", Network::Mediation, Script::WatchedThenClosed, 36000, 36000, true},
        {"mediation, closed early", Network::Mediation, Script::ClosedEarly, 0, 0, false},
        {"mediation, closed with the reward", Network::Mediation, Script::RewardAndCloseTogether, 0, 36000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartReturningPlayerWithAdsRunning();
        ASSERT_TRUE(OfflinePanel().ActiveSelf());
        ReadyVideoOn(c.network);
        // The count is compared with its value before the tap, so the check does not depend on
        // what was counted earlier.
        const int counted = AdsManager::_totalAdsCount;
        audio.Clear();

        TapIn("PanelOfflineEarnings", "VideoButton");
        EXPECT_TRUE(VideoShown(c.network));
        EXPECT_FALSE(OfflinePanel().ActiveSelf()) << "the panel closes once the video starts";
        EXPECT_EQ(AdsManager::_totalAdsCount, counted + 1);

        Play(c.script, c.network);
        // A single frame is well inside the 0.25 s, so this sees what the close alone paid. When
        // the reward and the close come together on the direct network, the panel offers 18000
        // here and 36000 after the next wait.
        RunFrames(1);
        EXPECT_EQ(RewardPanel().ActiveSelf(), c.firstShown > 0);
        if (c.firstShown > 0) {
            EXPECT_EQ(RewardShown(), c.firstShown);
        }
        // Together with the frame above this passes the 0.25 s, so a reward that was waiting has
        // now been paid.
        RunSeconds(0.3);
        EXPECT_EQ(RewardPanel().ActiveSelf(), c.paid > 0);
        EXPECT_EQ(CoinEffectPlaying(), c.coinEffect);
        // The sound and the coin effect belong to a paid reward; the free amount after an early
        // close brings neither.
        EXPECT_EQ(audio.CountOf("OnVideoWatched"), c.coinEffect ? 1 : 0);
        CollectIfOffered();
        // The balance is compared with the payment itself, so the wallet has to be empty when a
        // case starts.
        EXPECT_EQ(GameManager::GM->coins, c.paid);
    }
}

TEST_F(RewardedVideoTest, TheLevelUpPanelsVideoPaysTheDoubledBonusToTheEndAndOnlyTheDirectNetworkPaysThePlainOneEarly) {
    const struct {
        const char* name;
        Network network;
        Script script;
        double paidInBonuses;
    } cases[] = {
        {"direct, watched to the end", Network::Direct, Script::WatchedThenClosed, 2},
        {"direct, closed early", Network::Direct, Script::ClosedEarly, 1},
        {"mediation, watched to the end", Network::Mediation, Script::WatchedThenClosed, 2},
        {"mediation, closed early", Network::Mediation, Script::ClosedEarly, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartGameWithAdsRunning();
        // The level has to rise before the video is asked for, because the button is on the panel
        // this opens and LevelUpBonus reads the level just reached.
        LevelUp();
        ReadyVideoOn(c.network);
        TapIn("PanelBonusLvlUp", "VideoButton");
        ASSERT_TRUE(VideoShown(c.network));
        Play(c.script, c.network);
        RunSeconds(0.5);
        // What the video pays is offered on the reward panel, which pays it when collected.
        EXPECT_EQ(RewardPanel().ActiveSelf() ? RewardShown() : 0, c.paidInBonuses * LevelUpBonus());
    }
}

// Each case presses both buttons of the offline panel, in one order or the other, and collects
// after each press. The first route that pays closes the panel, so the second press must add
// nothing: free first stays at 18000, and a watched video first stays at 36000. With no video
// ready, pressing the video button first leaves the panel open, and the free button then pays its
// 18000.
TEST_F(RewardedVideoTest, NoBonusIsPaidTwiceWhicheverRouteThePlayerPressesFirst) {
    struct Case {
        const char* name;
        std::optional<Network> ready;
        bool videoFirst;
        double paid;
    };
    const Case cases[] = {
        {"free, then video (ready on direct)", Network::Direct, false, 18000},
        {"free, then video (ready on mediation)", Network::Mediation, false, 18000},
        {"free, then video (none ready)", std::nullopt, false, 18000},
        {"video (direct), then free", Network::Direct, true, 36000},
        {"video (mediation), then free", Network::Mediation, true, 36000},
        {"video (none ready), then free", std::nullopt, true, 18000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartReturningPlayerWithAdsRunning();
        if (c.ready) {
            ReadyVideoOn(*c.ready);
        }
        const SceneObject& free = FindIn("PanelOfflineEarnings", "FreeButton");
        const SceneObject& video = FindIn("PanelOfflineEarnings", "VideoButton");
        // The order of the two pointers is the order of the presses. The second tap is made even
        // when its button has gone with the panel, since that is the press that could pay twice.
        for (const SceneObject* pressed : c.videoFirst ? std::vector{&video, &free} : std::vector{&free, &video}) {
            pointer->TapObject(*pressed);
            RunFrames(1);
            // Only here has a video really started, so only here are there callbacks to send. Half
            // a second covers the 0.25 s before the payment.
            if (c.ready && c.videoFirst && pressed == &video) {
                EarnReward(*c.ready);
                CloseVideo(*c.ready);
                RunSeconds(0.5);
            }
            CollectIfOffered();
        }
        if (c.ready && !c.videoFirst) {
            EXPECT_FALSE(VideoShown(*c.ready)) << "the video button went with the panel";
        }
        EXPECT_EQ(GameManager::GM->coins, c.paid);
        EXPECT_FALSE(OfflinePanel().ActiveSelf());
        EXPECT_FALSE(RewardPanel().ActiveSelf());
    }
}

TEST_F(RewardedVideoTest, WithNoVideoReadyTheRequestIsLoggedNothingIsCountedAndThePanelStaysOpen) {
    StartReturningPlayerWithAdsRunning();
    // Offline earnings is what this button would ask for and also the value after a start, so a
    // different purpose is set first; otherwise the check below could not notice a change.
    Ads().currentVideoType = VideoType::UnlockFloor;
    // An unchanged flush count shows that the refused request wrote no preferences either.
    const int flushes = preferences.FlushCount();
    LogCapture captured;
    TapIn("PanelOfflineEarnings", "VideoButton");
    EXPECT_TRUE(captured.Contains("TamarindAds rewardvideo not ready"));
    EXPECT_EQ(Ads().currentVideoType, VideoType::UnlockFloor) << "a request that shows nothing changes nothing";
    EXPECT_EQ(AdsManager::_totalAdsCount, 0);
    EXPECT_EQ(preferences.FlushCount(), flushes);
    EXPECT_TRUE(OfflinePanel().ActiveSelf());
    // This wait is longer than the delay before a payment, so a reward wrongly set going by the
    // press would have opened the panel by now.
    RunSeconds(1);
    EXPECT_FALSE(RewardPanel().ActiveSelf());
}

// Floor 2 costs 45000 and its video halves that to 22500, so a watched video takes 30000 down to
// 7500. Without the reward both the coins and the chooser stay as they were, on either network.
TEST_F(RewardedVideoTest, AFloorBoughtByVideoPaysHalfItsPriceOnlyOnceTheRewardCame) {
    const struct {
        const char* name;
        Network network;
        bool watched;
    } cases[] = {
        {"direct, watched", Network::Direct, true},
        {"direct, closed early", Network::Direct, false},
        {"mediation, watched", Network::Mediation, true},
        {"mediation, closed early", Network::Mediation, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartGameWithAdsRunning();
        Machine(0).SetEnabled(false);
        Lvl::LV->currentLvl = UpdateData::UD->openFloorEachAmountLvl;
        Lvl::LV->UpdateFloorLocks();
        Income::I->ChangeCoins(30000 - GameManager::GM->coins);
        ReadyVideoOn(c.network);
        SceneObject& cover = *SaveManager::SM->emptyFloors[1];
        // The button is looked up under the second floor's own cover, because other floors and
        // panels use the same button name.
        pointer->TapObject(*cover.FindChild("VideoButton"));
        ASSERT_TRUE(VideoShown(c.network));
        if (c.watched) {
            EarnReward(c.network);
        }
        CloseVideo(c.network);
        RunSeconds(0.5);
        // The chooser opens for a paid floor only, so the coins and the open panel have to agree.
        EXPECT_EQ(GameManager::GM->coins, c.watched ? 7500 : 30000);
        EXPECT_EQ(GameManager::GM->panelChooseItem->ActiveSelf(), c.watched);
        EXPECT_FALSE(RewardPanel().ActiveSelf()) << "an early close pays nothing for a floor";
    }
}

// The sequence of a watched 39-hour run that left the wallet negative: a booster's video watched on the
// direct network and closed, and, while its reward was on its way, the floor's video button pressed.
TEST_F(RewardedVideoTest, AFloorIsPaidOnceWhileAnotherVideosRewardIsStillOnItsWay) {
    StartGameWithAdsRunning();
    ReadySecondFloor(30000);
    ReadyVideoOn(Network::Direct);
    // Both networks are filled beforehand because the two presses come within 0.25 s of each
    // other. The first press uses up the direct video, and the second must still find one on the
    // mediation.
    ReadyVideoOn(Network::Mediation);
    Tap("BoosterProfitValue");
    ASSERT_TRUE(VideoShown(Network::Direct));
    direct->LastRewarded().EarnReward();
    direct->LastRewarded().Close();
    RunFrames(1);  // the reward reached the game and waits its 0.25 s
    pointer->TapObject(*SecondFloorCover().FindChild("VideoButton"));
    ASSERT_TRUE(VideoShown(Network::Mediation));
    // The booster's payment falls due in this wait while the floor's video is still running. If
    // the payment went by the latest request instead of its own video, the 22500 would be taken
    // here.
    RunSeconds(0.5);
    EXPECT_TRUE(Active("BoosterProfitValue")) << "the booster's reward went to the booster";
    EXPECT_EQ(GameManager::GM->coins, 30000) << "the floor waits for its own video";
    // Only now does the floor's own reward arrive, and 30000 - 22500 leaves 7500.
    mediation->GrantReward();
    mediation->CloseRewarded();
    RunSeconds(0.5);
    EXPECT_EQ(GameManager::GM->coins, 7500);
    EXPECT_TRUE(ChooserOpen());
    EXPECT_EQ(FloorsManager::In->pendingFloor, nullptr) << "paid once, the floor is no longer waiting";
}

// The payment checks the floor and the wallet again when it falls due, not when the video starts.
// With 20000 spent meanwhile, 10000 cannot cover 22500 and nothing is taken. Bought meanwhile for
// the full 45000, 100000 becomes 55000 and the video price is not added to that. A second reward
// callback finds the floor already paid and takes nothing more. In every case no floor may be left
// pending.
TEST_F(RewardedVideoTest, AFloorsVideoRewardPaysItOnlyWhenTheFloorIsStillToBuyAndTheCoinsCoverItsPrice) {
    const struct {
        const char* name;
        double coins;
        std::function<void()> meanwhile;  // between the reward and its payment
        double left;
        bool bought;         // the chooser is open for the floor
        const char* logged;  // an error line that says why nothing was paid; nullptr: none
    } cases[] = {
        {"paid", 30000, [] {}, 7500, true, nullptr},
        {"the coins fell below the price", 30000, [] { Income::I->ChangeCoins(-20000); }, 10000, false,
         "Floor 2 is not bought: its video price 22K is more than the 10K coins held"},
        {"bought with coins meanwhile", 100000,
         [this] { SecondFloorCover().FindChild("BuyButton")->GetComponent<Button>()->Click(); }, 55000, true,
         "Floor 2 is bought already: it is not paid again"},
        {"a second reward for the same video", 30000, [this] { mediation->GrantReward(); }, 7500, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartGameWithAdsRunning();
        ReadySecondFloor(c.coins);
        ReadyVideoOn(Network::Mediation);
        pointer->TapObject(*SecondFloorCover().FindChild("VideoButton"));
        ASSERT_TRUE(VideoShown(Network::Mediation));
        // The capture starts after the set-up, so the error count below covers only the reward and
        // its payment.
        LogCapture captured;
        mediation->GrantReward();
        // One frame hands the reward to the game but does not reach its payment, so the step in
        // between falls inside the 0.25 s.
        RunFrames(1);
        c.meanwhile();
        mediation->CloseRewarded();
        RunSeconds(0.5);
        EXPECT_EQ(GameManager::GM->coins, c.left);
        // A refused payment logs exactly one error, and a normal one none. The repeated reward is
        // dropped without an error.
        EXPECT_EQ(captured.Count(LogLevel::Error), c.logged ? 1 : 0);
        if (c.logged) {
            EXPECT_TRUE(captured.Contains(c.logged));
        }
        EXPECT_EQ(ChooserOpen(), c.bought);
        EXPECT_EQ(FloorsManager::In->pendingFloor, nullptr);
    }
}

// A second video button is pressed while the first video's reward still waits. The waiting reward
// must keep the purpose it was earned for, both when the second press starts a video and when it
// finds none.
TEST_F(RewardedVideoTest, ARewardPaysWhatItsOwnVideoWasForWhateverThePlayerPressedSince) {
    const struct {
        const char* name;
        bool levelUpFirst;  // else a booster's video comes first
        Network first;      // the next press finds a video on the other network, if any
        bool secondShown;   // else none is ready then
    } cases[] = {
        {"a booster, then another booster's video", false, Network::Direct, true},
        {"a booster, then another booster with no video", false, Network::Direct, false},
        // The direct network's close offers the plain amount at once, over the booster bar: the mediation
        // video leaves the bar in reach while its reward is on its way.
        {"the level-up's bonus, then a booster's video", true, Network::Mediation, true},
        {"the level-up's bonus, then a booster with no video", true, Network::Mediation, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartGameWithAdsRunning();
        if (c.levelUpFirst) {
            LevelUp();
        }
        // The second video uses the other network, so VideoShown can tell it from the first, which
        // has already counted as shown.
        const Network second = c.first == Network::Direct ? Network::Mediation : Network::Direct;
        ReadyVideoOn(c.first);
        if (c.levelUpFirst) {
            TapIn("PanelBonusLvlUp", "VideoButton");
        } else {
            Tap("BoosterProductionSpeed");
        }
        ASSERT_TRUE(VideoShown(c.first));
        EarnReward(c.first);
        CloseVideo(c.first);
        RunFrames(1);  // the reward waits its 0.25 s
        if (c.secondShown) {
            // It is filled only after the first video has closed, so the first press can find a
            // video on its intended network alone.
            ReadyVideoOn(second);
        }
        Tap("BoosterTruckSpeed");
        // Where no video was made ready, the other network must have shown nothing.
        ASSERT_EQ(VideoShown(second), c.secondShown);
        RunSeconds(0.5);
        EXPECT_FALSE(Active("BoosterTruckSpeed")) << "the truck booster waits for its own video";
        if (c.levelUpFirst) {
            EXPECT_EQ(RewardShown(), 2 * LevelUpBonus()) << "the level-up's doubled bonus is offered";
            CollectIfOffered();
        } else {
            EXPECT_TRUE(Active("BoosterProductionSpeed"));
        }
        // Once its own reward comes, the second press gets its booster too, so keeping the
        // purposes apart loses neither reward.
        if (c.secondShown) {
            EarnReward(second);
            CloseVideo(second);
            RunSeconds(0.5);
            EXPECT_TRUE(Active("BoosterTruckSpeed"));
        }
    }
}

// The plain 18000 is already collected when the late reward arrives, so there is no offer left on
// the panel to replace. The reward must add only the missing 18000; paying the doubled amount in
// full would end at 54000.
TEST_F(RewardedVideoTest, ARewardAfterTheDirectVideosEarlyCloseBringsThePlainAmountUpToTheDoubledOneInAll) {
    StartReturningPlayerWithAdsRunning();
    ReadyVideoOn(Network::Direct);
    TapIn("PanelOfflineEarnings", "VideoButton");
    direct->LastRewarded().Close();
    // One frame is enough for the plain amount, because the direct network's early close pays
    // without the 0.25 s delay.
    RunFrames(1);
    CollectIfOffered();
    ASSERT_EQ(GameManager::GM->coins, 18000) << "the early close paid the plain amount";
    direct->LastRewarded().EarnReward();  // the network's reward comes late
    // The late reward still waits its 0.25 s before the panel offers the rest.
    RunSeconds(0.5);
    CollectIfOffered();
    EXPECT_EQ(GameManager::GM->coins, 36000);
}

TEST_F(RewardedVideoTest, AVideoPurposeIsNamedInAnyLetterCaseAndAnUnknownNameShowsNothing) {
    StartGameWithAdsRunning();
    ReadyVideoOn(Network::Mediation);
    LogCapture captured;
    // A video is ready at this point, so the refusal can come only from the name.
    EXPECT_FALSE(Ads().OnClick_ShowRewardedVideo("DoubleCoins"));
    EXPECT_EQ(mediation->rewarded.shows, 0);
    // Offline earnings is the purpose the game starts with.
    EXPECT_EQ(Ads().currentVideoType, VideoType::OfflineEarnings) << "a refused name changes nothing";
    EXPECT_EQ(captured.Count(LogLevel::Error), 1);
    EXPECT_TRUE(Ads().OnClick_ShowRewardedVideo("levelup"));
    EXPECT_EQ(Ads().currentVideoType, VideoType::LevelUp);
    // The show count proves that the lower-case name started a video and did more than set the
    // purpose.
    EXPECT_EQ(mediation->rewarded.shows, 1);
}

// The mark of a reward paid for one video must not make a later video look as if it had been
// watched. If it did, the early close on the direct network would be taken for a rewarded one and
// the free 18000 would never be offered.
TEST_F(RewardedVideoTest, ARewardLeftOverFromAnEarlierVideoDoesNotSwallowTheNextEarlyClose) {
    StartReturningPlayerWithAdsRunning();
    // A booster video paid through mediation leaves its reward marked...
    ReadyVideoOn(Network::Mediation);
    // The video is asked for directly and not through a booster button, which leaves the offline
    // panel open for the second video.
    ASSERT_TRUE(Ads().ShowRewardedVideo(VideoType::ReloadBoosters));
    mediation->GrantReward();
    mediation->CloseRewarded();
    RunSeconds(0.5);
    // This makes sure the first reward really went through; without it the rest of the test would
    // prove nothing about a leftover mark.
    ASSERT_EQ(Ads().statistics.rewardedWatched, 1) << "its reward was paid";
    // ... and the next doubling video on the direct network, closed early, still pays the free amount.
    ReadyVideoOn(Network::Direct);
    TapIn("PanelOfflineEarnings", "VideoButton");
    // No reward is sent for this video, so the 18000 can come only from the early close.
    direct->LastRewarded().Close();
    RunSeconds(0.5);
    CollectIfOffered();
    EXPECT_EQ(GameManager::GM->coins, 18000);
}

}  // namespace
