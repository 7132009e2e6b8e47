/*
 * Builds the ad views once, hidden, and afterwards only fills them in, shows them and hides them
 * again. A full-screen ad lives in showing from ShowFullScreen to Close: Open resets the timers
 * and dresses the views for its kind, Advance moves the countdown, the reward progress and the tap
 * note, and the button presses lead to Close or, for an unfinished video, to the leave question
 * first. Banners, the medium rectangle and the consent form work apart from that state. BuildOn
 * has to run before any view is shown, since the others use the pointers it stores.
 */
#include "services/HouseAdScreen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/Anchor.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PointerBlocker.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace {

// The position in this list is the creative number that loads hand out and the Show methods take.
// The first entry also gives the views their pictures while they are built, so the list must not
// become empty.
const std::array<HouseAdCreative, 4> creatives{{
    {"CrateEscape", "CRATE ESCAPE", "Every box hides a puzzle. Can you open them all?"},
    {"TurboTrucks", "TURBO TRUCKS", "Race your delivery fleet to the top of the city!"},
    {"SkyLift", "SKYLIFT TYCOON", "Build the tallest lift in the world, floor by floor."},
    {"BubblePop", "BUBBLE POP PARTY", "Pop your way through 500 levels of bubbly fun!"},
}};

constexpr Color white{1, 1, 1, 1};
constexpr Color ink{0.16f, 0.11f, 0.07f, 1};
constexpr Color sunny{1.0f, 0.86f, 0.2f, 1};
// An app-open ad may be closed sooner than an interstitial: the player came to play.
constexpr double appOpenCloseAfterSeconds = 3;
// How long the answer to a tap on the call to action stays.
constexpr double noteSeconds = 2.5;
constexpr const char* closesForNothing = "Closed now, it gives nothing.";

// Small helpers to build views: a rectangle, a picture, a label, a button, and the ties of an anchor.
void Tie(SceneObject& object, Anchor::Line bottom, Anchor::Line top) {
    // Two different lines let the object stretch between them as the screen grows, which is how
    // the full-screen views stay as tall as the screen.
    auto& anchor = object.AddComponent<Anchor>();
    anchor.bottom = bottom;
    anchor.top = top;
}

// With both edges tied to one line the object keeps its size and just moves with that line.
void Pin(SceneObject& object, Anchor::Line line) {
    Tie(object, line, line);
}

SceneObject& Rect(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    SceneObject& object = parent.AddChild(name);
    object.localPosition = {position.x, position.y, 0};
    object.size = size;
    return object;
}

// The sprite is registered by name together with its size, so one name can be asked for at several
// sizes.
Image& Picture(Scene& scene, SceneObject& object, const std::string& sprite, Vec2 size) {
    auto& image = object.AddComponent<Image>();
    image.sprite = scene.Sprites().Add({sprite, size.x, size.y});
    return image;
}

Text& Label(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& text,
            int fontSize, Color color, bool bold = false) {
    auto& label = Rect(parent, name, position, size).AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    return label;
}

// The sprite name is the base for the other two states: "AdClose" also asks for "AdClosePressed"
// and "AdCloseDisabled". An empty caption adds no label, for buttons whose picture says enough.
Button& PressButton(Scene& scene, SceneObject& parent, const std::string& name, Vec2 position, Vec2 size,
                    const std::string& sprite, const std::string& caption, std::function<void()> onClick,
                    int fontSize = 20) {
    SceneObject& object = Rect(parent, name, position, size);
    Image& face = Picture(scene, object, sprite, size);
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = &face;
    button.normalSprite = face.sprite;
    button.pressedSprite = scene.Sprites().Add({sprite + "Pressed", size.x, size.y});
    button.disabledSprite = scene.Sprites().Add({sprite + "Disabled", size.x, size.y});
    button.onClick.push_back(std::move(onClick));
    if (!caption.empty()) {
        Label(object, "Caption", {0, 2}, {size.x - 12, size.y - 16}, caption, fontSize, white, true);
    }
    return button;
}

// The "Ad" marker every house ad carries.
void AdBadge(Scene& scene, SceneObject& parent, Vec2 position, float height) {
    // Width and font size follow from the height: 32 gives a badge 57.6 wide with text of size 19,
    // as the cast drops the fraction of 19.84.
    SceneObject& badge = Rect(parent, "AdBadge", position, {height * 1.8f, height});
    Picture(scene, badge, "AdBadge", badge.size);
    Label(badge, "Text", {0, 0}, badge.size, "Ad", static_cast<int>(height * 0.62f), ink, true);
}

}  // namespace

