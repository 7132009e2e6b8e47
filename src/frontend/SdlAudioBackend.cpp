/*
 * Opens an SDL audio device and feeds it from two pools: sources' own clips, resampled live voice
 * by voice, and one-shots rendered beforehand into the device's format. The opening runs on its
 * own thread or inside OpenNow(), and its outcome moves the state from Opening to Open or Failed,
 * which decides whether Play() queues, sounds or passes a request to the silent backend. From then
 * on the calling thread and the device's thread meet at voices and channels, both under
 * voicesMutex. Clips and shots live in maps, whose entries stay put, so voices and channels can
 * point into them.
 */
#include "frontend/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "frontend/ClipSynthesizer.h"

namespace {

constexpr int deviceRate = 44100;
constexpr int deviceChannels = 2;
// About 23 ms a buffer: short enough that a tap's sound feels immediate.
constexpr int bufferFrames = 1024;
// With 16 one-shots sounding, a further one is dropped until a channel frees up.
constexpr std::size_t mixerChannels = 16;
constexpr int voicesReserved = 8;

// Clamps before scaling, so a loud sum flattens at the limit and cannot wrap round to the opposite
// sign: 1.7 gives 32767, -1.7 gives -32767 and 0.5 gives 16384.
std::int16_t ToSample(float value) {
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767));
}

// The clip read at another speed: pitch 1.25 plays it faster and higher.
float SampleAt(const std::vector<float>& samples, double position) {
    const auto index = static_cast<std::size_t>(position);
    // The last sample has no neighbour to blend with, so it is returned as it is; past the end, or
    // in an empty clip, the result is silence.
    if (index + 1 >= samples.size()) {
        return index < samples.size() ? samples[index] : 0.0f;
    }
    // Position 2.25 lies a quarter of the way from sample 2 to sample 3.
    const auto fraction = static_cast<float>(position - static_cast<double>(index));
    return samples[index] + (samples[index + 1] - samples[index]) * fraction;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Start() {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend);
    backend->opener = SDL_CreateThread(&SdlAudioBackend::Open, "audio opener", backend.get());
    if (!backend->opener) {
        Open(backend.get());  // no thread to be had: open here, at the cost of a slower start
    }
    return backend;
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::StartLater() {
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend);
}

void SdlAudioBackend::OpenNow() {
    // Only a backend from StartLater() that is still unopened passes this test, so a second call,
    // or one after Start() got its thread, does nothing.
    if (state == State::Opening && !opener) {
        Open(this);
    }
}

SdlAudioBackend::SdlAudioBackend() : channels(mixerChannels) {
    // Up to eight voices can be added without allocating while the mixer waits for the lock.
    voices.reserve(voicesReserved);
}

int SdlAudioBackend::Open(void* backend) {
    SdlAudioBackend& self = *static_cast<SdlAudioBackend*>(backend);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // The message is complete before the state changes, since Update() reads it on another
        // thread as soon as it sees Failed.
        self.failure = std::string("No sound (") + SDL_GetError() + "): the game plays silently";
        self.state = State::Failed;
        return 1;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = deviceRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = deviceChannels;
    wanted.samples = bufferFrames;
    wanted.callback = &SdlAudioBackend::Mix;
    wanted.userdata = &self;
    // SDL converts to what the device takes.
    self.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (self.device == 0) {
        self.failure = std::string("No audio device could be opened (") + SDL_GetError() + "): the game plays silently";
        // The destructor releases nothing in the Failed state, so the subsystem is given back
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        self.state = State::Failed;
        return 1;
    }
    self.StartSound();
    return 0;
}

