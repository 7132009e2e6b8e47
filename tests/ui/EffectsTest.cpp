/*
 * Drives the coin burst in a small hand-built scene and checks when it starts and ends. The
 * fixture wires a particle system into the component, starts the scene and runs one frame. The
 * tests then trigger bursts and step time in sixtieths of a second.
 */
#include <gtest/gtest.h>

#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "ui/Effects.h"

namespace {

constexpr double kSixtyFps = 1.0 / 60;

class EffectsTest : public testing::Test {
protected:
    EffectsTest() {
        coins.duration = 30;  // longer than the effect: what stops it is the effect's own timer
        coins.Object().SetActive(false);
        effects.coinEffect = &coins;
        scene.Start();
        scene.AdvanceFrame(kSixtyFps);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.AdvanceFrame(kSixtyFps);
        }
    }
    bool Showing() const { return coins.Object().ActiveSelf() && coins.IsPlaying(); }

    // Members are built in this order, before the constructor body runs: the references below are
    // made from the scene, so it must come first.
    Scene scene{SceneServices{}};
    SceneObject& holder = scene.CreateObject("Effects");
    Effects& effects = holder.AddComponent<Effects>();
    ParticleSystem& coins = holder.AddChild("CoinParticles").AddComponent<ParticleSystem>();
};

TEST_F(EffectsTest, IsPublishedWhenCreated) {
    EXPECT_EQ(Effects::In, &effects);
}

TEST_F(EffectsTest, TheCoinsPlayForFiveSecondsOfGameTime) {
    struct Case {
        double timeScale;
        int frames;
    };
    const Case cases[] = {{1, 300}, {2, 150}};
    for (const Case& c : cases) {
        scene.SetTimeScale(c.timeScale);
        effects.PlayCoinEffect();
        EXPECT_TRUE(Showing()) << c.timeScale;
        Frames(c.frames - 1);
        EXPECT_TRUE(Showing()) << c.timeScale;
        Frames(1);
        EXPECT_FALSE(coins.IsPlaying()) << c.timeScale;
        EXPECT_FALSE(coins.Object().ActiveSelf()) << c.timeScale;
    }
}

TEST_F(EffectsTest, EachCallStopsTheCoinsFiveSecondsAfterItself) {
    effects.PlayCoinEffect();
    Frames(180);
    effects.PlayCoinEffect();
    // The first call's timer is due at frame 300 and the second's at 480. These 120 frames reach
    // 300; the 180 after the third call reach 480, three seconds into that burst.
    Frames(120);
    EXPECT_FALSE(Showing()) << "the first call's timer ends the burst";
    effects.PlayCoinEffect();
    Frames(180);
    EXPECT_FALSE(Showing()) << "the second call's timer ends the third burst early";
}

}  // namespace
