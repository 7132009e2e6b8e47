/*
 * Turns a cue, given as a value or a name, into its clip and plays it once on the shared source.
 * Names are resolved to values first, so both forms end in the same lookup.
 */
#include "ui/SoundManager.h"

#include <algorithm>
#include <cctype>

#include "engine/AudioSource.h"
#include "engine/SceneObject.h"

// The source sits on this same object; PlaySound is silent while audioSource is null.
void SoundManager::Inicialization() { audioSource = Object().GetComponent<AudioSource>(); }

const AudioClip* SoundManager::ClipOf(Sounds sound) const {
    switch (sound) {
        case Sounds::OpenPanel: return OpenPanel;
        case Sounds::ClosePanel: return ClosePanel;
        case Sounds::ButtonClick: return ButtonClick;
        case Sounds::OnLevelUp: return OnLevelUp;
        case Sounds::NotEnough: return NotEnough;
        case Sounds::BoosterActivated: return BoosterActivated;
        case Sounds::OnUpgrade: return OnUpgrade;
        case Sounds::OnFloorUnlocked: return OnFloorUnlocked;
        case Sounds::OnGotMoneyFromTruck: return OnGotMoneyFromTruck;
        case Sounds::RateMePanelAppear: return RateMePanelAppear;
        case Sounds::GetCoinsReward: return GetCoinsReward;
        case Sounds::OnVideoWatched: return OnVideoWatched;
    }
    return nullptr;
}

void SoundManager::PlaySound(Sounds sound) {
    if (const AudioClip* clip = ClipOf(sound); clip && audioSource) {
        audioSource->PlayOneShot(clip);
    }
}

void SoundManager::PlaySound(std::string_view name) {
    const auto sameName = [name](std::string_view cue) {
        // The four-iterator form also compares lengths, so a mere prefix of a cue's name does not
        // match.
        return std::equal(cue.begin(), cue.end(), name.begin(), name.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    const auto cue = std::find_if(cueNames.begin(), cueNames.end(), sameName);
    if (cue != cueNames.end()) {
        // The position in cueNames is the enum value, as NotEnough at index 4 shows, so both lists
        // must keep the same order.
        PlaySound(static_cast<Sounds>(cue - cueNames.begin()));
    }
}
