/*
 * Builds each sound as a float buffer by adding up synthetic notes. Synthesize looks the name up
 * in a fixed table of recipes and runs the one it finds; a recipe creates a Track of fixed length,
 * adds its notes in place, then hands the buffer over through Mastered, which sets the final
 * loudness. Because of that last scaling, the gains inside a recipe only matter relative to each
 * other. Nothing random from outside enters, so the same name and rate give the same samples
 * again.
 */
#include "frontend/ClipSynthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>

namespace {

constexpr double tau = 2 * std::numbers::pi;

// The wave shapes Track::Wave can draw. Noise takes no pitch, so the frequency given in a noise
// note has no effect on what is heard.
enum class Timbre { Sine, Triangle, Soft, Bell, Pluck, Noise };

// One note: when it starts and how long it sounds, its pitch (gliding to another one if asked),
// its loudness and colour, and its envelope: a quick rise, then a fall with this time constant.
struct Note {
    // The recipes fill these fields by position, so their order is part of the contract: moving or
    // inserting one changes every note below. Times are in seconds.
    double start = 0;
    double length = 0.2;
    double frequency = 440;
    // 0 means a steady pitch; anything above 0 is the frequency reached at the note's end.
    double glideTo = 0;
    // Relative to the other notes of the same clip, since mastering rescales the sum.
    float gain = 0.5f;
    Timbre timbre = Timbre::Sine;
    double attack = 0.004;
    // Seconds for the loudness to fall to about 37 percent, counted from the end of the attack.
    double decay = 0.25;
    double vibrato = 0;  // in semitones, at a slow wobble
};

// Turns a note number into hertz: 69 gives 440, and 12 more doubles it, so 81 gives 880. Fractions
// work too, which is how 63.5 lands half a semitone below 64.
double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12);
}

// A sine from a table: the music has thousands of notes, and the start of the game must not wait.
class SineTable {
public:
    SineTable() {
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = static_cast<float>(std::sin(tau * static_cast<double>(i) / size));
        }
    }
    // The sine of a phase counted in cycles, 0 or more.
    float operator()(double cycles) const {
        // Drops the whole cycles and keeps the fraction, so 2.25 cycles becomes position 1024 of
        // 4096. The cast cuts toward zero, so a negative phase would give a negative position and
        // an index outside the table.
        const double position = (cycles - static_cast<double>(static_cast<std::int64_t>(cycles))) * size;
        const auto index = static_cast<std::size_t>(position);
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        // Draws a straight line between two neighbouring entries.
        return values[index] + (values[index + 1] - values[index]) * fraction;
    }

private:
    static constexpr std::size_t size = 4096;
    // One entry more than a cycle needs: the last position has index 4095 and still reads index +
    // 1.
    std::array<float, size + 1> values{};
};

// The table is filled on the first call and shared by all tracks from then on.
const SineTable& Sine() {
    static const SineTable table;
    return table;
}

// Notes mixed into one clip. A loop's notes that ring past its end come back in at its start.
class Track {
public:
    Track(int sampleRate, double seconds, bool loops)
        : rate(sampleRate), samples(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0.0f), wraps(loops) {}

