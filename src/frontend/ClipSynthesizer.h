#pragma once

#include <string>
#include <string_view>
#include <vector>

// Makes the game's sounds from their names, with no sound files: short tones, chords and chimes
// for the interface's cues, the purchase click and the bar's chime, and a music loop that joins
// its end to its start without a click.
class ClipSynthesizer {
public:
    explicit ClipSynthesizer(int sampleRate);

    // Every name it has a sound for.
    static const std::vector<std::string>& KnownNames();
    static bool Knows(std::string_view name);

    // The clip's samples, one channel, within -1 and 1. A name it does not know gets a soft blip.
    std::vector<float> Synthesize(std::string_view name) const;
    int SampleRate() const { return sampleRate; }

private:
    int sampleRate;
};
