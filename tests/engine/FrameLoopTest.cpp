/*
 * Drives whole scenes through the frame loop. Headless runs feed a fixed frame length, so their
 * times can be predicted exactly; the real-time run is steered by two callbacks, one asked whether
 * to go on and one that draws. A quit request ends either kind of run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/Scene.h"

namespace {

TEST(FrameLoopTest, HeadlessRunAdvancesTheFramesItIsAsked) {
    struct Case {
        std::int64_t frames;
        double frameSeconds;
        double time;
    };
    // The last case meets the frame cap: each 1 s frame adds only 1/3 s of scaled time, so three
    // give 1.0 while unscaledTime reaches 3.0.
    const Case cases[] = {{120, 1.0 / 60, 2.0}, {10, 0.1, 1.0}, {0, 1.0 / 60, 0}, {3, 1.0, 1.0}};
    for (const Case& c : cases) {
        Scene scene{SceneServices{}};
        FrameLoop().RunHeadless(scene, c.frames, c.frameSeconds);
        EXPECT_EQ(scene.Time().frameCount, c.frames);
        EXPECT_NEAR(scene.Time().time, c.time, 1e-9) << c.frames << " frames of " << c.frameSeconds << " s";
        EXPECT_NEAR(scene.Time().unscaledTime, static_cast<double>(c.frames) * c.frameSeconds, 1e-9);
    }
}

TEST(FrameLoopTest, HeadlessRunStartsTheSceneAndStopsWhenTheGameQuits) {
    Scene scene{SceneServices{}};
    scene.CreateObject("Quit").AddComponent<Component>().RegisterCall("Quit",
                                                                      [&] { scene.App().quitRequested = true; });
    scene.FindObject("Quit")->GetComponent<Component>()->Invoke("Quit", 0.5);
    FrameLoop().RunHeadless(scene, 1000);
    EXPECT_TRUE(scene.Started());
    // At 1/60 s a frame, the 0.5 s call falls due in frame 30; that frame still counts, and the
    // other 970 are not run.
    EXPECT_EQ(scene.Time().frameCount, 30);
}

TEST(FrameLoopTest, RealTimeRunDrawsAfterEveryFrameUntilToldToStop) {
    Scene scene{SceneServices{}};
    scene.App().targetFrameRate = 1000;
    std::vector<std::int64_t> drawnFrames;
    FrameLoop().RunRealTime(
        scene, [&] { return drawnFrames.size() < 3; }, [&] { drawnFrames.push_back(scene.Time().frameCount); });
    EXPECT_EQ(drawnFrames, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_GE(scene.Time().unscaledTime, 0);

    scene.App().targetFrameRate = -1;
    scene.App().quitRequested = true;
    // This callback never says stop, so only quitRequested can end the run; a frame drawn here
    // would add a fourth entry.
    FrameLoop().RunRealTime(
        scene, [] { return true; }, [&] { drawnFrames.push_back(0); });
    EXPECT_EQ(drawnFrames.size(), 3u) << "a game that asked to quit runs no more frames";
}

}  // namespace