    // Adds one note on top of what is already in the buffer, so notes may overlap and come in any
    // order, except that noise notes draw on a shared generator. Pitch, envelope and partials are
    // running products, updated by one multiplication per sample instead of a call to pow or exp.
    void Add(const Note& note) {
        const SineTable& sine = Sine();
        const auto first = static_cast<std::int64_t>(std::lround(note.start * rate));
        const auto count = static_cast<std::int64_t>(std::lround(note.length * rate));
        const auto total = static_cast<std::int64_t>(samples.size());
        const double step = 1.0 / rate;
        // Counted in samples, so that the loop multiplies where it would divide.
        const double attack = std::max(1.0, note.attack * rate);
        // The closing fade lasts 30 ms, or 30 percent of a shorter note: a note of 0.012 s fades
        // over its last 3.6 ms. The lower bound of one sample keeps the divisions by attack and
        // release below from dividing by zero.
        const double release = std::max(1.0, std::min(0.03, note.length * 0.3) * rate);
        // Pitch glides by a steady ratio each sample; the vibrato's small swing is near enough to linear.
        const double glide =
            note.glideTo > 0 ? std::pow(note.glideTo / note.frequency, 1.0 / static_cast<double>(count)) : 1;
        // A swing of v semitones is a factor of 2^(v/12), close to 1 + v/12 × ln 2 when v is
        // small. For 0.12 semitones the depth is about 0.0069, so the pitch moves by some 0.7
        // percent each way.
        const double vibratoDepth = note.vibrato / 12 * std::numbers::ln2;
        constexpr double vibratoRate = 5.5;
        double frequency = note.frequency;
        double phase = 0;
        // Upper partials die away faster than the tone itself: each has its own fading factor.
        const std::array<double, 3> partialFade{std::exp(-step * 7), std::exp(-step * 12), std::exp(-step * 18)};
        std::array<double, 3> partial{1, 1, 1};
        // The factor for one sample, chosen so that decay seconds of them multiply to 1/e.
        const double fall = std::exp(-step / note.decay);
        double envelope = note.gain;
        for (std::int64_t i = 0; i < count; ++i) {
            std::int64_t index = first + i;
            if (index >= total) {
                // A one-shot clip simply cuts what would ring past its end.
                if (!wraps) {
                    break;
                }
                index -= total;  // notes are shorter than the loop: one turn round is enough
            }
            frequency *= glide;
            const double wobble =
                vibratoDepth != 0 ? 1 + vibratoDepth * sine(static_cast<double>(i) * step * vibratoRate) : 1;
            // Phase is accumulated rather than computed as frequency × time, so that a changing
            // pitch bends the wave without a jump.
            phase += frequency * wobble * step;
            const auto done = static_cast<double>(i);
            // The envelope holds at the full gain during the attack and starts to fall only after
            // it.
            if (done >= attack) {
                envelope *= fall;
            }
            for (std::size_t k = 0; k < partial.size(); ++k) {
                partial[k] *= partialFade[k];
            }
            // The rise starts from exactly 0 and the tail ends one step above it, so a note
            // neither begins nor stops with an audible jump, whatever its phase is at that moment.
            const double rise = done < attack ? done / attack : 1;
            const double left = static_cast<double>(count - i);
            const double tail = left < release ? left / release : 1;
            samples[static_cast<std::size_t>(index)] +=
                static_cast<float>(rise * tail * envelope * Wave(sine, note.timbre, phase, partial));
        }
    }

    // Scales the clip so that its loudest sample reaches the peak.
    std::vector<float> Mastered(float peak) && {
        // Can be called only on a track given up with std::move, because it moves the samples out.
        // A silent clip is returned as it is, since there is no loudest sample to divide by.
        float loudest = 0;
        for (float sample : samples) {
            loudest = std::max(loudest, std::abs(sample));
        }
        if (loudest > 0) {
            for (float& sample : samples) {
                sample *= peak / loudest;
            }
        }
        return std::move(samples);
    }

private:
    // One sample of the wave at a phase counted in cycles, within -1 and 1: the weights of each
    // mixed timbre add up to 1. It is not const because noise advances its generator.
    double Wave(const SineTable& sine, Timbre timbre, double phase, const std::array<double, 3>& partial) {
        switch (timbre) {
            case Timbre::Sine:
                return sine(phase);
            case Timbre::Triangle: {
                const double f = phase - std::floor(phase);
                // Runs from 1 at the start of the cycle through 0 at a quarter to -1 at the half,
                // then back up.
                return 4 * std::abs(f - 0.5) - 1;
            }
            case Timbre::Soft:
                // Only odd multiples of the pitch, and they keep their share for the whole note.
                return 0.75 * sine(phase) + 0.2 * sine(phase * 3) + 0.05 * sine(phase * 5);
            case Timbre::Bell:
                // The third partial sits slightly off a whole multiple, so it drifts against the
                // others.
                return 0.6 * sine(phase) + 0.28 * sine(phase * 2.0) * partial[0] +
                       0.12 * sine(phase * 3.01) * partial[1];
            case Timbre::Pluck:
                return 0.55 * sine(phase) + 0.25 * sine(phase * 2) * partial[0] + 0.13 * sine(phase * 3) * partial[1] +
                       0.07 * sine(phase * 4) * partial[2];
            case Timbre::Noise: {
                // Unsigned arithmetic wraps round here, as the generator needs. The top 24 bits
                // become a value from -1 up to just below 1; the difference of two such values can
                // reach almost 2 either way, hence the halving.
                noiseState = noiseState * 1664525u + 1013904223u;
                const double white = static_cast<double>(noiseState >> 8) / static_cast<double>(1u << 24) * 2 - 1;
                const double bright = white - lastNoise;  // a brighter hiss, like a shaker
                lastNoise = white;
                return bright * 0.5;
            }
        }
        return 0;
    }

