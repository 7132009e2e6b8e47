/*
 * Drives the audio backend without a sound device, choosing SDL's driver through the environment:
 * the dummy one where opening must succeed, an unknown name where it must fail. The variable has
 * to be set before the backend opens its device. Each test starts a LogCapture before the backend,
 * so warnings from opening are counted too, and tells heard cues from silent ones by the Unplayed
 * count.
 */
#include "frontend/SdlAudioBackend.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "engine/Log.h"

namespace {

class SdlAudio : public ::testing::Test {
protected:
    // The environment belongs to the whole process, so the driver chosen here would otherwise
    // reach later tests.
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    AudioClip music{"Music"};
    AudioClip click{"ButtonClick"};
};

TEST_F(SdlAudio, PlaysCuesAndAMusicWhoseLevelsChangeWhileItPlays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LogCapture log;
    auto backend = SdlAudioBackend::Start();
    // Asked for before sound is ready, the music still starts once it is.
    backend->Play({&music, 0.6f, 1, true, false, 7, "Music"});
    ASSERT_TRUE(backend->WaitUntilOpened());
    backend->Update();
    backend->Play({&click, 1, 1, false, true, 8, "SoundManager"});
    backend->Play({&click, 1, 1.25f, false, true, 8, "SoundManager"});
    // 7 is the number the music was played with, so the cues played under 8 are not addressed.
    backend->SetSourceLevels(7, 0.3f, 1.25f);
    backend->StopSource(7);
    backend->Play({&music, 0.6f, 1, true, false, 7, "Music"});
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SdlAudio, StartedLaterItPlaysSilentlyUntilOpenedAndThenSounds) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LogCapture log;
    auto backend = SdlAudioBackend::StartLater();
    backend->Play({&music, 0.6f, 1, true, false, 7, "Music"});
    backend->Play({&click, 1, 1, false, true, 8, "SoundManager"});
    EXPECT_FALSE(backend->WaitUntilOpened()) << "nothing opens before it is asked to";
    EXPECT_EQ(backend->Unplayed().CountOf("ButtonClick"), 1);

    backend->OpenNow();
    ASSERT_TRUE(backend->WaitUntilOpened());
    backend->OpenNow();  // once open, a second call opens nothing more
    backend->Play({&click, 1, 1, false, true, 8, "SoundManager"});
    // Still the one click from before opening: a silent second cue would make it 2.
    EXPECT_EQ(backend->Unplayed().CountOf("ButtonClick"), 1) << "the cue after opening is heard";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SdlAudio, WithoutADeviceTheGamePlaysSilentlyAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    auto backend = SdlAudioBackend::Start();
    EXPECT_FALSE(backend->WaitUntilOpened());
    // Three rounds tell the two counts apart: each click adds to Unplayed, giving 3, while the
    // warning stays at 1.
    for (int frame = 0; frame < 3; ++frame) {
        backend->Update();
        backend->Play({&click, 1, 1, false, true, 8, "SoundManager"});
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsFragment("plays silently"));
    EXPECT_EQ(backend->Unplayed().CountOf("ButtonClick"), 3);
}

}  // namespace
