#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "platform/Assets.h"

// Sounds clips through the scene's audio backend: one-shots that mix, or its own clip, looping or not.
class AudioSource : public Component {
public:
    AudioSource();

    const AudioClip* clip = nullptr;
    bool loop = false;

    float Volume() const { return volume; }
    void SetVolume(float value);
    // A muted source plays at volume 0 whatever its own volume, which its owner goes on setting.
    bool Muted() const { return muted; }
    void SetMuted(bool value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);

    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }

private:
    float HeardVolume() const { return muted ? 0.0f : volume; }

    float volume = 1;
    bool muted = false;
    float pitch = 1;
    bool playing = false;
    std::uint64_t id;
};
