#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Vector.h"

class Button;
class Image;
class Scene;
class SceneObject;
class Text;

// One of the house ads the local ad service serves: the game's own studio advertising its other games.
struct HouseAdCreative {
    std::string name;  // the pictures are named after it: "HouseAd#<name>", "HouseBanner#<name>", "HouseMRec#<name>"
    std::string headline;
    std::string tagline;
};

// Where the ad views go on the screen, in the screen's units (its centre is 0, 0), as it is built. As
// the screen grows taller the full-screen views grow with it; their top row keeps its distance to the
// top of the game's top elements, and the banner, the MREC and the full-screen views' lowest parts
// theirs to the top of the game's banner panel, so that a notch's layout moves them too (the
// screen's own edges where the game gives neither).
struct HouseAdLayout {
    Vec2 screenSize{480, 854};
    float bannerHeight = 56;
    Vec2 mrecSize{300, 250};
    const SceneObject* topElements = nullptr;
    const SceneObject* bannerPanel = nullptr;
};

// The local ad service's views, drawn over everything on the screen: full-screen ads (interstitial, app-open,
// rewarded video) with their close button, the rewarded video's progress and its early-close warning, the
// banner strip at the bottom of the screen, the medium rectangle (MREC) just above it, and the consent form.
// It works on the frame loop: Advance moves its countdowns. Its callbacks run inside the player's presses
// and Advance; the SDKs it serves queue what they tell the game.
class HouseAdScreen {
public:
    enum class Kind { Interstitial, AppOpen, Rewarded };
    enum class BannerSlot { Mediation, Direct };

    struct FullScreenAd {
        Kind kind = Kind::Interstitial;
        int creative = 0;
        std::string servedBy;                  // "the direct network", "mediation"
        std::function<void()> onRewardEarned;  // a rewarded video watched to the end
        std::function<void()> onClosed;
        // A rewarded video's: what closing it early gives, as its question tells ("Closed now, ...");
        // empty: nothing.
        std::string earlyCloseNote;
    };

    struct Timing {
        double closeButtonAfterSeconds = 5;  // an interstitial's; an app-open ad's close comes sooner
        double rewardedVideoSeconds = 15;
    };

    explicit HouseAdScreen(Timing timing);
    HouseAdScreen(const HouseAdScreen&) = delete;
    HouseAdScreen& operator=(const HouseAdScreen&) = delete;

    static int CreativeCount();
    static const HouseAdCreative& Creative(int index);

    // Builds the views as the last children of the screen object, all hidden.
    void BuildOn(Scene& scene, SceneObject& screen, const HouseAdLayout& layout);
    bool Built() const { return fullScreen != nullptr; }
    const HouseAdLayout& Layout() const { return layout; }

    // True from the moment a full-screen ad is asked for until it is closed: no other can show meanwhile.
    bool Busy() const { return showing.has_value(); }
    // The ad covers the screen at once: from the request on, no press reaches the game beneath.
    void ShowFullScreen(FullScreenAd ad);
    void ShowBanner(BannerSlot slot, int creative, Color background);
    void HideBanner(BannerSlot slot);
    void ShowMRec(int creative);
    void HideMRec();
    // Shows the consent form; answered(true) when the player agrees, answered(false) when they decline.
    void AskConsent(std::function<void(bool)> answered);

    void Advance(double seconds);

private:
    struct BannerView {
        SceneObject* root = nullptr;
        Image* background = nullptr;
        Image* art = nullptr;
        Text* headline = nullptr;
    };

    void Open();
    void Close();
    void OnClosePressed();
    void AskToLeave();
    void KeepWatching();
    void ShowCloseButton();
    BannerView BuildBanner(SceneObject& screen, const std::string& name, float y);
    BannerView& Banner(BannerSlot slot) { return slot == BannerSlot::Mediation ? mediationBanner : directBanner; }

    Timing timing;
    HouseAdLayout layout;
    Scene* scene = nullptr;
    std::optional<FullScreenAd> showing;
    bool rewardEarned = false;
    double shownFor = 0;
    double closeAfter = 0;
    double noteFor = 0;

    SceneObject* fullScreen = nullptr;
    Image* fullScreenArt = nullptr;
    Text* headline = nullptr;
    Text* tagline = nullptr;
    Text* servedBy = nullptr;
    SceneObject* note = nullptr;
    SceneObject* countdown = nullptr;
    Text* countdownText = nullptr;
    SceneObject* closeButton = nullptr;
    SceneObject* progress = nullptr;
    Image* progressFill = nullptr;
    Text* progressText = nullptr;
    SceneObject* leaveWarning = nullptr;
    Text* leaveWarningText = nullptr;
    BannerView mediationBanner;
    BannerView directBanner;
    SceneObject* mrec = nullptr;
    Image* mrecArt = nullptr;
    Text* mrecHeadline = nullptr;
    Text* mrecTagline = nullptr;
    SceneObject* consentForm = nullptr;
    std::function<void(bool)> consentAnswered;
};
