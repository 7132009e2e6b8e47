#pragma once

#include <functional>

#include "monetisation/AdsFixture.h"

// The real game on scripted ad SDKs, with a player who watches every rewarded video to its end.
class BoosterFixture : public AdsFixture {
protected:
    // Waits until a rewarded video is on offer, presses what asks for it, and watches it to the end;
    // returns once its reward was paid out.
    void WatchVideoAfter(const std::function<void()>& press) {
        ASSERT_TRUE(RunUntil([&] { return mediation->rewarded.ready || mediation->rewarded.pendingLoads > 0; }, 10))
            << "the game asks for its next video";
        if (!mediation->rewarded.ready) {
            mediation->FillRewarded();
            RunFrames(1);
        }
        const int shows = mediation->rewarded.shows;
        const int paid = Ads().statistics.rewardedWatched;
        press();
        ASSERT_EQ(mediation->rewarded.shows, shows + 1) << "the press asked for a video";
        mediation->GrantReward();
        mediation->CloseRewarded();
        ASSERT_TRUE(RunUntil([&] { return Ads().statistics.rewardedWatched > paid; }, 2)) << "the reward came";
    }
};