void SdlAudioBackend::StartSound() {
    const ClipSynthesizer synthesizer(deviceRate);
    // No lock is needed for the clips: while the state is Opening, Play() returns before it
    // touches them, and the device is still paused.
    for (const std::string& name : ClipSynthesizer::KnownNames()) {
        clips.emplace(name, synthesizer.Synthesize(name));
    }
    {
        // Emptying the queue and setting Open happen under one lock. Play() checks the state under
        // the same lock, so a request either is in the queue by now or finds the state Open; none
        // can slip into a queue that nobody reads again.
        const std::lock_guard lock(voicesMutex);
        for (const WaitingPlay& play : waiting) {
            if (const auto found = clips.find(play.clipName); found != clips.end()) {
                voices.push_back({play.sourceId, &found->second, 0, play.volume, play.pitch, play.loop});
            }
        }
        waiting.clear();
        state = State::Open;
    }
    // SDL opens a device paused, so Mix() is first called after this, with the clips and voices in
    // place.
    SDL_PauseAudioDevice(device, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    // The opener writes into this object, so it must end before the members are destroyed.
    WaitUntilOpened();
    if (state != State::Open) {
        return;
    }
    // Once the device is closed SDL calls Mix() no more, and only then may the voices, clips and
    // mutex go.
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::WaitUntilOpened() {
    if (opener) {
        SDL_WaitThread(opener, nullptr);
        // SDL_WaitThread frees the thread, so the pointer is cleared to keep a later call, such as
        // the destructor's, from waiting on it again.
        opener = nullptr;
    }
    return state == State::Open;
}

void SdlAudioBackend::Update() {
    if (state == State::Failed && !failureReported) {
        failureReported = true;
        Log::Warning(failure);
    }
}

// Finds the clip's samples, or makes and keeps them at the first request. The reference stays good
// as long as the backend lives, since clips are never removed.
const std::vector<float>& SdlAudioBackend::Samples(const std::string& clipName) {
    if (auto found = clips.find(clipName); found != clips.end()) {
        return found->second;
    }
    if (unknownClips.insert(clipName).second) {
        Log::Warning("No sound is made for the clip \"" + clipName + "\": it plays a soft blip");
    }
    // A new entry leaves the others where they are, so the mixer can go on reading them.
    return clips.emplace(clipName, ClipSynthesizer(deviceRate).Synthesize(clipName)).first->second;
}

// Renders a clip at one pitch once and reuses it. Pitch is limited to 0.25 to 4 and rounded to
// hundredths, so 1.25 and 1.254 share key 125, which bounds a clip to 376 shots.
const SdlAudioBackend::Shot& SdlAudioBackend::ShotOf(const std::string& clipName, float pitch) {
    const int pitchKey = static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 4.0f) * 100));
    const auto key = std::make_pair(clipName, pitchKey);
    if (auto found = shots.find(key); found != shots.end()) {
        return found->second;
    }
    const std::vector<float>& samples = Samples(clipName);
    const double step = pitchKey / 100.0;
    Shot shot;
    // At pitch 1.25 a clip of 1000 samples becomes 800 frames, stored as 1600 values because left
    // and right each get a copy.
    const auto frames = static_cast<std::size_t>(static_cast<double>(samples.size()) / step);
    shot.frames.reserve(frames * deviceChannels);
    for (std::size_t i = 0; i < frames; ++i) {
        const std::int16_t value = ToSample(SampleAt(samples, static_cast<double>(i) * step));
        shot.frames.push_back(value);
        shot.frames.push_back(value);
    }
    // A new entry leaves the others where they are, so the mixer can go on reading them.
    return shots.emplace(key, std::move(shot)).first->second;
}

void SdlAudioBackend::Play(const AudioPlay& play) {
    if (!play.clip) {
        return;
    }
    {
        // The state is tested under the lock so that StartSound() cannot empty the queue between
        // the test and the push.
        const std::lock_guard lock(voicesMutex);
        if (state == State::Opening) {
            silent.Play(play);
            if (!play.oneShot) {
                // A source waits with its latest request only, just as it later has a single
                // voice.
                std::erase_if(waiting, [&](const WaitingPlay& other) { return other.sourceId == play.sourceId; });
                waiting.push_back({play.sourceId, play.clip->name, play.volume, play.pitch, play.loop});
            }
            return;
        }
    }
    if (state == State::Failed) {
        silent.Play(play);
        return;
    }
    if (play.oneShot) {
        // The shot is rendered before the lock is taken, as the device's thread would otherwise
        // wait for the whole rendering and the sound could break up.
        const Shot& shot = ShotOf(play.clip->name, play.pitch);
        const std::lock_guard lock(voicesMutex);
        for (Channel& channel : channels) {
            if (!channel.shot) {
                channel = {&shot, 0,
                           static_cast<int>(std::lround(std::clamp(play.volume, 0.0f, 1.0f) * SDL_MIX_MAXVOLUME))};
                return;
            }
        }
        return;  // every channel busy: a cue in such a crowd would not be heard anyway
    }
    const std::vector<float>& samples = Samples(play.clip->name);
    const std::lock_guard lock(voicesMutex);
    // Playing a source again replaces its voice and starts the clip from the beginning.
    std::erase_if(voices, [&](const Voice& voice) { return voice.sourceId == play.sourceId; });
    voices.push_back({play.sourceId, &samples, 0, play.volume, play.pitch, play.loop});
}

