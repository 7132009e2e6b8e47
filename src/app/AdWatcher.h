#pragma once

#include "engine/PointerInput.h"

class Image;
class Scene;
class SceneObject;

// What the player of a headless run does with a rewarded video: watches it to the end, closes it at once,
// or has no ads at all.
enum class AdsMode { Off, Watch, Skip };

// The watched player's hand with the house ads, in a headless run: it says yes to the consent form,
// closes an interstitial or an app-open ad once its close button shows, and, as the mode says, watches a
// rewarded video to the end before closing it or closes it at once (and leaves when warned that this
// gives nothing). It looks every half second of game time and presses what a player presses, through
// the pointer.
class AdWatcher {
public:
    static constexpr double secondsBetweenLooks = 0.5;

    // The scene must hold the house-ad screen and be started; the watcher lives no longer than it.
    AdWatcher(Scene& scene, AdsMode mode);

    void AfterFrame();

private:
    void Look();
    bool TapIfShown(SceneObject& target);

    Scene& scene;
    AdsMode mode;
    PointerInput pointer;
    SceneObject* consentForm;
    SceneObject* consentAccept;
    SceneObject* fullScreen;
    SceneObject* close;
    SceneObject* progress;
    Image* progressFill;
    SceneObject* leaveWarning;
    SceneObject* closeAnyway;
    double nextLook = 0;
};