    int rate;
    std::vector<float> samples;
    bool wraps;
    // The generator carries on from one noise note to the next, so repeated hits within a clip
    // differ, while each new track starts from the same state.
    std::uint32_t noiseState = 22222;
    double lastNoise = 0;
};

// ---- The interface's cues: short, bright and each its own.

constexpr float cuePeak = 0.8f;

// Plays note numbers one after another, gap seconds apart. With a length greater than the gap the
// notes ring into each other: a gap of 0.09 and a length of 0.35 starts them at 0, 0.09, 0.18 and
// 0.27, with all four sounding by the end.
void Arpeggio(Track& track, std::initializer_list<double> notes, double start, double gap, Timbre timbre, float gain,
              double length, double decay) {
    double at = start;
    for (double note : notes) {
        track.Add({at, length, Midi(note), 0, gain, timbre, 0.003, decay});
        at += gap;
    }
}

// A sweep up with a high bell on top; ClosePanel sweeps down instead, so the two are told apart by
// direction.
std::vector<float> OpenPanel(int rate) {
    Track track(rate, 0.3, false);
    track.Add({0, 0.14, 420, 820, 0.5f, Timbre::Soft, 0.004, 0.2});
    track.Add({0.07, 0.22, Midi(84), 0, 0.35f, Timbre::Bell, 0.003, 0.08});
    return std::move(track).Mastered(cuePeak);
}

std::vector<float> ClosePanel(int rate) {
    Track track(rate, 0.22, false);
    track.Add({0, 0.16, 720, 340, 0.5f, Timbre::Triangle, 0.004, 0.12});
    track.Add({0.05, 0.15, Midi(72), 0, 0.2f, Timbre::Bell, 0.003, 0.05});
    return std::move(track).Mastered(cuePeak);
}

// A 12 ms tick of noise gives the attack and a quickly fading bell gives the pitch. It is mastered
// lower than most cues.
std::vector<float> ButtonClick(int rate) {
    Track track(rate, 0.09, false);
    track.Add({0, 0.012, 3000, 0, 0.3f, Timbre::Noise, 0.001, 0.004});
    track.Add({0, 0.08, Midi(91), 0, 0.6f, Timbre::Bell, 0.001, 0.025});
    return std::move(track).Mastered(0.6f);
}

std::vector<float> OnLevelUp(int rate) {
    Track track(rate, 1.3, false);
    Arpeggio(track, {72, 76, 79, 84}, 0, 0.09, Timbre::Pluck, 0.45f, 0.35, 0.18);
    // The arpeggio's four pitches return together as a held chord, just after its last note began
    // at 0.27.
    for (double note : {72.0, 76.0, 79.0, 84.0}) {
        track.Add({0.38, 0.9, Midi(note), 0, 0.22f, Timbre::Soft, 0.02, 0.5, 0.12});
    }
    track.Add({0.38, 0.9, Midi(96), 0, 0.12f, Timbre::Bell, 0.003, 0.2});
    return std::move(track).Mastered(cuePeak);
}

