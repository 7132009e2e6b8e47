#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "platform/Assets.h"
#include "platform/UrlOpener.h"

class AudioSource;
class Image;
class SceneObject;
class Text;

// The settings panel's switches and feedback mail. The switches are remembered across launches under
// "MusicOn" and "SoundOn", where a stored 1 means off; they act only on the two sources' volumes.
class Settings : public Component {
public:
    static constexpr float musicOnVolume = 0.6f;
    static constexpr float soundOnVolume = 1.0f;

    Image* musicImage = nullptr;
    Image* soundImage = nullptr;
    const Sprite* btnOn = nullptr;
    const Sprite* btnOff = nullptr;
    // The picture beside a switch, crossed out while its sound is off.
    struct SwitchIcon {
        Image* image = nullptr;
        const Sprite* on = nullptr;
        const Sprite* off = nullptr;
    };
    SwitchIcon musicIcon;
    SwitchIcon soundIcon;
    AudioSource* soundsAS = nullptr;
    AudioSource* musicAS = nullptr;
    // Effects that play through sources of their own (the buy button, the experience bar's chime): the
    // sound switch mutes them and leaves their volumes to their owners.
    std::vector<AudioSource*> ownEffectSources;
    Text* versionText = nullptr;
    // The game's support mailbox, a setting of the build.
    std::string supportMailAddress;
    // Where the support address shows when no mail program takes the feedback mail.
    SceneObject* feedbackButton = nullptr;
    // How long the support address stays on screen: long enough to write it down.
    double supportAddressSeconds = 6;
    bool musicOn = true;
    bool soundOn = true;

    void OnClick_Music();
    void OnClick_Sound();
    // Opens the player's mail program with a feedback mail that carries what the device says of itself;
    // where nothing takes it, the support address shows on screen instead ("Write to ADDRESS").
    void SendEmail();
    // The mailto link SendEmail opens.
    std::string FeedbackMailUrl() const;

    // Escapes a text for a URL: letters, digits and -_.!~*'() stay, spaces become "%20", every other
    // byte of the UTF-8 text is percent-encoded.
    static std::string EscapeUrlText(std::string_view text);

protected:
    void OnFirstActive() override;
    void OnFrame() override;

private:
    void Toggle(bool& on, const char* key, Image* knob, const SwitchIcon& icon, AudioSource& source, float onVolume);
    void ShowSwitch(Image* knob, const SwitchIcon& icon, bool on) const;
    void MuteOwnEffectSources() const;

    UrlOpener::OutcomeQuery feedbackMail;  // until the system's opener has told what became of it
};
