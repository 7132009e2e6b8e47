/*
 * Checks calls that a component registers by name and schedules with Invoke. A due call runs
 * inside a frame, after its delay in scaled time, and the tests record the frame number it ran in:
 * at sixty frames per second half a second is frame 30. Pending calls can be asked about or
 * cancelled by name, and they end with their component. A name is looked up when the call falls
 * due, not when it is scheduled.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

constexpr double kSixtyFps = 1.0 / 60;

class ScheduledCall : public testing::Test {
protected:
    ScheduledCall() {
        // Registering only gives the name something to run; nothing happens until a test invokes
        // it.
        truck.RegisterCall("Arrive", [this] { arrivals.push_back(scene.Time().frameCount); });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.AdvanceFrame(kSixtyFps);
        }
    }

    Scene scene{SceneServices{}};
    SceneObject& truckObject = scene.CreateObject("Truck");
    Component& truck = truckObject.AddComponent<Component>();
    std::vector<std::int64_t> arrivals;
};

TEST_F(ScheduledCall, RunsAfterItsDelayInScaledTime) {
    struct Case {
        double delay;
        double timeScale;
        std::int64_t frame;
    };
    // The frame is the delay times 60, divided by the time scale: 0.5 at scale 2 gives 15. A delay
    // of 0 still waits for the first frame.
    const Case cases[] = {{1, 1, 60}, {0.5, 1, 30}, {2.5, 1, 150}, {0, 1, 1}, {1, 2, 30}, {0.5, 2, 15}};
    for (const Case& c : cases) {
        Scene run{SceneServices{}};
        Component& caller = run.CreateObject("Truck").AddComponent<Component>();
        std::int64_t ranAt = -1;
        caller.RegisterCall("Arrive", [&] { ranAt = run.Time().frameCount; });
        run.SetTimeScale(c.timeScale);
        run.Start();
        caller.Invoke("Arrive", c.delay);
        // The limit ends the loop if the call never comes. ranAt then stays -1 and the check fails
        // instead of hanging.
        while (ranAt < 0 && run.Time().frameCount < 1000) {
            run.AdvanceFrame(kSixtyFps);
        }
        EXPECT_EQ(ranAt, c.frame) << "delay " << c.delay << " at time scale " << c.timeScale;
    }
}

TEST_F(ScheduledCall, CallThatInvokesItselfRepeatsAtItsDelay) {
    truck.RegisterCall("Wait", [this] {
        arrivals.push_back(scene.Time().frameCount);
        // Scheduled from within the running call, so the next delay counts from this frame and the
        // calls keep an even spacing of 30.
        truck.Invoke("Wait", 0.5);
    });
    truck.Invoke("Wait", 0.5);
    Frames(120);
    EXPECT_EQ(arrivals, (std::vector<std::int64_t>{30, 60, 90, 120}));
}

TEST_F(ScheduledCall, CallWithNoDelayThatInvokesItselfRunsOncePerFrame) {
    truck.RegisterCall("Wait", [this] {
        arrivals.push_back(scene.Time().frameCount);
        // A call scheduled during a frame waits for the next one even without delay. Otherwise
        // this would loop forever inside one frame.
        truck.Invoke("Wait", 0);
    });
    truck.Invoke("Wait", 0);
    Frames(3);
    EXPECT_EQ(arrivals, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(ScheduledCall, UnknownNameIsLoggedWhenItFallsDue) {
    LogCapture capture;
    truck.Invoke("Drive", 0.1);
    // The delay of 0.1 is over after about 6 frames; the rest would show a repeated error.
    Frames(10);
    EXPECT_TRUE(capture.Contains("Trying to Invoke method: Truck.Drive couldn't be called."));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST_F(ScheduledCall, IsInvokingUntilItRunsOrIsCancelled) {
    truck.RegisterCall("Leave", [this] { arrivals.push_back(-1); });
    truck.Invoke("Arrive", 0.5);
    truck.Invoke("Leave", 0.5);
    EXPECT_TRUE(truck.IsInvoking("Arrive"));
    EXPECT_FALSE(truck.IsInvoking("Honk"));

    truck.CancelInvoke("Leave");
    EXPECT_FALSE(truck.IsInvoking("Leave"));
    EXPECT_TRUE(truck.IsInvoking("Arrive"));
    Frames(30);
    EXPECT_FALSE(truck.IsInvoking("Arrive"));
    EXPECT_EQ(arrivals, std::vector<std::int64_t>{30});

    truck.Invoke("Arrive", 1);
    truck.Invoke("Leave", 1);
    truck.CancelInvoke("");
    Frames(90);
    EXPECT_EQ(arrivals, std::vector<std::int64_t>{30}) << "an empty name cancels every call";
}

TEST_F(ScheduledCall, EveryPendingCallOfANameRuns) {
    truck.Invoke("Arrive", 0.5);
    // The second Invoke adds a call and does not move the first.
    truck.Invoke("Arrive", 1);
    Frames(60);
    EXPECT_EQ(arrivals, (std::vector<std::int64_t>{30, 60}));
}

TEST_F(ScheduledCall, EndsWithItsComponentButNotWhenDisabled) {
    truck.Invoke("Arrive", 0.5);
    truck.SetEnabled(false);
    Frames(30);
    EXPECT_EQ(arrivals, std::vector<std::int64_t>{30});

    truck.Invoke("Arrive", 0.5);
    scene.Destroy(truckObject);
    // The component can still be asked here because no frame has ended since the destruction, yet
    // its calls are already dropped.
    EXPECT_FALSE(truck.IsInvoking("Arrive"));
    Frames(60);
    EXPECT_EQ(arrivals, std::vector<std::int64_t>{30});
}

TEST_F(ScheduledCall, LaterRegistrationOfANameReplacesTheEarlier) {
    truck.RegisterCall("Arrive", [this] { arrivals.push_back(0); });
    truck.Invoke("Arrive", 0);
    Frames(1);
    // The fixture's own version would have logged frame 1, so the 0 shows which one ran.
    EXPECT_EQ(arrivals, std::vector<std::int64_t>{0});
}

TEST_F(ScheduledCall, CallMayDestroyItsOwnObject) {
    truck.RegisterCall("Destroy", [this] { scene.Destroy(truckObject); });
    truck.Invoke("Destroy", 0.25);
    // Due at the same moment as the destruction but scheduled after it, so it comes second and
    // finds its component destroyed.
    truck.Invoke("Arrive", 0.25);
    Frames(20);
    EXPECT_EQ(scene.FindObject("Truck"), nullptr);
    EXPECT_TRUE(arrivals.empty()) << "the later call of a destroyed component does not run";
}

}  // namespace