std::vector<float> NotEnough(int rate) {
    Track track(rate, 0.4, false);
    // Both notes sag in pitch, the first by half a semitone and the second by a whole one, with a
    // slight vibrato.
    track.Add({0, 0.16, Midi(64), Midi(63.5), 0.5f, Timbre::Soft, 0.006, 0.2, 0.2});
    track.Add({0.17, 0.22, Midi(60), Midi(59), 0.5f, Timbre::Soft, 0.006, 0.2, 0.2});
    return std::move(track).Mastered(0.7f);
}

std::vector<float> BoosterActivated(int rate) {
    Track track(rate, 1.0, false);
    // The sweep climbs two octaves and ends at 0.4, exactly where the chord below comes in.
    track.Add({0, 0.4, 300, 1200, 0.35f, Timbre::Soft, 0.01, 0.6});
    Arpeggio(track, {88, 91, 95, 100}, 0.12, 0.06, Timbre::Bell, 0.18f, 0.2, 0.06);
    for (double note : {76.0, 80.0, 83.0}) {
        track.Add({0.4, 0.58, Midi(note), 0, 0.25f, Timbre::Soft, 0.01, 0.35, 0.15});
    }
    return std::move(track).Mastered(cuePeak);
}

std::vector<float> OnUpgrade(int rate) {
    Track track(rate, 0.45, false);
    Arpeggio(track, {79, 83, 86}, 0, 0.06, Timbre::Bell, 0.5f, 0.3, 0.12);
    // Starts together with the arpeggio's third note, at 2 × 0.06.
    track.Add({0.12, 0.3, Midi(91), 0, 0.2f, Timbre::Sine, 0.003, 0.1});
    return std::move(track).Mastered(cuePeak);
}

std::vector<float> OnFloorUnlocked(int rate) {
    Track track(rate, 1.5, false);
    const std::array<std::array<double, 3>, 3> chords{{{72, 76, 79}, {77, 81, 84}, {79, 83, 86}}};
    for (std::size_t i = 0; i < chords.size(); ++i) {
        for (double note : chords[i]) {
            // The chords start at 0, 0.16 and 0.32 and last 0.2, so each overlaps the next by
            // 0.04.
            track.Add({0.16 * static_cast<double>(i), 0.2, Midi(note), 0, 0.2f, Timbre::Pluck, 0.003, 0.12});
        }
    }
    for (double note : {72.0, 76.0, 79.0, 84.0, 88.0}) {
        // These notes end at 1.5, the very end of the clip; making them longer would cut off their
        // closing fade unless the track grows too.
        track.Add({0.5, 1.0, Midi(note), 0, 0.16f, Timbre::Bell, 0.004, 0.4});
    }
    track.Add({0.5, 1.0, Midi(48), 0, 0.3f, Timbre::Sine, 0.01, 0.4});
    return std::move(track).Mastered(cuePeak);
}

std::vector<float> OnGotMoneyFromTruck(int rate) {
    Track track(rate, 0.6, false);
    track.Add({0, 0.04, 4000, 0, 0.35f, Timbre::Noise, 0.001, 0.015});
    track.Add({0.02, 0.25, Midi(83), 0, 0.45f, Timbre::Bell, 0.002, 0.08});
    track.Add({0.1, 0.45, Midi(88), 0, 0.5f, Timbre::Bell, 0.002, 0.16});
    return std::move(track).Mastered(cuePeak);
}

std::vector<float> RateMePanelAppear(int rate) {
    Track track(rate, 0.8, false);
    track.Add({0, 0.5, Midi(76), 0, 0.4f, Timbre::Sine, 0.01, 0.25});
    track.Add({0.18, 0.6, Midi(81), 0, 0.4f, Timbre::Sine, 0.01, 0.3});
    track.Add({0.18, 0.6, Midi(88), 0, 0.1f, Timbre::Bell, 0.005, 0.15});
    return std::move(track).Mastered(0.7f);
}

