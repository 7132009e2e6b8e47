/*
 * Runs the whole game and measures, in frames, when the drone and the winged box set out, how they
 * fly and what catching one pays. A carrier passes through two stages: it is sent when its object
 * becomes active, and it flies once its image and button are enabled too, after it has found a
 * target. The tests watch these stages frame by frame while they tap, change the time scale or
 * open and close panels. Frame counts are turned into seconds at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "floor/CarrierFlight.h"
#include "floor/DroneBox.h"
#include "game/GameManager.h"
#include "persistence/SavedGameFixture.h"
#include "ui/MoveToCoinsTopPanel.h"

namespace {

class CarrierTest : public SavedGameFixture {
protected:
    static GameManager& Gm() { return *GameManager::GM; }
    // Looks only at the carrier's own active flag, so it is also true while the carrier is still
    // unseen and looking for a target.
    static bool Sent(const SceneObject& carrier) { return carrier.ActiveSelf(); }
    // Flying implies Sent, but not the other way round. Both components are dereferenced, so pass
    // only objects that have an Image and a Button.
    static bool Flying(const SceneObject& carrier) {
        return carrier.ActiveInHierarchy() && carrier.GetComponent<Image>()->Enabled() &&
               carrier.GetComponent<Button>()->Enabled();
    }
    // The frames at which the carrier begins to be in the state, over the next seconds of the game.
    std::vector<std::int64_t> Starts(SceneObject& carrier, double seconds, bool (*state)(const SceneObject&)) {
        std::vector<std::int64_t> starts;
        bool was = state(carrier);
        RunUntil(
            [&] {
                const bool now = state(carrier);
                if (now && !was) {
                    starts.push_back(GetScene().Time().frameCount);
                }
                was = now;
                // Never true, so RunUntil goes through the whole time and serves as a call on each
                // frame.
                return false;
            },
            seconds);
        return starts;
    }
};

TEST_F(CarrierTest, TheDroneFliesOnceTwoSecondsAfterTheStartAndNeverReturnsInTheSameRun) {
    StartGameWithFirstFloor();
    SceneObject& drone = Find("Drone");
    const std::vector<std::int64_t> sent = Starts(drone, 600, Sent);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NEAR(static_cast<double>(sent[0]), 120, 3) << "2 s after its spawner's set-up";
    // The drone has to be hidden again before the next watch, which then covers 600 s in which no
    // new flight may begin.
    RunUntil([&] { return !drone.ActiveSelf(); });
    EXPECT_TRUE(Starts(drone, 600, Flying).empty());
    EXPECT_TRUE(log.Contains("flightArea.y = 331.6667"));
    // The spawn height is the flight area's 331.6667 less 75, either above or below the middle, so
    // both signs are accepted.
    EXPECT_TRUE(log.Contains("pointSpawn.y = 256.6667") || log.Contains("pointSpawn.y = -256.6667"));
}

TEST_F(CarrierTest, TheWingedBoxComesEveryThreeMinutes) {
    StartGameWithFirstFloor();
    // 550 s hold the sendings at 180, 360 and 540 s but not a fourth at 720 s. In frames they are
    // 10800, 21600 and 32400, each within 3.
    const std::vector<std::int64_t> sent = Starts(Find("WingedBox"), 550, Sent);
    ASSERT_EQ(sent.size(), 3u);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(sent[i]), 180.0 * 60 * static_cast<double>(i + 1), 3) << i;
    }
}

TEST_F(CarrierTest, ATapInFlightPaysTenSecondsOfTheRateThroughTheRewardPanel) {
    const double rates[] = {0, 12.5};  // no truck has loaded yet, then a measured rate
    for (const double rate : rates) {
        // A new game for each rate brings the drone back, as it flies once in a run, and starts
        // the count of tapped carriers from 0.
        StartGameWithFirstFloor();
        SceneObject& drone = Find("Drone");
        ASSERT_TRUE(RunUntil([&] { return Flying(drone); }, 10));
        Gm().offlineEarningsOneSecond = rate;
        RunFrames(20);
        // It may come from beyond the screen's edge, where it can be neither seen nor tapped.
        const auto onScreen = [&] {
            const Vec3 centre = drone.WorldPosition();
            return Find("Canvas").ContainsWorldPoint({centre.x, centre.y});
        };
        ASSERT_TRUE(RunUntil(onScreen, 6));
        pointer->TapObject(drone);
        EXPECT_FALSE(drone.ActiveSelf()) << "caught";
        ASSERT_TRUE(Find("PanelReward").ActiveSelf());
        EXPECT_EQ(Gm().rewardPanel->rewardCoins, rate * 10);
        EXPECT_EQ(Gm().statistics.carriersTapped, 1);
        // Read after the catch but before collecting, so the difference below is what the panel
        // paid: 0 for a rate of 0 and 125 for 12.5. The exact comparison also needs no other
        // income to arrive in the 3 s that follow.
        const double coins = Gm().coins;
        Tap("CollectButton");
        RunSeconds(3);
        EXPECT_EQ(Gm().coins - coins, rate * 10);
    }
}

TEST_F(CarrierTest, AFlightGoesFarAcrossTheScreenInSixRealSecondsAtAnyTimeScale) {
    for (const double timeScale : {1.0, 2.0}) {
        StartGameWithFirstFloor();
        // The first frame can settle the time scale by itself, so the test sets its own only after
        // it.
        RunFrames(1);
        GetScene().SetTimeScale(timeScale);
        SceneObject& drone = Find("Drone");
        const auto& flight = *drone.GetComponent<CarrierFlight>();
        ASSERT_TRUE(RunUntil([&] { return drone.ActiveSelf(); }, 5));
        EXPECT_FALSE(drone.GetComponent<Image>()->Enabled()) << "unseen while it looks for a target";
        ASSERT_TRUE(RunUntil([&] { return Flying(drone); }, 5));
        // Start and target are copied on the frame on which the flight is first seen, because the
        // drone's position changes from then on.
        const Vec3 start = drone.localPosition;
        EXPECT_GE(std::abs(start.x), 200);
        EXPECT_LE(std::abs(start.x), 400);
        EXPECT_FLOAT_EQ(std::abs(start.y), 331.66666f - 75);
        const Vec2 target = flight.targetPoint;
        // The start lies 200 to 400 to one side and the target inside the flight area, at least
        // 700 away, so a flight crosses much of the screen and is not a short hop.
        EXPECT_GE(std::hypot(target.x - start.x, target.y - start.y), 700);
        EXPECT_LE(std::abs(target.x), flight.flightArea.x);
        EXPECT_LE(std::abs(target.y), flight.flightArea.y);
        const std::int64_t from = GetScene().Time().frameCount;
        ASSERT_TRUE(RunUntil([&] { return !drone.ActiveSelf(); }, 20));
        // 6 s are 360 frames at both time scales. If the flight followed game time, scale 2 would
        // end it after about 180.
        EXPECT_NEAR(static_cast<double>(GetScene().Time().frameCount - from), 6 * 60, 2) << timeScale;
        // The flight ends exactly on its target, neither past it nor just short, hence the
        // comparison without a tolerance.
        EXPECT_EQ(drone.localPosition.x, target.x);
        EXPECT_EQ(drone.localPosition.y, target.y);
        EXPECT_FALSE(drone.GetComponent<Button>()->Enabled()) << "a hidden carrier cannot be tapped";
    }
}

// A carrier flies where the player sees it: never under a panel. The drone's two seconds and the winged
// box's three minutes are counted while nothing covers the building.
TEST_F(CarrierTest, TheDroneWaitsWhilePanelsCoverTheBuildingAndFliesTwoSecondsAfterTheLastCloses) {
    // Each case pairs a way to get a panel open with the way a player closes it. An ASSERT that
    // fails inside one of these lambdas leaves only the lambda, and the loop below goes on.
    const struct {
        const char* what;
        std::function<void()> start;  // leaves a panel open
        std::function<void()> close;  // closes it, and whatever it opened, as a player does
    } cases[] = {
        {"the welcome-back panel, then the reward panel its free button opens",
         [this] {
             StartReturningPlayer();
             ASSERT_TRUE(Gm().panelOfflineEarnings->ActiveSelf());
         },
         [this] {
             TapIn("PanelOfflineEarnings", "FreeButton");
             RunSeconds(10);
             ASSERT_TRUE(Find("PanelReward").ActiveSelf());
             Tap("CollectButton");
             ASSERT_TRUE(RunUntil([&] { return !Find("PanelReward").ActiveSelf(); }, 5));
         }},
        {"the settings",
         [this] {
             StartGameWithFirstFloor();
             Tap("SettingsButton");
         },
         [this] { TapIn("PanelSettings", "Close"); }},
        {"a floor's upgrade panel",
         [this] {
             StartGameWithFirstFloor();
             Tap("FLOOR0");
         },
         [this] {
             TapIn("PanelUpdateFloor", "Close");
             ASSERT_TRUE(RunUntil([&] { return !Find("PanelUpdateFloor").ActiveSelf(); }, 2));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empty preferences keep a case from starting with what the one before it stored.
        preferences = MemoryPreferenceStore();
        c.start();
        SceneObject& drone = Find("Drone");
        // 30 s are far more than the drone's 2 s, so it would have been sent by now if time under
        // a panel counted.
        RunSeconds(30);
        EXPECT_FALSE(Sent(drone)) << "not under a panel";
        c.close();
        const std::int64_t closedAt = GetScene().Time().frameCount;
        ASSERT_TRUE(RunUntil([&] { return Sent(drone); }, 5));
        // The whole 120 frames are counted from the closing.
        EXPECT_NEAR(static_cast<double>(GetScene().Time().frameCount - closedAt), 120, 3);
        // Ends this game before the next case replaces the preferences.
        session.reset();
    }
}

TEST_F(CarrierTest, TheWingedBoxCountsItsThreeMinutesWhileNothingCoversTheBuilding) {
    StartGameWithFirstFloor();
    SceneObject& wings = Find("WingedBox");
    RunSeconds(100);
    Tap("SettingsButton");
    // These 200 s would take the count past 180 s if it went on under the settings. It stands at
    // 100 s instead, which leaves 80 s, or 4800 frames, after the closing.
    RunSeconds(200);
    EXPECT_FALSE(Sent(wings));
    TapIn("PanelSettings", "Close");
    const std::int64_t closedAt = GetScene().Time().frameCount;
    ASSERT_TRUE(RunUntil([&] { return Sent(wings); }, 100));
    EXPECT_NEAR(static_cast<double>(GetScene().Time().frameCount - closedAt), 80 * 60, 3)
        << "the 80 s left of its period";
}

// A carrier sent looks for its target unseen; a panel that opens meanwhile holds its flight until it closes.
TEST_F(CarrierTest, ACarrierStillLookingForItsTargetWaitsForAPanelToCloseBeforeItFlies) {
    bool tried = false;
    // Whether the drone finds a target at once depends on the seed, so seeds are tried until one
    // leaves it looking after its first frame. Only the first such seed is tested.
    for (std::uint64_t seed = 1; seed <= 40 && !tried; ++seed) {
        StartGameWithFirstFloor(seed);
        SceneObject& drone = Find("Drone");
        ASSERT_TRUE(RunUntil([&] { return Sent(drone); }, 5));
        RunFrames(1);
        if (Flying(drone)) {
            continue;  // found its target at once: nothing to wait for
        }
        tried = true;
        Tap("SettingsButton");
        RunSeconds(30);
        EXPECT_FALSE(Flying(drone));
        EXPECT_TRUE(Sent(drone));
        TapIn("PanelSettings", "Close");
        EXPECT_TRUE(RunUntil([&] { return Flying(drone); }, 10));
    }
    // Without this check the test would pass with nothing tested if all 40 seeds gave a target at
    // once.
    EXPECT_TRUE(tried) << "no seed kept the drone looking";
}

TEST_F(CarrierTest, ACanvasTooSmallForTheDistanceKeepsTheCarrierLookingWithoutFlying) {
    // A player's game with its floor, so that no panel opens at the start.
    WriteSavedGame(Record("0=0=0=1"), "0,", "0,", "0,");
    preferences.SetInt("TutorialStep", static_cast<int>(Step::ButtonUpgradeFloor));
    BuildGame();
    // The space the carriers fly over, as the canvas gives it: half-extents of 143 by 163, no two points 700 apart.
    Find("FlightSpace").size = {300, 500};
    // The space is resized between BuildGame and Start, so the carriers set themselves up with the
    // small size. Its longest diagonal is 2 * hypot(143, 163), about 434, well below the 700 a
    // flight needs.
    session->Start();
    SceneObject& drone = Find("Drone");
    RunSeconds(10);
    // The drone has been sent and stays active; having no possible target neither hides it nor
    // makes it accept a shorter flight.
    EXPECT_TRUE(drone.ActiveSelf());
    EXPECT_FALSE(Flying(drone));
}

}  // namespace
