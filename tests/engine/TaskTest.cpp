/*
 * Checks coroutine tasks that a component starts and the scene resumes frame by frame. StartTask
 * runs a task at once up to its first wait; after that, each frame resumes those whose wait is
 * over, in the order they were started. A task belongs to its component and ends when that is
 * destroyed, its object is hidden or its tasks are stopped. The small coroutines at the top count
 * frames, write to a log or throw, so a test can see how far each one came.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Task.h"

namespace {

constexpr double kSixtyFps = 1.0 / 60;

// The wait is copied into the coroutine, but the scene and the result are references and must
// outlive the task.
Task ResumeAfter(TaskWait wait, const Scene& scene, std::int64_t& resumedFrame) {
    co_await wait;
    resumedFrame = scene.Time().frameCount;
}

// Never finishes by itself, so its count shows exactly how long its owner let it go on.
Task CountFrames(int& frames) {
    while (true) {
        co_await NextFrame{};
        ++frames;
    }
}

Task WaitFramesThenFinish(int frames, int& finished) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame{};
    }
    ++finished;
}

// The name is taken by value because the callers pass a temporary string. The coroutine keeps its
// own copy across the wait, where a reference would dangle.
Task Step(std::vector<std::string>& log, std::string name) {
    log.push_back(name + " starts");
    co_await NextFrame{};
    log.push_back(name + " ends");
}

Task StartTwoSteps(Component& owner, std::vector<std::string>& log) {
    owner.StartTask(Step(log, "first"));
    log.push_back("parent waits");
    co_await NextFrame{};
    owner.StartTask(Step(log, "second"));
    log.push_back("parent ends");
}

Task JamAfterAFrame() {
    co_await NextFrame{};
    throw std::runtime_error("conveyor jammed");
}

Task JamAtOnce() {
    throw std::runtime_error("conveyor jammed");
    // Never reached, but it makes this function a coroutine. Without it the exception would leave
    // the plain call to JamAtOnce before StartTask was entered.
    co_return;
}

// Calls first before any wait, so it still runs inside StartTask.
Task RunThenCount(std::function<void()> first, int& frames) {
    first();
    while (true) {
        co_await NextFrame{};
        ++frames;
    }
}

class TaskTest : public testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.AdvanceFrame(kSixtyFps);
        }
    }

    Scene scene{SceneServices{}};
    SceneObject& floor = scene.CreateObject("Floor");
    SceneObject& machine = floor.AddChild("Machine");
    Component& owner = machine.AddComponent<Component>();
};

struct WaitCase {
    const char* what;
    TaskWait wait;
    double timeScale;
    std::int64_t framesWaited;
};

TEST_F(TaskTest, WaitsLastTheirTimeAtSixtyFramesPerSecond) {
    const WaitCase cases[] = {
        {"one second", WaitSeconds{1}, 1, 60},
        {"half a second", WaitSeconds{0.5}, 1, 30},
        {"a quarter of a second", WaitSeconds{0.25}, 1, 15},
        {"three seconds", WaitSeconds{3}, 1, 180},
        {"no time lasts into the next frame", WaitSeconds{0}, 1, 1},
        {"less than a frame lasts a frame", WaitSeconds{0.001}, 1, 1},
        {"a real second", WaitRealSeconds{1}, 1, 60},
        {"the next frame", NextFrame{}, 1, 1},
        {"time scale 2 halves a scaled wait", WaitSeconds{1}, 2, 30},
        {"time scale 2 leaves a real wait", WaitRealSeconds{1}, 2, 60},
        {"time scale 0 leaves a real wait", WaitRealSeconds{0.5}, 0, 30},
    };
    for (const WaitCase& c : cases) {
        Scene run{SceneServices{}};
        Component& waiter = run.CreateObject("Waiter").AddComponent<Component>();
        run.SetTimeScale(c.timeScale);
        // Seven frames pass first, so the wait is measured from a running scene and not from frame
        // 0. The check takes these seven off again.
        for (int i = 0; i < 7; ++i) {
            run.AdvanceFrame(kSixtyFps);
        }
        std::int64_t resumedFrame = -1;
        waiter.StartTask(ResumeAfter(c.wait, run, resumedFrame));
        // Stops after 1000 frames if the task never resumes; resumedFrame is then still -1 and the
        // check fails.
        while (resumedFrame < 0 && run.Time().frameCount < 1000) {
            run.AdvanceFrame(kSixtyFps);
        }
        EXPECT_EQ(resumedFrame - 7, c.framesWaited) << c.what;
    }
}

TEST_F(TaskTest, WaitUnderTheFrameCapUsesCappedScaledTime) {
    std::int64_t resumedFrame = -1;
    owner.StartTask(ResumeAfter(WaitSeconds{1}, scene, resumedFrame));
    // An uncapped frame of 2 seconds would end the one-second wait at once. Each frame counts a
    // third of a second, so the third one completes it.
    scene.AdvanceFrame(2.0);
    scene.AdvanceFrame(2.0);
    EXPECT_EQ(resumedFrame, -1) << "two stalled frames count a third of a second each";
    scene.AdvanceFrame(2.0);
    EXPECT_EQ(resumedFrame, 3);
}

TEST_F(TaskTest, TaskRunsAtOnceUpToItsFirstWaitAndMayStartTasks) {
    std::vector<std::string> log;
    owner.StartTask(StartTwoSteps(owner, log));
    // The inner task's first stretch runs inside the parent's StartTask call, so its line comes
    // before the parent goes on.
    EXPECT_EQ(log, (std::vector<std::string>{"first starts", "parent waits"}));
    EXPECT_EQ(scene.RunningTaskCount(), 2u);
    Frames(1);
    // Tasks resume in the order they were started: the parent before the task it started.
    EXPECT_EQ(log,
              (std::vector<std::string>{"first starts", "parent waits", "second starts", "parent ends", "first ends"}));
    // The second step was started during the first frame, so its wait ends only in this one.
    Frames(1);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "second ends");
    EXPECT_EQ(scene.RunningTaskCount(), 0u);
}

TEST_F(TaskTest, TaskEndsWithItsComponentOrItsObjectHiddenButNotWhenDisabled) {
    struct Interruption {
        const char* what;
        std::function<void(Scene&, Component&)> act;
        bool goesOn;
    };
    const Interruption interruptions[] = {
        {"destroying the component", [](Scene& s, Component& c) { s.DestroyComponent(c); }, false},
        {"destroying the object", [](Scene& s, Component& c) { s.Destroy(c.Object()); }, false},
        {"destroying the parent", [](Scene& s, Component& c) { s.Destroy(*c.Object().Parent()); }, false},
        {"hiding the object", [](Scene&, Component& c) { c.Object().SetActive(false); }, false},
        {"hiding the parent", [](Scene&, Component& c) { c.Object().Parent()->SetActive(false); }, false},
        {"hiding and showing again",
         [](Scene&, Component& c) {
             c.Object().SetActive(false);
             // Hiding ended the task for good; showing the object again does not bring it back.
             c.Object().SetActive(true);
         },
         false},
        {"disabling the component", [](Scene&, Component& c) { c.SetEnabled(false); }, true},
    };
    for (const Interruption& interruption : interruptions) {
        Scene run{SceneServices{}};
        Component& belt = run.CreateObject("Floor").AddChild("Belt").AddComponent<Component>();
        int frames = 0;
        belt.StartTask(CountFrames(frames));
        for (int i = 0; i < 3; ++i) {
            run.AdvanceFrame(kSixtyFps);
        }
        interruption.act(run, belt);
        for (int i = 0; i < 5; ++i) {
            run.AdvanceFrame(kSixtyFps);
        }
        // Three frames ran before the interruption and five after, so a surviving task counts 8
        // and an ended one stays at 3.
        EXPECT_EQ(frames, interruption.goesOn ? 8 : 3) << interruption.what;
        EXPECT_EQ(run.RunningTaskCount(), interruption.goesOn ? 1u : 0u) << interruption.what;
    }
}

TEST_F(TaskTest, TaskThatEndsItsOwnerBeforeItsFirstWaitDoesNotGoOn) {
    const std::function<void(Scene&, Component&)> endings[] = {
        [](Scene& s, Component& c) { s.DestroyComponent(c); },
        [](Scene&, Component& c) { c.Object().SetActive(false); },
        [](Scene&, Component& c) { c.StopAllTasks(); },
    };
    for (const auto& end : endings) {
        Scene run{SceneServices{}};
        Component& belt = run.CreateObject("Belt").AddComponent<Component>();
        run.Start();
        int frames = 0;
        // The ending runs while StartTask is still on the stack, before the task has reached a
        // wait. StartTask must notice this and not keep the task for the next frame.
        belt.StartTask(RunThenCount([&] { end(run, belt); }, frames));
        run.AdvanceFrame(kSixtyFps);
        run.AdvanceFrame(kSixtyFps);
        EXPECT_EQ(frames, 0);
        EXPECT_EQ(run.RunningTaskCount(), 0u);
    }
}

TEST_F(TaskTest, StopAllTasksEndsOnlyThatComponentsTasks) {
    // On the same object as the owner, so the test shows that tasks are kept apart by component
    // and not by object.
    Component& other = machine.AddComponent<Component>();
    int ownerFrames = 0;
    int otherFrames = 0;
    owner.StartTask(CountFrames(ownerFrames));
    other.StartTask(CountFrames(otherFrames));
    Frames(2);
    owner.StopAllTasks();
    Frames(2);
    EXPECT_EQ(ownerFrames, 2);
    EXPECT_EQ(otherFrames, 4);
}

TEST_F(TaskTest, TaskCannotStartOnAHiddenObject) {
    machine.SetActive(false);
    LogCapture capture;
    int frames = 0;
    // Refused with a logged error, not an exception, and the task is not kept.
    owner.StartTask(CountFrames(frames));
    EXPECT_TRUE(capture.Contains("Coroutine couldn't be started because the game object 'Machine' is inactive!"));
    EXPECT_EQ(scene.RunningTaskCount(), 0u);
}

TEST_F(TaskTest, ManyTasksEachFinishOnTheirFrame) {
    constexpr int kTasks = 1000;
    int finished = 0;
    for (int i = 0; i < kTasks; ++i) {
        Component& worker = machine.AddChild("Worker").AddComponent<Component>();
        // Waits run from 1 to 10 frames with 100 tasks each, so 500 have finished after five
        // frames. Many end in the same frame, and that must not make the scene skip others.
        worker.StartTask(WaitFramesThenFinish(i % 10 + 1, finished));
    }
    Frames(5);
    EXPECT_EQ(finished, kTasks / 2);
    EXPECT_EQ(scene.RunningTaskCount(), static_cast<std::size_t>(kTasks / 2));
    Frames(5);
    EXPECT_EQ(finished, kTasks);
    EXPECT_EQ(scene.RunningTaskCount(), 0u);
}

TEST_F(TaskTest, FailureSurfacesFromTheFrameAndTheSceneGoesOn) {
    int frames = 0;
    owner.StartTask(CountFrames(frames));
    owner.StartTask(JamAfterAFrame());
    // This one fails before its first wait, so the exception comes straight out of StartTask. The
    // other failure comes one frame later, out of AdvanceFrame.
    EXPECT_THROW(owner.StartTask(JamAtOnce()), std::runtime_error);
    EXPECT_THROW(scene.AdvanceFrame(kSixtyFps), std::runtime_error);
    EXPECT_NO_THROW(Frames(2));
    // The counter ran in the failing frame and in the two after it.
    EXPECT_EQ(frames, 3);
    // Only the counter is left: both failed tasks were removed.
    EXPECT_EQ(scene.RunningTaskCount(), 1u);
}

}  // namespace