std::vector<float> GetCoinsReward(int rate) {
    Track track(rate, 0.8, false);
    const std::array<double, 7> coins{88, 91, 93, 95, 98, 100, 103};
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const double at = 0.07 * static_cast<double>(i);
        track.Add({at, 0.25, Midi(coins[i]), 0, 0.3f, Timbre::Bell, 0.002, 0.07});
        // A tiny noise tick marks the start of each coin.
        track.Add({at, 0.015, 5000, 0, 0.12f, Timbre::Noise, 0.001, 0.006});
    }
    return std::move(track).Mastered(cuePeak);
}

std::vector<float> OnVideoWatched(int rate) {
    Track track(rate, 1.2, false);
    Arpeggio(track, {67, 72, 76, 79}, 0, 0.1, Timbre::Soft, 0.35f, 0.3, 0.2);
    for (double note : {67.0, 72.0, 76.0, 79.0}) {
        track.Add({0.42, 0.75, Midi(note), 0, 0.18f, Timbre::Triangle, 0.02, 0.45, 0.1});
    }
    track.Add({0.42, 0.75, Midi(91), 0, 0.15f, Timbre::Bell, 0.003, 0.2});
    return std::move(track).Mastered(cuePeak);
}

std::vector<float> BarFull(int rate) {
    Track track(rate, 0.7, false);
    Arpeggio(track, {84, 88, 91, 96}, 0, 0.05, Timbre::Bell, 0.4f, 0.45, 0.15);
    track.Add({0, 0.5, 600, 2400, 0.08f, Timbre::Sine, 0.01, 0.3});
    return std::move(track).Mastered(0.75f);
}

std::vector<float> PurchaseClick(int rate) {
    Track track(rate, 0.35, false);
    track.Add({0, 0.01, 3000, 0, 0.35f, Timbre::Noise, 0.001, 0.004});
    track.Add({0.01, 0.3, Midi(96), 0, 0.45f, Timbre::Bell, 0.002, 0.07});
    track.Add({0.05, 0.28, Midi(100), 0, 0.35f, Timbre::Bell, 0.002, 0.08});
    return std::move(track).Mastered(cuePeak);
}

// The stand-by sound for names outside the recipe table. It is not in the table itself, so Knows
// does not report it.
std::vector<float> Blip(int rate) {
    Track track(rate, 0.12, false);
    track.Add({0, 0.12, Midi(76), 0, 0.4f, Timbre::Sine, 0.005, 0.04});
    return std::move(track).Mastered(0.5f);
}

// ---- The music: eight bars of C, G, A minor and F, with a pad, a bass, a plucked arpeggio,
// a little tune and a soft beat, looping seamlessly.

