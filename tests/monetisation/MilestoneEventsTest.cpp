/*
 * Raises the floor count and the player level in a running game and compares what each step sent
 * with a table of expected event names. Two kinds of event are told apart: once-only events such
 * as FLOOR6, remembered in the preferences under their own name, and milestones such as
 * 3RadK9Lp7X_floor6, which can be sent again. The tests step the game, then call
 * SentSinceLastLook, which waits out the send delay and returns what is new since its last call.
 * The last test follows an interstitial, which reports to attribution alone.
 */
#include <gtest/gtest.h>

#include "game/UIGetLvl.h"
#include "monetisation/AdsFixture.h"
#include "monetisation/RecordedEvents.h"

namespace {

using Names = std::vector<std::string>;

// The real game on scripted ad SDKs, its attribution and analytics events read back from events.jsonl.
// A qualified player has seen 5 full-screen ads and installed the game over 20 minutes ago.
class MilestoneEventsTest : public AdsFixture {
protected:
    MilestoneEventsTest() { recorded.PutOn(device); }

    // Sets the ad count before the game starts, then moves the clock 1201 s on, one second past
    // the 20 minutes a qualified player needs. With 5 ads the player qualifies, with 4 not. The
    // frame afterwards lets the game run once at the new time.
    void StartPlayerWithAdsSeen(int adsSeen) {
        preferences.SetInt("sum_count_", adsSeen);
        StartGameWithFirstFloor();
        clock.Advance(20 * 60 + 1);
        RunFrames(1);
    }
    // What both services received since the last look, once every send has had its wait.
    Names SentSinceLastLook() {
        // Sends leave 3 s after they are asked for, so anything the last step caused has arrived
        // by now.
        RunSeconds(3.1);
        const Names attribution = recorded.EventNames("attribution");
        const Names analytics = recorded.EventNames("analytics");
        // Compares only the part of each list not yet seen, order included. This is an EXPECT
        // because a fatal assertion cannot be used in a function that returns a value.
        EXPECT_EQ(Names(attribution.begin() + static_cast<long>(seenAttribution), attribution.end()),
                  Names(analytics.begin() + static_cast<long>(seenAnalytics), analytics.end()))
            << "milestones and once-only events go to both services";
        Names fresh(attribution.begin() + static_cast<long>(seenAttribution), attribution.end());
        // Moves both marks to the end, so an event is returned by one look only.
        seenAttribution = attribution.size();
        seenAnalytics = analytics.size();
        return fresh;
    }
    // The prompt may or may not appear after a floor is opened, so it is answered only when it is
    // up.
    void AnswerTheRatingPromptWithNever() {
        if (Find("PanelRateMe").ActiveSelf()) {
            TapIn("PanelRateMe", "Never");
        }
    }
    void RaiseLevelTo(int level) {
        // GetLvl takes the number of levels to add, not the target: going from 20 to 30 passes 10.
        Find("LevelUp").GetComponent<UIGetLvl>()->GetLvl(level - Lvl::LV->currentLvl);
        // A failure here ends this helper, not the test that called it.
        ASSERT_EQ(Lvl::LV->currentLvl, level);
    }

