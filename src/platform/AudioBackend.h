#pragma once

#include <cstdint>
#include <string>

#include "platform/Assets.h"

// One request to sound a clip, from an audio source.
struct AudioPlay {
    const AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;  // one-shots mix over whatever plays; Play restarts the source's own clip
    std::uint64_t sourceId = 0;
    std::string sourceName;
};

// Where audio sources send their sounds: the window's mixer, or silence for headless runs.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(const AudioPlay& play) = 0;
    // Stops the source's own clip (started with Play); one-shots play to their end.
    virtual void StopSource(std::uint64_t sourceId) = 0;
    // A playing source's volume or pitch changed (the music's volume, its pitch under the booster).
    virtual void SetSourceLevels(std::uint64_t sourceId, float volume, float pitch) = 0;
};
