/*
 * Pins down how one AdvanceFrame turns real seconds into game time, fixed steps and hook calls.
 * Real time is capped at 1/3 s, multiplied by the time scale and added to the game's time; fixed
 * steps of 0.02 s are then paid out of that scaled time, with the remainder carried into the next
 * frame. HookRecorder components count the calls or log their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/HookRecorder.h"
#include "engine/Scene.h"

namespace {

constexpr double kSixtyFps = 1.0 / 60;

TEST(FrameTime, FrameTimeIsCappedThenScaled) {
    struct Case {
        double realSeconds;
        double timeScale;
        double deltaTime;
    };
    // The cap comes before the scale: 1 s at scale 2 becomes 1/3 and then 2/3, where scaling first
    // would give 1/3. The unscaled fields keep the full second.
    const Case cases[] = {
        {kSixtyFps, 1, kSixtyFps}, {kSixtyFps, 2, 2 * kSixtyFps}, {0.1, 0, 0}, {1.0, 1, 1.0 / 3},
        {1.0, 2, 2.0 / 3},         {1.0 / 3, 1, 1.0 / 3},
    };
    for (const Case& c : cases) {
        Scene scene{SceneServices{}};
        scene.SetTimeScale(c.timeScale);
        scene.AdvanceFrame(c.realSeconds);
        scene.AdvanceFrame(c.realSeconds);
        const FrameTime& time = scene.Time();
        EXPECT_DOUBLE_EQ(time.deltaTime, c.deltaTime) << c.realSeconds << " s at scale " << c.timeScale;
        EXPECT_DOUBLE_EQ(time.time, 2 * c.deltaTime);
        EXPECT_DOUBLE_EQ(time.unscaledDeltaTime, c.realSeconds);
        EXPECT_DOUBLE_EQ(time.unscaledTime, 2 * c.realSeconds);
        EXPECT_DOUBLE_EQ(time.timeScale, c.timeScale);
        EXPECT_EQ(time.frameCount, 2);
    }
}

TEST(FrameTime, FixedStepsFollowScaledTime) {
    struct Case {
        const char* what;
        double realSeconds;
        double timeScale;
        int frames;
        int fixedSteps;
    };
    // The expected steps are scaled seconds divided by 0.02. Three stalled 5 s frames count as 1/3
    // s each, so they give 1 s and 50 steps, not 750.
    const Case cases[] = {
        {"a second at 60 fps", kSixtyFps, 1, 60, 50},      {"a second at 60 fps, time scale 2", kSixtyFps, 2, 60, 100},
        {"ten seconds at 60 fps", kSixtyFps, 1, 600, 500}, {"a second at 50 fps", 0.02, 1, 50, 50},
        {"a second at 30 fps", 1.0 / 30, 1, 30, 50},       {"time scale 0", kSixtyFps, 0, 60, 0},
        {"three stalled frames, capped", 5.0, 1, 3, 50},
    };
    for (const Case& c : cases) {
        // Declared before the scene so that it outlives the recorder, which holds a reference to
        // it.
        std::vector<std::string> log;
        Scene scene{SceneServices{}};
        HookRecorder& recorder = scene.CreateObject("AdCooldown").AddComponent<HookRecorder>(log, "cooldown");
        scene.SetTimeScale(c.timeScale);
        for (int i = 0; i < c.frames; ++i) {
            scene.AdvanceFrame(c.realSeconds);
        }
        EXPECT_EQ(recorder.fixedSteps, c.fixedSteps) << c.what;
        EXPECT_EQ(recorder.frames, c.frames) << c.what;
    }
}

TEST(FrameTime, FixedStepsPerFrameAtTimeScaleTwo) {
    std::vector<std::string> log;
    Scene scene{SceneServices{}};
    HookRecorder& recorder = scene.CreateObject("AdCooldown").AddComponent<HookRecorder>(log, "cooldown");
    double fixedDelta = 0;
    // Read inside the frame hook, after the frame's fixed steps, so a step's own length left in
    // deltaTime would show.
    recorder.whenFrame = [&] { fixedDelta = scene.Time().deltaTime; };
    scene.SetTimeScale(2);
    std::vector<int> stepsPerFrame;
    for (int i = 0; i < 6; ++i) {
        const int before = recorder.fixedSteps;
        scene.AdvanceFrame(kSixtyFps);
        stepsPerFrame.push_back(recorder.fixedSteps - before);
    }
    // Each frame adds 1/30 s, or 1 2/3 steps. The running totals 1.67, 3.33, 5, 6.67, 8.33 and 10
    // round down to 1, 3, 5, 6, 8 and 10, whose differences are these counts.
    EXPECT_EQ(stepsPerFrame, (std::vector<int>{1, 2, 2, 1, 2, 2}));
    EXPECT_DOUBLE_EQ(fixedDelta, 2 * kSixtyFps) << "the frame hook sees the frame's time again";
}

Task ResumeAndLog(std::vector<std::string>& log) {
    co_await NextFrame{};
    log.push_back("task");
}

TEST(FrameTime, FrameRunsItsPhasesInOrder) {
    std::vector<std::string> log;
    Scene scene{SceneServices{}};
    HookRecorder& truck = scene.CreateObject("Truck").AddComponent<HookRecorder>(log, "truck");
    SceneObject& popup = scene.CreateObject("IncomePopup");
    popup.AddComponent<HookRecorder>(log, "popup");
    truck.logEveryFrameHook = true;
    truck.RegisterCall("Arrive", [&] {
        log.push_back("call");
        scene.Destroy(popup);
    });
    scene.Start();
    truck.StartTask(ResumeAndLog(log));
    truck.Invoke("Arrive", 0);
    // Drops what starting the scene logged, so the list below holds one frame only.
    log.clear();

    scene.AdvanceFrame(0.02);
    // The 0.02 s frame pays for exactly one fixed step. The popup, destroyed during the call, gets
    // its Hidden hook only after the GUI pass; its per-frame hooks are missing because it does not
    // log them.
    EXPECT_EQ(log, (std::vector<std::string>{"truck.FirstActive", "popup.FirstActive", "truck.FixedStep", "truck.Frame",
                                             "task", "call", "truck.Gui", "popup.Hidden"}));
}

}  // namespace
