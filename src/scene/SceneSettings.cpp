/*
 * Builds the settings panel with its gear button, the two panels of a game reset and the rating
 * prompt, and connects their buttons to the components that do the work. BuildSettings runs the
 * steps in the order their results are needed: the rating prompt and the panels that the rows open
 * come first, the settings rows after them. The handlers keep references to scene objects, so
 * those objects must live as long as the buttons do.
 */
#include "scene/SceneBuilder.h"

#include "engine/AudioSource.h"
#include "monetisation/RateMe.h"
#include "monetisation/Settings.h"
#include "persistence/SaveManager.h"
#include "platform/GameSettings.h"
#include "ui/SoundManager.h"
#include "ui/UISaves.h"
#include "ui/UIUpdateBehavior.h"

using namespace GameLayout;

namespace {

// The game's version, as the settings panel shows it and the feedback mail carries it.
constexpr const char* versionLabel = "v" CRATEWICK_VERSION;

// Looks the sound manager up at the time of the press, so handlers need not capture it.
void Click() {
    SoundManager::Instance->PlaySound(Sounds::ButtonClick);
}

// Shows or hides a panel with the panel sounds.
void Open(SceneObject& panel) {
    panel.SetActive(true);
    SoundManager::Instance->PlaySound(Sounds::OpenPanel);
}

// Hides this one panel only: closing the reset question leaves the settings panel as it was.
void Close(SceneObject& panel) {
    panel.SetActive(false);
    SoundManager::Instance->PlaySound(Sounds::ClosePanel);
}

}  // namespace

// The top bar, the floor and delivery panels, the level and the "Music" object must be built
// before this runs, since all of them are dereferenced on the way.
void SceneBuilder::BuildSettings() {
    // Has to come first: it sets rateMe, which BuildTestPanel dereferences at the end of
    // BuildSettingsPanel.
    BuildRatePrompt();
    SceneObject& panel = Panel(*canvas, "PanelSettings");
    // Takes the still empty settings panel, because confirming a reset has to hide it.
    SceneObject& resetConfirmation = BuildResetPanels(panel);
    UISaves& saves = BuildSaves();
    BuildSettingsPanel(panel, resetConfirmation, saves);

    // The gear at the right end of the top bar.
    SceneObject& bar = *canvas->FindChild("TopBar");
    // settingsButtonY is measured on the canvas, but the gear is a child of the bar, so the bar's
    // own y is taken off. With the bar at 400 and the button wanted at 410, the gear gets a local
    // y of 10.
    SceneObject& gear = Rect(bar, "SettingsButton", {settingsButtonX, settingsButtonY - bar.localPosition.y},
                             {settingsButtonSize, settingsButtonSize});
    AddButton(gear, "SettingsButton").onClick.push_back([&panel] { Open(panel); });
}

