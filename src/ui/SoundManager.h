#pragma once

#include <array>
#include <string_view>

#include "engine/Component.h"
#include "platform/Assets.h"

class AudioSource;

// The interface's sound cues, by value (game code) or by name (controls of the scene).
enum class Sounds {
    OpenPanel = 0,
    ClosePanel = 1,
    ButtonClick = 2,
    OnLevelUp = 3,
    NotEnough = 4,
    BoosterActivated = 5,
    OnUpgrade = 6,
    OnFloorUnlocked = 7,
    OnGotMoneyFromTruck = 8,
    RateMePanelAppear = 9,
    GetCoinsReward = 10,
    OnVideoWatched = 11,
};

// Plays short one-shot cues through one audio source: overlapping cues mix.
class SoundManager : public Component {
public:
    static inline SoundManager* Instance = nullptr;
    // The music's level while it is switched on; the cues play at full level.
    static constexpr float musicOnVolume = 0.6f;
    static constexpr std::array<std::string_view, 12> cueNames{
        "OpenPanel", "ClosePanel", "ButtonClick", "OnLevelUp", "NotEnough", "BoosterActivated",
        "OnUpgrade", "OnFloorUnlocked", "OnGotMoneyFromTruck", "RateMePanelAppear", "GetCoinsReward", "OnVideoWatched"};

    const AudioClip* OpenPanel = nullptr;
    const AudioClip* ClosePanel = nullptr;
    const AudioClip* ButtonClick = nullptr;
    const AudioClip* OnLevelUp = nullptr;
    const AudioClip* NotEnough = nullptr;
    const AudioClip* BoosterActivated = nullptr;
    const AudioClip* OnUpgrade = nullptr;
    const AudioClip* OnFloorUnlocked = nullptr;
    const AudioClip* OnGotMoneyFromTruck = nullptr;
    const AudioClip* RateMePanelAppear = nullptr;
    const AudioClip* GetCoinsReward = nullptr;
    const AudioClip* OnVideoWatched = nullptr;
    AudioSource* audioSource = nullptr;

    void Inicialization();
    // A value outside the enumeration plays nothing.
    void PlaySound(Sounds sound);
    // The cue's name in any letter case; a name that is no cue plays nothing.
    void PlaySound(std::string_view name);

private:
    const AudioClip* ClipOf(Sounds sound) const;
};