HouseAdScreen::HouseAdScreen(Timing adTiming) : timing(adTiming) {}

int HouseAdScreen::CreativeCount() {
    return static_cast<int>(creatives.size());
}

const HouseAdCreative& HouseAdScreen::Creative(int index) {
    // The remainder wraps a number past the end back into the list, so at() stays in range: with
    // four creatives, 5 gives the second one, "TURBO TRUCKS".
    return creatives.at(static_cast<std::size_t>(index) % creatives.size());
}

void HouseAdScreen::BuildOn(Scene& targetScene, SceneObject& screen, const HouseAdLayout& screenLayout) {
    // The scene and the layout are kept because the later Show methods register sprites through
    // the one and BuildBanner reads its sizes from the other. Both must be set before the first
    // view is built.
    scene = &targetScene;
    layout = screenLayout;
    const Vec2 size = layout.screenSize;
    const float top = size.y / 2;
    const float bottom = -size.y / 2;
    const Anchor::Line topLine = Anchor::TopOf(layout.topElements ? *layout.topElements : screen);
    const Anchor::Line bottomLine = layout.bannerPanel ? Anchor::TopOf(*layout.bannerPanel) : Anchor::BottomOf(screen);
    const auto fillScreen = [&](SceneObject& object) { Tie(object, Anchor::BottomOf(screen), Anchor::TopOf(screen)); };

    // Both strips are built in the same place. With the default layout the bottom is -427 and the
    // strip 56 high, so their centre lies at -399.
    mediationBanner = BuildBanner(screen, "AdBannerMediation", bottom + layout.bannerHeight / 2);
    directBanner = BuildBanner(screen, "AdBannerDirect", bottom + layout.bannerHeight / 2);

    Pin(*mediationBanner.root, bottomLine);
    Pin(*directBanner.root, bottomLine);
    // The rectangle stands right on top of the banner strip: with the default sizes its centre is
    // at -427 + 56 + 125 = -246, which puts its lower edge at -371, the strip's upper edge.
    mrec = &Rect(screen, "AdMRec", {0, bottom + layout.bannerHeight + layout.mrecSize.y / 2}, layout.mrecSize);
    Pin(*mrec, bottomLine);
    mrecArt = &Picture(*scene, *mrec, "HouseMRec#" + creatives[0].name, layout.mrecSize);
    mrecHeadline = &Label(*mrec, "Headline", {0, -layout.mrecSize.y / 2 + 62}, {layout.mrecSize.x - 24, 36},
                          creatives[0].headline, 26, white, true);
    mrecTagline = &Label(*mrec, "Tagline", {0, -layout.mrecSize.y / 2 + 28}, {layout.mrecSize.x - 24, 36},
                         creatives[0].tagline, 15, white);
    AdBadge(*scene, *mrec, {-layout.mrecSize.x / 2 + 24, layout.mrecSize.y / 2 - 16}, 22);
    mrec->SetActive(false);

    // Full-screen ads: they stop every press reaching the game beneath until closed.
    fullScreen = &Rect(screen, "AdFullScreen", {0, 0}, size);
    fillScreen(*fullScreen);
    fullScreen->AddComponent<PointerBlocker>();
    fullScreenArt = &Picture(*scene, *fullScreen, "HouseAd#" + creatives[0].name, size);
    headline = &Label(*fullScreen, "Headline", {0, top - 150}, {size.x - 40, 70}, "", 46, white, true);
    tagline = &Label(*fullScreen, "Tagline", {0, top - 215}, {size.x - 80, 64}, "", 22, white);
    // The call to action answers a tap, as a player expects, without leaving the game.
    SceneObject& callToAction = Rect(*fullScreen, "CallToAction", {0, bottom + 230}, {240, 64});
    // The tap only starts the timer. The next Advance shows the note while time is left on it and
    // hides it afterwards, and a second tap starts the time afresh.
    callToAction.AddComponent<Button>().onClick.push_back([this] { noteFor = noteSeconds; });
    Label(callToAction, "Caption", {0, 0}, {220, 44}, "PLAY FREE", 30, ink, true);
    note = &Label(*fullScreen, "AdNote", {0, bottom + 275}, {size.x - 60, 26}, "Coming soon to your store!", 20, white,
                  true)
                .Object();
    servedBy = &Label(*fullScreen, "ServedBy", {0, bottom + 22}, {size.x - 40, 24}, "", 15, white);
    AdBadge(*scene, *fullScreen, {-size.x / 2 + 44, top - 36}, 32);
    // The countdown ring and the close button share this corner. Open shows one of them, and
    // ShowCloseButton swaps the ring for the button.
    countdown = &Rect(*fullScreen, "AdCountdown", {size.x / 2 - 40, top - 40}, {48, 48});
    Picture(*scene, *countdown, "AdCountdownRing", countdown->size);
    countdownText = &Label(*countdown, "Seconds", {0, 0}, {40, 40}, "", 24, white, true);
    closeButton =
        &PressButton(*scene, *fullScreen, "Close", {size.x / 2 - 40, top - 40}, {52, 52}, "AdClose", "", [this] {
             OnClosePressed();
         }).Object();

    progress = &Rect(*fullScreen, "AdProgress", {0, bottom + 120}, {size.x - 80, 26});
    Picture(*scene, *progress, "AdProgressBack", progress->size);
    SceneObject& fill = Rect(*progress, "Fill", {0, 0}, progress->size);
    progressFill = &Picture(*scene, fill, "AdProgressFill", fill.size);
    progressFill->fillMethod = ImageFill::Horizontal;
    progressText = &Label(*progress, "Text", {0, 34}, {size.x - 60, 30}, "", 20, white, true);

    // These names must match the ones given to the views above, because the result of FindChild is
    // used without a check. A view that is renamed has to be renamed here as well.
    for (const char* name : {"Headline", "Tagline", "AdBadge", "AdCountdown", "Close"}) {
        Pin(*fullScreen->FindChild(name), topLine);
    }
    for (const char* name : {"CallToAction", "AdNote", "ServedBy", "AdProgress"}) {
        Pin(*fullScreen->FindChild(name), bottomLine);
    }

    // The question is a child of the full-screen view, so hiding that view takes the question off
    // the screen too, though its own active flag stays as it was.
    leaveWarning = &Rect(*fullScreen, "AdLeaveWarning", {0, 0}, size);
    fillScreen(*leaveWarning);
    leaveWarning->AddComponent<PointerBlocker>();
    Picture(*scene, *leaveWarning, "AdShade", size);
    SceneObject& card = Rect(*leaveWarning, "Card", {0, 0}, {400, 300});
    Picture(*scene, card, "AdCard", card.size);
    Label(card, "Title", {0, 95}, {360, 46}, "Close the video?", 32, white, true);
    leaveWarningText = &Label(card, "Text", {0, 25}, {340, 70}, "", 19, white);
    // Named as a close button: the back key keeps the video going.
    PressButton(
        *scene, card, "Close", {-95, -85}, {176, 64}, "AdKeepButton", "KEEP WATCHING", [this] { KeepWatching(); }, 17);
    // This goes straight to Close, past the check in OnClosePressed, so the video ends without
    // onRewardEarned having run.
    PressButton(
        *scene, card, "AdCloseAnyway", {95, -85}, {176, 64}, "AdLeaveButton", "CLOSE VIDEO", [this] { Close(); }, 17);
    leaveWarning->SetActive(false);
    fullScreen->SetActive(false);

    consentForm = &Rect(screen, "ConsentForm", {0, 0}, size);
    fillScreen(*consentForm);
    consentForm->AddComponent<PointerBlocker>();
    Picture(*scene, *consentForm, "AdShade", size);
    SceneObject& form = Rect(*consentForm, "Card", {0, 10}, {420, 440});
    Picture(*scene, form, "AdCard", form.size);
    Label(form, "Title", {0, 170}, {380, 48}, "Your privacy", 34, white, true);
    Label(form, "Text", {0, 50}, {370, 160},
          "Cratewick is free because it shows ads. May our ad partners use data from this device to pick ads "
          "that suit you? Either way you can play everything.",
          20, white);
    Label(form, "Small", {0, -60}, {370, 50}, "Your answer is kept on this device.", 16, sunny);
    const auto answer = [this](bool granted) {
        consentForm->SetActive(false);
        if (consentAnswered) {
            // The callback is moved out and the member cleared before the call, so the callback
            // may ask for consent again without its new callback being wiped afterwards.
            const std::function<void(bool)> answered = std::move(consentAnswered);
            consentAnswered = nullptr;
            answered(granted);
        }
    };
    PressButton(*scene, form, "ConsentAccept", {-100, -150}, {180, 70}, "AdKeepButton", "YES, OK",
                [answer] { answer(true); });
    PressButton(*scene, form, "ConsentRefuse", {100, -150}, {180, 70}, "AdNoButton", "NO, THANKS",
                [answer] { answer(false); });
    consentForm->SetActive(false);
}