void SceneBuilder::BuildSettingsPanel(SceneObject& panel, SceneObject& resetConfirmation, UISaves& saves) {
    SceneObject& card = Rect(panel, "Card", {0, 0}, {420, 680});
    AddImage(card, "PanelCard");
    Label(card, "Title", {0, 292}, {300, 50}, "SETTINGS", 34, cream);
    SceneObject& close = Rect(card, "Close", {180, 308}, {52, 52});
    AddButton(close, "CloseButton").onClick.push_back([&panel] { Close(panel); });

    // The component sits on an object of its own rather than on the panel, which is switched off
    // whenever it is closed.
    auto& switches = scene.CreateObject("Settings").AddComponent<Settings>();
    switches.btnOn = Picture("SwitchOn", 84, 44);
    switches.btnOff = Picture("SwitchOff", 84, 44);
    switches.musicAS = scene.FindObject("Music")->GetComponent<AudioSource>();
    switches.soundsAS = gm->soundManager->Object().GetComponent<AudioSource>();
    // These objects carry audio sources of their own beside the sound manager's, so Settings is
    // given each of them separately.
    switches.ownEffectSources = {floorPanel->updateButton->Object().GetComponent<AudioSource>(),
                                 deliveryPanel->updateButton->Object().GetComponent<AudioSource>(),
                                 level->Object().GetComponent<AudioSource>()};
    switches.supportMailAddress = scene.Settings().supportMailAddress;

    // Each row is one wide button: its icon, its caption and, for a switch, the switch's picture.
    const auto row = [&](std::string name, float y, const std::string& icon, std::string caption) -> Button& {
        SceneObject& object = Rect(card, std::move(name), {0, y}, {360, 74});
        Button& button = AddButton(object, "SettingsRow");
        AddImage(Rect(object, "Icon", {-138, 3}, {46, 46}), icon);
        Label(object, "Caption", {-8, 3}, {190, 40}, std::move(caption), 24, cream, TextAlignment::Left);
        return button;
    };
    // A switch's icon is drawn crossed out while the switch is off.
    const auto iconOf = [&](Button& rowButton, const std::string& icon) {
        // Relies on the child named "Icon" that the row helper made, and on a second picture whose
        // name ends in "Off": "MusicIcon" needs "MusicIconOff".
        return Settings::SwitchIcon{rowButton.Object().FindChild("Icon")->GetComponent<Image>(), Picture(icon),
                                    Picture(icon + "Off")};
    };
    const auto switchPicture = [&](Button& rowButton) -> Image& {
        // Built showing "on" whatever the player's setting is; Settings gets the image's address
        // to change it.
        return AddImage(Rect(rowButton.Object(), "Switch", {118, 3}, {84, 44}), "SwitchOn");
    };
    Button& music = row("MusicSwitch", 202, "MusicIcon", "MUSIC");
    switches.musicImage = &switchPicture(music);
    switches.musicIcon = iconOf(music, "MusicIcon");
    music.onClick.push_back([&switches] {
        Click();
        switches.OnClick_Music();
    });
    Button& sound = row("SoundSwitch", 118, "SoundIcon", "SOUND");
    switches.soundImage = &switchPicture(sound);
    switches.soundIcon = iconOf(sound, "SoundIcon");
    // Switches first and clicks second, the reverse of the music row. Turning the sound off is
    // therefore silent, while turning it on is confirmed by a click.
    sound.onClick.push_back([&switches] {
        switches.OnClick_Sound();
        Click();  // heard only when the sound is on now
    });
    Button& feedback = row("FeedbackButton", 34, "MailIcon", "FEEDBACK");
    switches.feedbackButton = &feedback.Object();
    feedback.onClick.push_back([&switches] {
        Click();
        switches.SendEmail();
    });
    // Plays no click here, as the whole press is left to UISaves.
    row("SavesButton", -50, "SavesIcon", "SAVES").onClick.push_back([&saves] { saves.OnClick_Saves(); });
    // A local copy of the pointer, because using the member in the lambda would capture the
    // builder itself and tie the button to the builder's lifetime.
    GameManager* manager = gm;
    row("QuitButton", -134, "QuitIcon", "QUIT GAME").onClick.push_back([manager] {
        Click();
        manager->ExitGame();
    });
    // Only asks the question; nothing is deleted until ConfirmReset is pressed there.
    row("ResetButton", -218, "ResetIcon", "RESET GAME").onClick.push_back([&resetConfirmation] {
        Open(resetConfirmation);
    });

    // BuildTestPanel finds this label by the name "Version" and reads its position, so the name
    // must stay and the label must be made before that call.
    switches.versionText = &Label(card, "Version", {-60, -292}, {120, 30}, versionLabel, 18, gold);
    BuildTestPanel(card);
}