void SdlAudioBackend::StopSource(std::uint64_t sourceId) {
    const std::lock_guard lock(voicesMutex);
    std::erase_if(waiting, [sourceId](const WaitingPlay& play) { return play.sourceId == sourceId; });
    std::erase_if(voices, [sourceId](const Voice& voice) { return voice.sourceId == sourceId; });
}

void SdlAudioBackend::SetSourceLevels(std::uint64_t sourceId, float volume, float pitch) {
    // Waiting requests are changed too, so a clip that starts late does so at the newest levels. A
    // voice keeps its position.
    const std::lock_guard lock(voicesMutex);
    for (WaitingPlay& play : waiting) {
        if (play.sourceId == sourceId) {
            play.volume = volume;
            play.pitch = pitch;
        }
    }
    for (Voice& voice : voices) {
        if (voice.sourceId == sourceId) {
            voice.volume = volume;
            voice.pitch = pitch;
        }
    }
}

void SdlAudioBackend::Mix(void* backend, std::uint8_t* stream, int length) {
    auto& self = *static_cast<SdlAudioBackend*>(backend);
    const std::lock_guard lock(self.voicesMutex);
    // The voices go first because they overwrite the whole buffer, with zeros when there are none;
    // the channels then add to it. A buffer of 4096 bytes holds 1024 frames of two 16-bit samples.
    self.MixVoices(reinterpret_cast<std::int16_t*>(stream),
                   length / static_cast<int>(sizeof(std::int16_t) * deviceChannels));
    self.MixChannels(stream, length);
}

void SdlAudioBackend::MixVoices(std::int16_t* out, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        float mixed = 0;
        for (Voice& voice : voices) {
            const std::vector<float>& samples = *voice.samples;
            // A voice that ends inside this buffer stays silent for the rest of it and is removed
            // after the loop.
            if (samples.empty() || voice.position >= static_cast<double>(samples.size())) {
                continue;
            }
            mixed += SampleAt(samples, voice.position) * voice.volume;
            // The floor keeps a zero or negative pitch from stopping the voice or moving it before
            // the first sample.
            voice.position += std::max(voice.pitch, 0.01f);
            if (voice.loop && voice.position >= static_cast<double>(samples.size())) {
                // Subtracting the length keeps the overshoot, so the loop has no jump in time:
                // with 1000 samples, 999.5 plus a pitch of 1.25 goes on at 0.75.
                voice.position -= static_cast<double>(samples.size());
            }
        }
        const std::int16_t value = ToSample(mixed);
        out[frame * deviceChannels] = value;
        out[frame * deviceChannels + 1] = value;
    }
    // Finished voices go; erasing moves the rest and allocates nothing.
    std::erase_if(voices, [](const Voice& voice) {
        return !voice.loop && voice.position >= static_cast<double>(voice.samples->size());
    });
}

void SdlAudioBackend::MixChannels(std::uint8_t* stream, int length) {
    // Counts single samples, not frames, as the channel's position does. A shot of 5000 samples
    // fills two buffers of 2048, gives its last 904 to a third and then frees its channel.
    const auto wanted = static_cast<std::size_t>(length) / sizeof(std::int16_t);
    for (Channel& channel : channels) {
        if (!channel.shot) {
            continue;
        }
        const std::vector<std::int16_t>& frames = channel.shot->frames;
        const std::size_t count = std::min(wanted, frames.size() - channel.position);
        // Added with SDL's own mixing, which clips at the loudest sample.
        SDL_MixAudioFormat(stream, reinterpret_cast<const Uint8*>(frames.data() + channel.position), AUDIO_S16SYS,
                           static_cast<Uint32>(count * sizeof(std::int16_t)), channel.volume);
        channel.position += count;
        if (channel.position >= frames.size()) {
            channel = {};
        }
    }
}