// Reads the scene and layout members, so BuildOn sets those first. The headline starts right of
// the badge: at a width of 480 it spans -125 to 165, while the badge ends near -188.
HouseAdScreen::BannerView HouseAdScreen::BuildBanner(SceneObject& screen, const std::string& name, float y) {
    BannerView view;
    const Vec2 size{layout.screenSize.x, layout.bannerHeight};
    view.root = &Rect(screen, name, {0, y}, size);
    view.background = &Picture(*scene, *view.root, "AdBannerBack", size);
    SceneObject& art = Rect(*view.root, "Art", {0, 0}, {size.x - 8, size.y - 6});
    view.art = &Picture(*scene, art, "HouseBanner#" + creatives[0].name, art.size);
    view.headline = &Label(*view.root, "Headline", {20, 0}, {size.x - 190, size.y - 12}, "", 22, white, true);
    AdBadge(*scene, *view.root, {-size.x / 2 + 30, 0}, 24);
    view.root->SetActive(false);
    return view;
}

// Takes the place of whatever ad is held without running that ad's onClosed, so Busy must be false
// before the call.
void HouseAdScreen::ShowFullScreen(FullScreenAd ad) {
    showing = std::move(ad);
    Open();
}

void HouseAdScreen::Open() {
    // The views and timers are shared by every full-screen ad, so what the last one left behind is
    // cleared here.
    rewardEarned = false;
    shownFor = 0;
    noteFor = 0;
    const HouseAdCreative& creative = Creative(showing->creative);
    // The picture is asked for at the view's present size, which may have grown since it was
    // built.
    fullScreenArt->sprite = scene->Sprites().Add({"HouseAd#" + creative.name, fullScreen->size.x, fullScreen->size.y});
    const bool rewarded = showing->kind == Kind::Rewarded;
    // An app-open ad greets a return together with the game's own welcome-back panel: it says it is an
    // ad, so that it never passes for the game's panel.
    const bool appOpen = showing->kind == Kind::AppOpen;
    headline->text = appOpen ? "ADVERTISEMENT" : creative.headline;
    tagline->text = appOpen ? creative.headline + ". " + creative.tagline : creative.tagline;
    servedBy->text = "House ad, served by " + showing->servedBy;
    // With the default of 5 seconds an interstitial can be closed after 5 and an app-open ad after
    // 3. If the setting is 2, both take 2, as the smaller value wins. A rewarded video has no
    // wait, because closing it early brings up the question instead.
    closeAfter = rewarded                         ? 0
                 : showing->kind == Kind::AppOpen ? std::min(appOpenCloseAfterSeconds, timing.closeButtonAfterSeconds)
                                                  : timing.closeButtonAfterSeconds;
    progress->SetActive(rewarded);
    progressFill->SetFillAmount(0);
    // Leaving a video through the question hides just the full-screen view, so the question may
    // still be marked active from last time. Left that way, it would cover the new ad and keep
    // shownFor at zero.
    leaveWarning->SetActive(false);
    leaveWarningText->text = std::string("Watch it to the end to get your reward. ") +
                             (showing->earlyCloseNote.empty() ? closesForNothing : showing->earlyCloseNote);
    // Exactly one of the two shows: the button when there is no wait, the ring otherwise.
    closeButton->SetActive(closeAfter <= 0);
    countdown->SetActive(closeAfter > 0);
    fullScreen->SetActive(true);
    const char* kind = rewarded ? "rewarded video" : showing->kind == Kind::AppOpen ? "app-open ad" : "interstitial";
    Log::Info(std::string("House ad on screen: ") + kind + " \"" + creative.headline + "\" from " + showing->servedBy);
    // A step of no time fills in the countdown or the progress text, so the first picture does not
    // carry values from the ad before.
    Advance(0);
}

