/*
 * Appends each play request to one list, in order, which can then be read whole or counted by clip
 * name. Stop and level calls leave no trace, and a request without a clip is listed but matches no
 * name.
 */
#pragma once

#include <string_view>
#include <vector>

#include "platform/AudioBackend.h"

// Plays nothing and remembers everything it was asked to play, so tests can listen.
class SilentAudioBackend : public AudioBackend {
public:
    void Play(const AudioPlay& play) override { played.push_back(play); }
    void StopSource(std::uint64_t) override {}
    void SetSourceLevels(std::uint64_t, float, float) override {}

    const std::vector<AudioPlay>& Played() const { return played; }
    int CountOf(std::string_view clipName) const {
        int count = 0;
        for (const AudioPlay& play : played) {
            count += play.clip && play.clip->name == clipName ? 1 : 0;
        }
        return count;
    }
    void Clear() { played.clear(); }

private:
    std::vector<AudioPlay> played;
};
