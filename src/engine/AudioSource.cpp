/*
 * Turns a component's sound settings into calls on the scene's audio backend. Each source carries
 * its own id, under which its sounds are started, re-levelled and stopped.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/Scene.h"
#include "platform/AudioBackend.h"

namespace {
std::uint64_t nextSourceId = 1;
}

AudioSource::AudioSource() : id(nextSourceId++) {}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    GetScene().Audio().SetSourceLevels(id, HeardVolume(), pitch);
}

// The stored volume is untouched, so unmuting brings back the latest value set meanwhile.
void AudioSource::SetMuted(bool value) {
    muted = value;
    GetScene().Audio().SetSourceLevels(id, HeardVolume(), pitch);
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    GetScene().Audio().SetSourceLevels(id, HeardVolume(), pitch);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot) {
        return;
    }
    // The scale multiplies the heard volume: 0.5 scaled by 0.5 plays at 0.25, and a muted source
    // at 0.
    GetScene().Audio().Play({oneShot, HeardVolume() * volumeScale, pitch, false, true, id, Object().Name()});
}

void AudioSource::Play() {
    if (!clip) {
        return;
    }
    playing = true;
    GetScene().Audio().Play({clip, HeardVolume(), pitch, loop, false, id, Object().Name()});
}

void AudioSource::Stop() {
    playing = false;
    GetScene().Audio().StopSource(id);
}
