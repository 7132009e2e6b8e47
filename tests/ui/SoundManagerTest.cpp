/*
 * Checks which clips the sound manager plays, and how, by reading the recorded list of played
 * sounds. Cues are asked for by enum value and by name through the manager's static instance, so
 * each test starts a game first. One test adds the looping music to compare levels.
 */
#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "scene/GameFixture.h"
#include "ui/SoundManager.h"

namespace {

class SoundManagerTest : public GameFixture {
protected:
    void SetUp() override {
        StartGame();
        // Drops whatever the start of the game played, so the counts below begin at zero.
        audio.Clear();
    }
};

TEST_F(SoundManagerTest, PlaysEveryCueByValueAsAOneShotOfItsOwnClip) {
    for (std::size_t i = 0; i < SoundManager::cueNames.size(); ++i) {
        SoundManager::Instance->PlaySound(static_cast<Sounds>(i));
        ASSERT_EQ(audio.Played().size(), i + 1);
        EXPECT_EQ(audio.Played().back().clip->name, SoundManager::cueNames[i]);
        EXPECT_TRUE(audio.Played().back().oneShot);
    }
    SoundManager::Instance->PlaySound(static_cast<Sounds>(12));
    SoundManager::Instance->PlaySound(static_cast<Sounds>(-1));
    EXPECT_EQ(audio.Played().size(), SoundManager::cueNames.size()) << "values outside the cues play nothing";
}

TEST_F(SoundManagerTest, PlaysByNameInAnyLetterCase) {
    // A null clip means that nothing may play. The last case differs from a real cue by a trailing
    // space: letter case is ignored, but spaces are not trimmed.
    const struct {
        const char* name;
        const char* clip;
    } cases[] = {{"OnLevelUp", "OnLevelUp"}, {"onlevelup", "OnLevelUp"}, {"CLOSEPANEL", "ClosePanel"},
                 {"NotACue", nullptr},       {"", nullptr},              {"OnLevelUp ", nullptr}};
    for (const auto& c : cases) {
        audio.Clear();
        SoundManager::Instance->PlaySound(std::string_view(c.name));
        if (c.clip) {
            ASSERT_EQ(audio.Played().size(), 1u) << c.name;
            EXPECT_EQ(audio.Played()[0].clip->name, c.clip);
        } else {
            EXPECT_TRUE(audio.Played().empty()) << c.name;
        }
    }
}

// The music plays under the cues, at its switched-on level.
TEST_F(SoundManagerTest, TheMusicLoopsAtItsOnLevelAndTheCuesAtFullLevel) {
    AudioSource& music = *Find("Music").GetComponent<AudioSource>();
    music.Play();
    SoundManager::Instance->PlaySound(Sounds::OnLevelUp);
    // Sounds are recorded in the order they were played, so entry 0 is the music and entry 1 the
    // cue.
    ASSERT_EQ(audio.Played().size(), 2u);
    EXPECT_EQ(audio.Played()[0].clip->name, "Music");
    EXPECT_TRUE(audio.Played()[0].loop);
    EXPECT_FLOAT_EQ(audio.Played()[0].volume, 0.6f);
    EXPECT_FLOAT_EQ(audio.Played()[1].volume, 1);
}

TEST_F(SoundManagerTest, TwoCuesInOneFrameBothPlay) {
    SoundManager::Instance->PlaySound(Sounds::OpenPanel);
    SoundManager::Instance->PlaySound(Sounds::OpenPanel);
    // The same cue asked for twice in a frame is neither merged nor cut short to one.
    EXPECT_EQ(audio.CountOf("OpenPanel"), 2);
}

}  // namespace
