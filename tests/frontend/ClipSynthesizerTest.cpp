/*
 * Synthesizes every known clip once and measures the samples: loudness, length, quiet ends,
 * likeness between clips and the seam of the music loop. The clips are made before the first test
 * and shared by name through a static map, which the tests only read. Two tests also ask whether
 * the names used by the sound manager and by the scene are known.
 */
#include "frontend/ClipSynthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "scene/GameFixture.h"
#include "ui/SoundManager.h"

namespace {

// Samples per second; a sample count divided by it gives seconds.
constexpr int rate = 44100;

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// How alike two clips sound sample for sample, from 0 (unrelated) to 1 (the same).
double Likeness(const std::vector<float>& a, const std::vector<float>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    double ab = 0;
    double aa = 0;
    double bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += static_cast<double>(a[i]) * b[i];
        aa += static_cast<double>(a[i]) * a[i];
        bb += static_cast<double>(b[i]) * b[i];
    }
    // Only the common length is compared above, so this lowers the score for unequal lengths: a
    // clip that matches the first half of another exactly gets 0.5, not 1.
    const double lengthRatio = static_cast<double>(n) / static_cast<double>(std::max(a.size(), b.size()));
    // A silent clip would divide by zero, so it scores 0. The absolute value makes an upside-down
    // copy count as the same sound.
    return aa > 0 && bb > 0 ? std::abs(ab) / std::sqrt(aa * bb) * lengthRatio : 0;
}

class Clips : public ::testing::Test {
protected:
    // Runs once for the suite, not before each test, so the synthesis is not repeated.
    static void SetUpTestSuite() {
        const ClipSynthesizer synthesizer(rate);
        for (const std::string& name : ClipSynthesizer::KnownNames()) {
            made[name] = synthesizer.Synthesize(name);
        }
    }
    static std::map<std::string, std::vector<float>> made;
};
std::map<std::string, std::vector<float>> Clips::made;

TEST_F(Clips, EveryCueThePurchaseClickTheBarChimeAndTheMusicHaveASound) {
    std::vector<std::string> wanted(SoundManager::cueNames.begin(), SoundManager::cueNames.end());
    wanted.insert(wanted.end(), {"PurchaseClick", "BarFull", "Music"});
    for (const std::string& name : wanted) {
        EXPECT_TRUE(ClipSynthesizer::Knows(name)) << name;
    }
}

TEST_F(Clips, EachIsAudibleShortAndNeverClips) {
    for (const auto& [name, samples] : made) {
        ASSERT_FALSE(samples.empty()) << name;
        const float peak = Peak(samples);
        EXPECT_GT(peak, 0.3f) << name;
        // The ceiling lies below full scale, 1.0, because clips that play together are added up.
        EXPECT_LE(peak, 0.9f) << name << " leaves no room to mix";
        if (name == "Music") {
            continue;  // it loops: its ends meet, which a test of their own checks
        }
        // At this rate 1.6 seconds are 70560 samples.
        EXPECT_LT(static_cast<double>(samples.size()) / rate, 1.6) << name;
        // Cues start and end quietly, without a click.
        EXPECT_LT(std::abs(samples.back()), 0.02f) << name;
        EXPECT_LT(std::abs(samples.front()), 0.05f) << name;
    }
}

TEST_F(Clips, NoTwoSoundAlike) {
    for (auto a = made.begin(); a != made.end(); ++a) {
        // Starting after a takes each pair once and never compares a clip with itself, which would
        // score 1.
        for (auto b = std::next(a); b != made.end(); ++b) {
            EXPECT_LT(Likeness(a->second, b->second), 0.8) << a->first << " and " << b->first;
        }
    }
}

TEST_F(Clips, TheMusicLoopsWithoutAClick) {
    const std::vector<float>& music = made.at("Music");
    // The seam check reads the first and last samples, which an empty clip does not have.
    ASSERT_FALSE(music.empty());
    EXPECT_GT(static_cast<double>(music.size()) / rate, 10.0);
    // The step from its last sample back to its first is no bigger than its steps elsewhere.
    float largestStep = 0;
    // Starts at 1 because each step looks back one sample; the step across the seam is left out
    // and judged against the result.
    for (std::size_t i = 1; i < music.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(music[i] - music[i - 1]));
    }
    EXPECT_LE(std::abs(music.front() - music.back()), largestStep);
}

TEST_F(Clips, EveryClipTheSceneNamesHasARecipe) {
    // The store, clock and audio are declared before the session that is given them, so they are
    // destroyed after it.
    MemoryPreferenceStore preferences;
    ManualClock clock{LocalDateTime::FromLocalCivil({2026, 6, 1, 12, 0, 0}, 0)};
    SilentAudioBackend audio;
    GameSession session(preferences, clock, audio, {1});
    for (const auto& clip : session.GetScene().AudioClips().All()) {
        EXPECT_TRUE(ClipSynthesizer::Knows(clip->name)) << clip->name;
    }
    // An unknown name still sounds: a soft blip rather than silence.
    const std::vector<float> blip = ClipSynthesizer(rate).Synthesize("NoSuchClip");
    EXPECT_FALSE(blip.empty());
    EXPECT_FALSE(ClipSynthesizer::Knows("NoSuchClip"));
}

}  // namespace