// Builds both the question and the notice that follows it, but returns only the question: the
// notice is reached solely through the confirm button.
SceneObject& SceneBuilder::BuildResetPanels(SceneObject& settingsPanel) {
    // Asked first: a player must never lose the game to one tap.
    SceneObject& ask = Panel(*canvas, "PanelResetConfirm");
    SceneObject& askCard = Rect(ask, "Card", {0, 0}, {420, 360});
    AddImage(askCard, "PanelCard");
    Label(askCard, "Title", {0, 124}, {360, 50}, "RESET GAME?", 34, cream);
    AddImage(Rect(askCard, "Icon", {0, 52}, {64, 64}), "ResetIcon");
    Label(askCard, "Text", {0, -20}, {370, 64}, "All floors, coins and levels\nare lost for good.", 22, cream);
    SceneObject& close = Rect(askCard, "Close", {180, 150}, {52, 52});
    AddButton(close, "CloseButton").onClick.push_back([&ask] { Close(ask); });
    CaptionButton(askCard, "Cancel", {-95, -120}, {170, 70}, "NavButton", "KEEP", 26).onClick.push_back([&ask] {
        Close(ask);
    });
    Button& confirm = CaptionButton(askCard, "ConfirmReset", {95, -120}, {170, 70}, "DangerButton", "RESET", 26);

    // Then told what follows: nothing is saved any more, and the next start begins a new game.
    SceneObject& done = Panel(*canvas, "PanelResetDone");
    SceneObject& doneCard = Rect(done, "Card", {0, 0}, {420, 340});
    AddImage(doneCard, "PanelCard");
    Label(doneCard, "Title", {0, 116}, {360, 50}, "GAME RESET", 34, cream);
    Label(doneCard, "Text", {0, 24}, {370, 96},
          "Nothing is saved any more.\nA new game begins the\nnext time you start.", 22, cream);
    // Closing the notice does not quit: the game goes on, and the text above has told the player
    // that it is no longer saved.
    SceneObject& doneClose = Rect(doneCard, "Close", {180, 140}, {52, 52});
    AddButton(doneClose, "CloseButton").onClick.push_back([&done] { Close(done); });
    GameManager* manager = gm;
    CaptionButton(doneCard, "QuitNow", {0, -104}, {240, 70}, "BuyButton", "QUIT NOW", 26).onClick.push_back([manager] {
        Click();
        manager->ExitGame();
    });

    // Attached only now because it needs the notice panel, which is built after the button.
    confirm.onClick.push_back([&settingsPanel, &ask, &done] {
        Click();
        // The save is deleted before the notice that says so appears.
        SaveManager::SM->DeleteSave();
        // The panels are switched directly instead of through Open and Close, so the press makes
        // one click and not three panel sounds on top of it.
        ask.SetActive(false);
        settingsPanel.SetActive(false);
        done.SetActive(true);
    });
    return ask;
}

// Every way out of this prompt passes through RateMe, so that no closing goes unanswered.
void SceneBuilder::BuildRatePrompt() {
    SceneObject& panel = Panel(*canvas, "PanelRateMe");
    auto& rate = scene.CreateObject("RateMe").AddComponent<RateMe>();
    // Kept in the builder for the test panel, whose store link buttons call the same component.
    rateMe = &rate;
    rate.ratePanel = &panel;
    rate.storeAddress = scene.Settings().storeAddress;

    SceneObject& card = Rect(panel, "Card", {0, 0}, {420, 430});
    AddImage(card, "PanelCard");
    Label(card, "Title", {0, 160}, {360, 50}, "ENJOYING IT?", 34, cream);
    // The stars are pictures only and take no press. Their centres run from -120 to 120 in steps
    // of 60, so the third one is in the middle.
    for (int star = 0; star < 5; ++star) {
        AddImage(Rect(card, "Star" + std::to_string(star), {-120 + 60.0f * static_cast<float>(star), 92}, {54, 54}),
                 "RateStar");
    }
    Label(card, "Text", {0, 22}, {370, 64}, "Rate Cratewick in the store\nand help it grow!", 22, cream);
    // Makes a press handler from one of RateMe's methods. The method pointer is copied and the
    // panel and prompt are held by reference, so the handler stays usable after this helper is
    // gone.
    const auto answer = [&panel](void (RateMe::*handler)(), RateMe& prompt) {
        return [&panel, &prompt, handler] {
            Click();
            (prompt.*handler)();
            // Hidden after the answer has been handled, whichever answer it was.
            panel.SetActive(false);
        };
    };
    CaptionButton(card, "Rate", {0, -62}, {260, 72}, "BuyButton", "RATE", 30)
        .onClick.push_back(answer(&RateMe::OnClick_Rate, rate));
    CaptionButton(card, "Later", {-95, -150}, {170, 62}, "NavButton", "LATER", 24)
        .onClick.push_back(answer(&RateMe::OnClick_Later, rate));
    CaptionButton(card, "Never", {95, -150}, {170, 62}, "NavButton", "NEVER", 24)
        .onClick.push_back(answer(&RateMe::OnClick_Never, rate));
    // The cross counts as LATER, so dismissing the prompt is never taken for a refusal.
    SceneObject& close = Rect(card, "Close", {180, 185}, {52, 52});
    AddButton(close, "CloseButton").onClick.push_back(answer(&RateMe::OnClick_Later, rate));
}