void HouseAdScreen::Advance(double seconds) {
    if (!showing) {
        return;
    }
    if (!leaveWarning->ActiveSelf()) {
        // Time spent on the leave question does not count towards the video. Otherwise a player
        // could earn the reward by leaving the question open.
        shownFor += seconds;
    }
    noteFor = std::max(0.0, noteFor - seconds);
    note->SetActive(noteFor > 0);
    if (countdown->ActiveSelf()) {
        // Rounding up keeps the number at 1 or more while the ring is up: 4.9 seconds left reads
        // "5" and 0.1 reads "1". At zero the close button takes over.
        const double left = closeAfter - shownFor;
        if (left <= 0) {
            ShowCloseButton();
        } else {
            countdownText->text = std::to_string(static_cast<int>(std::ceil(left)));
        }
    }
    // The video holds still while the player is asked whether to leave it.
    if (showing->kind == Kind::Rewarded && !leaveWarning->ActiveSelf()) {
        const double length = timing.rewardedVideoSeconds;
        // The bar fills with the share of the video watched: 6 of 15 seconds gives 0.4. The cap
        // keeps it full while a finished video stays open.
        progressFill->SetFillAmount(static_cast<float>(std::min(1.0, shownFor / length)));
        if (!rewardEarned && shownFor >= length) {
            // Set before the callback runs, so later frames do not give the reward twice. The
            // reward is reported here, at the end of the video, and onClosed follows when the
            // player closes it.
            rewardEarned = true;
            closeButton->SetActive(true);
            if (showing->onRewardEarned) {
                showing->onRewardEarned();
            }
        }
        progressText->text = rewardEarned
                                 ? "Reward earned! Close the ad to collect it"
                                 : "Reward in " + std::to_string(static_cast<int>(std::ceil(length - shownFor))) + " s";
    }
}

