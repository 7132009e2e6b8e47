#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/AudioBackend.h"

// Plays nothing. It keeps the most recent plays and a count of every clip played, so tests can listen
// while a headless run of many game days keeps a record of bounded size.
class SilentAudioBackend : public AudioBackend {
public:
    static constexpr std::size_t recentPlayCount = 256;

    void Play(const AudioPlay& play) override {
        if (!play.oneShot) {
            playing.insert(play.sourceId);
        }
        if (played.size() == recentPlayCount) {
            played.pop_front();
        }
        played.push_back(play);
        if (play.clip) {
            const auto found = counts.find(play.clip->name);
            if (found != counts.end()) {
                found->second += 1;
            } else {
                counts.emplace(play.clip->name, 1);
            }
        }
    }
    void StopSource(std::uint64_t sourceId) override { playing.erase(sourceId); }
    void SetSourceLevels(std::uint64_t, float, float) override {}

    // The recent plays, oldest first, the newest last.
    const std::deque<AudioPlay>& Played() const { return played; }
    // Every play of the clip since the start or the last Clear.
    int CountOf(std::string_view clipName) const {
        const auto found = counts.find(clipName);
        return found == counts.end() ? 0 : found->second;
    }
    // The sources whose own clip plays now (started with Play, not stopped).
    const std::set<std::uint64_t>& Playing() const { return playing; }
    void Clear() {
        played.clear();
        counts.clear();
    }

private:
    std::deque<AudioPlay> played;
    std::map<std::string, int, std::less<>> counts;
    std::set<std::uint64_t> playing;
};
