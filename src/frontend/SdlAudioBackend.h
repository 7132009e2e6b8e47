#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"
#include "services/SilentAudioBackend.h"

struct SDL_Thread;

// Sounds the game's clips through SDL's audio device, every clip made by the synthesizer. One-shots
// mix on free channels over the sources' own clips (the music), which are mixed voice by voice, so
// that their volume and pitch can change while they play without starting them over.
//
// The device opens and the clips are made in the background, so the window shows at once. Until
// then the game plays silently, except that a source's own clip (the music) starts when sound is
// ready. When no device opens the game goes on silently and the log says so once.
class SdlAudioBackend : public AudioBackend {
public:
    static std::unique_ptr<SdlAudioBackend> Start();
    // Plays silently until OpenNow(), which opens the device and makes the clips right there: for the
    // page, which has no thread to make them in and shows its first frame before it spends the time.
    static std::unique_ptr<SdlAudioBackend> StartLater();
    void OpenNow();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // Called every frame on the main thread: reports a device that could not be opened, once.
    void Update();
    // Waits for the opening to finish; true when sound plays.
    bool WaitUntilOpened();

    void Play(const AudioPlay& play) override;
    void StopSource(std::uint64_t sourceId) override;
    void SetSourceLevels(std::uint64_t sourceId, float volume, float pitch) override;

    // What was asked of it while it could not play: silence that still listens, as headless runs do.
    const SilentAudioBackend& Unplayed() const { return silent; }

private:
    enum class State { Opening, Open, Failed };
    struct Voice {
        std::uint64_t sourceId;
        const std::vector<float>* samples;
        double position;
        float volume;
        float pitch;
        bool loop;
    };
    // A source's own clip asked for while opening: by name, as the scene's clips may be gone by then.
    struct WaitingPlay {
        std::uint64_t sourceId;
        std::string clipName;
        float volume;
        float pitch;
        bool loop;
    };
    // A one-shot ready for the mixer: the clip at one pitch, in the device's format.
    struct Shot {
        std::vector<std::int16_t> frames;
    };
    // Where a one-shot plays; free once it has played to its end.
    struct Channel {
        const Shot* shot = nullptr;
        std::size_t position = 0;  // in samples of the shot's frames
        int volume = 0;            // 0 to SDL's full mixing volume
    };

    SdlAudioBackend();
    // Opens the device, on the opener thread; returns 0 once sound plays.
    static int Open(void* backend);
    // Makes the clips, starts the mixer and the sources' clips asked for meanwhile.
    void StartSound();
    const std::vector<float>& Samples(const std::string& clipName);
    const Shot& ShotOf(const std::string& clipName, float pitch);
    // Called by SDL on the device's thread for the next stretch of sound.
    static void Mix(void* backend, std::uint8_t* stream, int length);
    void MixVoices(std::int16_t* out, int frames);
    void MixChannels(std::uint8_t* stream, int length);

    SDL_Thread* opener = nullptr;  // an SDL thread, so that SDL lets go of what it keeps for it
    std::atomic<State> state{State::Opening};
    std::string failure;  // written by the opener before it sets Failed
    bool failureReported = false;
    SilentAudioBackend silent;
    // Made by the opener before it sets Open; after that only added to, which leaves the others in place.
    std::map<std::string, std::vector<float>, std::less<>> clips;
    std::map<std::pair<std::string, int>, Shot> shots;
    std::set<std::string, std::less<>> unknownClips;
    std::uint32_t device = 0;
    std::mutex voicesMutex;  // guards voices, waiting and channels, which the device's thread reads
    std::vector<Voice> voices;
    std::vector<WaitingPlay> waiting;
    std::vector<Channel> channels;
};