std::vector<float> Music(int rate) {
    constexpr double beat = 0.6;  // 100 beats a minute
    constexpr int bars = 8;
    // 8 bars × 4 beats × 0.6 s makes a loop of 19.2 s. Wrapping is on, so notes near the end sound
    // on into the beginning.
    Track track(rate, bars * 4 * beat, true);
    const std::array<std::array<double, 3>, 4> chords{{{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}}};
    const std::array<double, 4> roots{48, 43, 45, 41};
    for (int bar = 0; bar < bars; ++bar) {
        // Each chord lasts two bars, so bars 0 to 7 give chords 0 to 3; more bars would need more
        // chords.
        const std::size_t chord = static_cast<std::size_t>(bar / 2);
        const double barStart = bar * 4 * beat;
        if (bar % 2 == 0) {
            for (double note : chords[chord]) {
                // The pad lasts 0.3 s longer than its two bars to overlap the next chord. The last
                // one starts at 14.4 and ends at 19.5, so its final 0.3 s is mixed into the loop's
                // start.
                track.Add({barStart, 8 * beat + 0.3, Midi(note), 0, 0.07f, Timbre::Triangle, 0.5, 8, 0.04});
            }
        }
        for (double at : {0.0, 2.0, 2.5}) {
            track.Add({barStart + at * beat, 0.55, Midi(roots[chord]), 0, 0.24f, Timbre::Pluck, 0.005, 0.3});
        }
        for (double at : {0.0, 2.0}) {
            // The beat's thump: a short sine falling from 130 to 48 Hz.
            track.Add({barStart + at * beat, 0.16, 130, 48, 0.3f, Timbre::Sine, 0.002, 0.08});
        }
        for (int eighth = 0; eighth < 8; ++eighth) {
            constexpr std::array<std::size_t, 8> pattern{0, 1, 2, 1, 0, 2, 1, 2};
            // The pattern picks one of the chord's three notes, played an octave higher.
            const double note = chords[chord][pattern[static_cast<std::size_t>(eighth)]] + 12;
            track.Add({barStart + eighth * beat / 2, 0.5, Midi(note), 0, 0.065f, Timbre::Bell, 0.003, 0.18});
            if (eighth % 2 == 1) {
                track.Add({barStart + eighth * beat / 2, 0.05, 6000, 0, 0.035f, Timbre::Noise, 0.002, 0.02});
            }
        }
    }
    // The tune: (bar, beat, note, beats).
    const std::array<std::array<double, 4>, 14> tune{{{0, 0, 76, 1.5},
                                                      {0, 2, 79, 1.5},
                                                      {1, 0, 84, 3},
                                                      {2, 0, 74, 1.5},
                                                      {2, 2, 79, 1.5},
                                                      {3, 0, 83, 3},
                                                      {4, 0, 72, 1.5},
                                                      {4, 2, 76, 1.5},
                                                      {5, 0, 81, 1.5},
                                                      {5, 2, 79, 1.5},
                                                      {6, 0, 77, 1.5},
                                                      {6, 2, 81, 1.5},
                                                      {7, 0, 79, 2},
                                                      {7, 2.5, 74, 1.2}}};
    for (const auto& note : tune) {
        // An entry such as (1, 0, 84, 3) starts at beat 4, or 2.4 s, and lasts 1.8 s.
        track.Add(
            {(note[0] * 4 + note[1]) * beat, note[3] * beat, Midi(note[2]), 0, 0.13f, Timbre::Soft, 0.01, 0.6, 0.08});
    }
    return std::move(track).Mastered(0.7f);
}

struct Recipe {
    std::string_view name;
    std::vector<float> (*make)(int);
};

// The single source of names: KnownNames, Knows and Synthesize all read this table, so a new sound
// needs only its function and an entry here, with the array's size raised to match.
constexpr std::array<Recipe, 15> recipes{{
    {"OpenPanel", OpenPanel},
    {"ClosePanel", ClosePanel},
    {"ButtonClick", ButtonClick},
    {"OnLevelUp", OnLevelUp},
    {"NotEnough", NotEnough},
    {"BoosterActivated", BoosterActivated},
    {"OnUpgrade", OnUpgrade},
    {"OnFloorUnlocked", OnFloorUnlocked},
    {"OnGotMoneyFromTruck", OnGotMoneyFromTruck},
    {"RateMePanelAppear", RateMePanelAppear},
    {"GetCoinsReward", GetCoinsReward},
    {"OnVideoWatched", OnVideoWatched},
    {"BarFull", BarFull},
    {"PurchaseClick", PurchaseClick},
    {"Music", Music},
}};

}  // namespace

ClipSynthesizer::ClipSynthesizer(int rate) : sampleRate(rate) {}

const std::vector<std::string>& ClipSynthesizer::KnownNames() {
    // Built once and kept until the program ends, so the returned reference stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Recipe& recipe : recipes) {
            all.emplace_back(recipe.name);
        }
        return all;
    }();
    return names;
}

bool ClipSynthesizer::Knows(std::string_view name) {
    return std::any_of(recipes.begin(), recipes.end(), [name](const Recipe& recipe) { return recipe.name == name; });
}

// Names must match exactly, including case. The clip is computed anew on each call and the caller
// owns the result.
std::vector<float> ClipSynthesizer::Synthesize(std::string_view name) const {
    for (const Recipe& recipe : recipes) {
        if (recipe.name == name) {
            return recipe.make(sampleRate);
        }
    }
    return Blip(sampleRate);
}
