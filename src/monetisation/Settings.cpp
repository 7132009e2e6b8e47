/*
 * Runs the music and sound switches and the feedback mail. The stored switch states are applied
 * when the panel's component first becomes active, and each press goes through Toggle, which
 * updates the flag, the store, the pictures and the volume together. The mail is built as one
 * escaped link and handed to the system's opener, whose answer OnFrame polls for until it is
 * known.
 */
#include "monetisation/Settings.h"

#include <cstdio>

#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "format/NumberText.h"
#include "game/GameManager.h"
#include "platform/DeviceScreen.h"
#include "platform/PreferenceStore.h"
#include "platform/SystemInfo.h"
#include "platform/UrlOpener.h"
#include "ui/UIToast.h"

namespace {

constexpr std::string_view mailSubject = "Cratewick Feedback/Bug";
constexpr std::string_view mailGreeting =
    "Hey, thank you for sending us a Mail. When you send us a bug or feature request please describe the bug as "
    "detailed as you can, you can also add Screenshots here. So there is a higher chance for us to find it and fix "
    "it. Thank you for your help. \xF0\x9F\x98\x8D (You can delete this text now )\n\n\n\n\nSystem info:";

// ASCII letters and digits, whatever the process's locale says of other bytes.
bool StaysInUrl(unsigned char c) {
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return letterOrDigit || std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

void Settings::OnFirstActive() {
    PreferenceStore& store = GetScene().Preferences();
    // The stored number is inverted: 0 means on, anything else off.
    musicOn = store.GetInt("MusicOn") == 0;
    soundOn = store.GetInt("SoundOn") == 0;
    ShowSwitch(musicImage, musicIcon, musicOn);
    ShowSwitch(soundImage, soundIcon, soundOn);
    // A source that is on keeps the volume the scene gave it.
    if (!musicOn) {
        musicAS->SetVolume(0);
    }
    if (!soundOn) {
        soundsAS->SetVolume(0);
    }
    MuteOwnEffectSources();
}

void Settings::OnClick_Music() {
    Toggle(musicOn, "MusicOn", musicImage, musicIcon, *musicAS, musicOnVolume);
}

void Settings::OnClick_Sound() {
    Toggle(soundOn, "SoundOn", soundImage, soundIcon, *soundsAS, soundOnVolume);
    // Has to follow Toggle, as it reads the soundOn that Toggle has just changed.
    MuteOwnEffectSources();
}

void Settings::MuteOwnEffectSources() const {
    for (AudioSource* source : ownEffectSources) {
        source->SetMuted(!soundOn);
    }
}

// Works for either switch, as the flag comes in by reference and is changed in place. Pressing
// music while it is on stores 1 and sets volume 0; pressing again stores 0 and sets 0.6, not the
// volume the scene began with.
void Settings::Toggle(bool& on, const char* key, Image* knob, const SwitchIcon& icon, AudioSource& source,
                      float onVolume) {
    const bool wasOn = on;
    on = !on;
    // Stored as the old state: 1 when it was on and is now off.
    GetScene().Preferences().SetInt(key, wasOn ? 1 : 0);
    ShowSwitch(knob, icon, on);
    source.SetVolume(on ? onVolume : 0);
}

void Settings::ShowSwitch(Image* knob, const SwitchIcon& icon, bool on) const {
    knob->sprite = on ? btnOn : btnOff;
    if (icon.image) {
        icon.image->sprite = on ? icon.on : icon.off;
    }
}

// The body is put together as plain text and escaped once as a whole, so line breaks and symbols
// in the device's details cannot break up the link. Without a versionText the version stays blank.
std::string Settings::FeedbackMailUrl() const {
    const SystemInfo& system = GetScene().System();
    const DisplayMode resolution = GetScene().GetScreen().CurrentResolution();
    std::string body(mailGreeting);
    body += system.operatingSystem;
    body += "\nCoins: " + GeneralNumberText(GameManager::GM->coins);
    body += "\nApp version:" + (versionText ? versionText->text : std::string());
    body += "\nDevice:" + system.deviceModel;
    body += "\nDevice resulution:" + std::to_string(resolution.width) + " x " + std::to_string(resolution.height) +
            " @ " + std::to_string(resolution.refreshRate) + "Hz";
    return "mailto:" + supportMailAddress + "?subject=" + EscapeUrlText(mailSubject) + "&body=" + EscapeUrlText(body);
}

void Settings::SendEmail() {
    feedbackMail = GetScene().Urls().OpenUrl(FeedbackMailUrl());
}

// Checks each frame without blocking, and does nothing when no mail is under way.
void Settings::OnFrame() {
    if (!feedbackMail) {
        return;
    }
    const UrlOpener::Outcome outcome = feedbackMail();
    if (outcome == UrlOpener::Outcome::Pending) {
        return;
    }
    // Dropped as soon as the outcome is known, so a failure shows its toast once and not on every
    // following frame.
    feedbackMail = nullptr;
    if (outcome == UrlOpener::Outcome::Failed && UIToast::In && feedbackButton) {
        UIToast::In->ShowNear(*feedbackButton, "Write to " + supportMailAddress, supportAddressSeconds);
    }
}

std::string Settings::EscapeUrlText(std::string_view text) {
    std::string escaped;
    // Room for the worst case, in which each byte turns into three characters.
    escaped.reserve(text.size() * 3);
    for (const char c : text) {
        // Without the unsigned value, a byte above 127 could reach the format as a negative int
        // and print as FFFFFFC3 instead of C3.
        const auto byte = static_cast<unsigned char>(c);
        if (StaysInUrl(byte)) {
            escaped += c;
        } else if (c == ' ') {
            escaped += "%20";
        } else {
            // Holds the percent sign, two hex digits and the closing zero: a line break becomes
            // "%0A", and the two bytes of "é" become "%C3%A9" in two rounds.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", byte);
            escaped += code;
        }
    }
    return escaped;
}