void HouseAdScreen::ShowCloseButton() {
    countdown->SetActive(false);
    closeButton->SetActive(true);
}

void HouseAdScreen::OnClosePressed() {
    if (!showing) {
        return;
    }
    // A video closed before its end gives nothing: the player is asked first.
    if (showing->kind == Kind::Rewarded && !rewardEarned) {
        // The ad stays open and Busy stays true while the question is up. Once the reward is
        // earned the same button closes at once.
        AskToLeave();
    } else {
        Close();
    }
}

void HouseAdScreen::AskToLeave() {
    // With the corner button hidden, the card's own "Close" is the one left to find, and that one
    // keeps the video going.
    closeButton->SetActive(false);
    leaveWarning->SetActive(true);
}

void HouseAdScreen::KeepWatching() {
    // Advance starts counting again from the same shownFor, so the video goes on where it stopped.
    leaveWarning->SetActive(false);
    closeButton->SetActive(true);
}

void HouseAdScreen::Close() {
    if (!showing) {
        return;
    }
    // The callback has to be taken out first, since reset destroys the ad that holds it. By the
    // time it runs, Busy is false and the view is hidden, so it can show the next ad right away.
    const std::function<void()> closed = std::move(showing->onClosed);
    showing.reset();
    fullScreen->SetActive(false);
    if (closed) {
        closed();
    }
}

// Can be called again while the strip is up to change its ad. The new picture is asked for at the
// size of the art, which is a little smaller than the strip so that the background colour shows
// around it.
void HouseAdScreen::ShowBanner(BannerSlot slot, int creative, Color background) {
    BannerView& view = Banner(slot);
    const HouseAdCreative& ad = Creative(creative);
    view.background->color = background;
    view.art->sprite =
        scene->Sprites().Add({"HouseBanner#" + ad.name, view.art->Object().size.x, view.art->Object().size.y});
    view.headline->text = ad.headline;
    view.root->SetActive(true);
}

void HouseAdScreen::HideBanner(BannerSlot slot) {
    // The strip keeps its last ad while hidden. Hiding one slot leaves the other as it is.
    Banner(slot).root->SetActive(false);
}

void HouseAdScreen::ShowMRec(int creative) {
    const HouseAdCreative& ad = Creative(creative);
    // Picture, headline and tagline are replaced before the view is shown, so the ad from an
    // earlier call is not seen.
    mrecArt->sprite = scene->Sprites().Add({"HouseMRec#" + ad.name, mrec->size.x, mrec->size.y});
    mrecHeadline->text = ad.headline;
    mrecTagline->text = ad.tagline;
    mrec->SetActive(true);
}

void HouseAdScreen::HideMRec() {
    mrec->SetActive(false);
}

void HouseAdScreen::AskConsent(std::function<void(bool)> answered) {
    // Stored before the form appears, so that a press on either button finds it. The form has no
    // other way out than those two answers.
    consentAnswered = std::move(answered);
    consentForm->SetActive(true);
}