    RecordedEvents recorded{clock};
    // Index of the first event not yet looked at. Each service has its own, since the two lists
    // can differ in length.
    std::size_t seenAttribution = 0;
    std::size_t seenAnalytics = 0;
};

// Every floor count up to the whole building: each milestone at its own count, the once-only event at
// every count from six.
TEST_F(MilestoneEventsTest, EachFloorCountSendsItsOwnMilestoneAndFromSixItsOnceOnlyEvent) {
    StartPlayerWithAdsSeen(5);
    ASSERT_TRUE(AdsManager::isVideoCountMeet(1));
    // The game starts with one floor and each row opens one more, so the rows must run from 2
    // upwards without a gap. Names are listed in sending order, the once-only event before the
    // milestone; 13 floors, for instance, have no milestone and send FLOOR13 alone.
    const struct {
        int floors;
        Names sent;
    } cases[] = {
        {2, {}},
        {3, {}},
        {4, {}},
        {5, {}},
        {6, {"FLOOR6", "3RadK9Lp7X_floor6"}},
        {7, {"FLOOR7", "Y2kTb6Hs1G_floor7"}},
        {8, {"FLOOR8", "8MxPn3Zf0A_floor8"}},
        {9, {"FLOOR9", "6FyLg7Wd4C_floor9"}},
        {10, {"FLOOR10", "1QaRb5Np9S_floor10"}},
        {11, {"FLOOR11", "9HjKl2Vc8B_floor11"}},
        {12, {"FLOOR12", "7XfCd0Pm5Q_floor12"}},
        {13, {"FLOOR13"}},
        {14, {"FLOOR14"}},
        {15, {"FLOOR15", "4GhJn1Zb6V_floor15"}},
        {16, {"FLOOR16"}},
        {17, {"FLOOR17"}},
        {18, {"FLOOR18", "0AqWs3Pd9R_floor18"}},
        {19, {"FLOOR19"}},
        {20, {"FLOOR20"}},
    };
    for (const auto& c : cases) {
        OpenNextFloor();
        AnswerTheRatingPromptWithNever();
        ASSERT_EQ(GameManager::GM->openFloors, c.floors);
        EXPECT_EQ(SentSinceLastLook(), c.sent) << c.floors << " floors";
    }
    EXPECT_EQ(preferences.GetInt("FLOOR6"), 1);
    EXPECT_EQ(preferences.GetInt("FLOOR20"), 1);
}

// Levels from 20 to past the last milestone: each milestone at its own level, the once-only event at
// every tenth level from 30, nothing between.
TEST_F(MilestoneEventsTest, EachMilestoneLevelSendsItsOwnEventAndFromThirtyItsOnceOnlyEvent) {
    StartPlayerWithAdsSeen(5);
    // Rows must be in rising order, because each one adds the difference from the level before.
    // Rows 35 and 99 show that a level between two milestones sends nothing, and 110 that the
    // once-only events go on after the last milestone.
    const struct {
        int level;
        Names sent;
    } cases[] = {
        {20, {"3RadK9Lp7X_lv20"}},  // no once-only event below 30
        {30, {"LEVEL30", "Y2kTb6Hs1G_lv30"}},
        {35, {}},
        {40, {"LEVEL40", "8MxPn3Zf0A_lv40"}},
        {50, {"LEVEL50", "6FyLg7Wd4C_lv50"}},
        {60, {"LEVEL60", "1QaRb5Np9S_lv60"}},
        {70, {"LEVEL70", "9HjKl2Vc8B_lv70"}},
        {80, {"LEVEL80", "7XfCd0Pm5Q_lv80"}},
        {90, {"LEVEL90", "4GhJn1Zb6V_lv90"}},
        {99, {}},
        {100, {"LEVEL100", "0AqWs3Pd9R_lv100"}},
        {110, {"LEVEL110"}},
    };
    for (const auto& c : cases) {
        RaiseLevelTo(c.level);
        EXPECT_EQ(SentSinceLastLook(), c.sent) << "level " << c.level;
    }
    EXPECT_EQ(preferences.GetInt("LEVEL30"), 1);
    EXPECT_EQ(preferences.GetInt("LEVEL100"), 1);
}

TEST_F(MilestoneEventsTest, AMilestoneIsSentAgainAfterADeletedSaveButTheOnceOnlyEventNever) {
    StartPlayerWithAdsSeen(5);
    // Jumps past level 20 in one step. Its milestone is not among the events sent, so what counts
    // is the level reached, not those passed.
    RaiseLevelTo(30);
    EXPECT_EQ(SentSinceLastLook(), (Names{"LEVEL30", "Y2kTb6Hs1G_lv30"}));
    // The preference LEVEL30 outlives the deleted save, which is why only the milestone comes
    // back. The player still qualifies although just 60 s are added, so the ad count and the time
    // since installing outlive it too.
    SaveManager::SM->DeleteSave();
    StartGameWithFirstFloor();
    clock.Advance(60);
    RaiseLevelTo(30);
    EXPECT_EQ(SentSinceLastLook(), (Names{"Y2kTb6Hs1G_lv30"})) << "LEVEL30 stays remembered";
}

// Four ads are one short of qualifying. The level-up sends nothing and leaves LEVEL30 unwritten,
// so the key does not record an event that was never sent.
TEST_F(MilestoneEventsTest, APlayerWhoDoesNotQualifyThenIsNeverSentThatMilestoneLater) {
    StartPlayerWithAdsSeen(4);
    ASSERT_FALSE(AdsManager::isVideoCountMeet(1));
    RaiseLevelTo(30);
    EXPECT_EQ(SentSinceLastLook(), Names{});
    EXPECT_EQ(preferences.GetInt("LEVEL30"), 0) << "the once-only key is written only when the send starts";
    // Makes the player qualify while the level stays at 30. No send follows, because qualification
    // is tested when the level is reached and not again later.
    AdsManager::_totalAdsCount = 5;
    ASSERT_TRUE(AdsManager::isVideoCountMeet(1));
    RunSeconds(10);
    EXPECT_EQ(SentSinceLastLook(), Names{}) << "dropped, not deferred";
}

TEST_F(MilestoneEventsTest, AnInterstitialShownSendsExactlyOneAttributionEventAndNoAnalyticsEvent) {
    StartGameWithAdsRunning();
    RunSeconds(2.1);
    // Fills only the direct source, so that is where the interstitial comes from, and the event
    // expected below carries that source's name.
    direct->FillInterstitial();
    RunFrames(1);
    // Counts all lines other than attribution events, service starts included.
    const std::size_t analyticsLines = recorded.Lines().size() - recorded.EventNames("attribution").size();
    Ads().ShowInterstitialAds();
    ASSERT_TRUE(direct->LastInterstitial().shown);
    RunSeconds(3.1);
    EXPECT_EQ(recorded.EventNames("attribution"), Names{"ShowVoxbayInterstitialAds"});
    EXPECT_TRUE(recorded.EventNames("analytics").empty());
    // Ten more seconds would reveal a second send or a late one to analytics.
    RunSeconds(10);
    EXPECT_EQ(recorded.EventNames("attribution").size(), 1u);
    EXPECT_EQ(recorded.Lines("analytics", "event").size(), 0u);
    EXPECT_GE(recorded.Lines().size(), analyticsLines);
}

}  // namespace
