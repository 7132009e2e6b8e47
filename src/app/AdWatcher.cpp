/*
 * Presses the buttons of the consent form and the full-screen ad for a headless run, at most one
 * per look. The constructor finds the objects once and keeps pointers to them. AfterFrame spaces
 * the looks by scene time, Look picks the button that the current screen calls for, and TapIfShown
 * presses it only where the pointer would hit it.
 */
#include "app/AdWatcher.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace {

SceneObject& Named(const Scene& scene, std::string_view name) {
    SceneObject* object = scene.FindObject(name);
    if (!object) {
        throw std::runtime_error("the ad watcher finds no " + std::string(name) + " on the screen");
    }
    return *object;
}

SceneObject& Below(const SceneObject& root, std::string_view name) {
    std::vector<SceneObject*> all;
    root.CollectDescendants(all);
    for (SceneObject* object : all) {
        if (object->Name() == name) {
            return *object;
        }
    }
    throw std::runtime_error("the ad watcher finds no " + std::string(name) + " in " + root.Name());
}

}  // namespace

// Members are initialised in the order the class declares them, and later ones search inside
// earlier ones: fullScreen must precede progress, and progress must precede progressFill.
AdWatcher::AdWatcher(Scene& target, AdsMode adsMode)
    : scene(target),
      mode(adsMode),
      pointer(target),
      consentForm(&Named(target, "ConsentForm")),
      consentAccept(&Below(*consentForm, "ConsentAccept")),
      fullScreen(&Named(target, "AdFullScreen")),
      close(fullScreen->FindChild("Close")),
      progress(&Below(*fullScreen, "AdProgress")),
      progressFill(Below(*progress, "Fill").GetComponent<Image>()),
      leaveWarning(&Below(*fullScreen, "AdLeaveWarning")),
      closeAnyway(&Below(*leaveWarning, "AdCloseAnyway")) {}

void AdWatcher::AfterFrame() {
    const double now = scene.Time().time;
    if (now < nextLook) {
        return;
    }
    // Counted from this frame, not from the time that was due: a look due at 1.0 and made at 1.2
    // puts the next at 1.7, so a long frame brings no burst of looks.
    nextLook = now + secondsBetweenLooks;
    Look();
}

void AdWatcher::Look() {
    if (consentForm->ActiveInHierarchy()) {
        TapIfShown(*consentAccept);
        return;
    }
    if (!fullScreen->ActiveInHierarchy()) {
        return;
    }
    if (leaveWarning->ActiveInHierarchy()) {
        TapIfShown(*closeAnyway);
        return;
    }
    const bool video = progress->ActiveInHierarchy();
    const bool watchedToTheEnd = progressFill->FillAmount() >= 1;
    // An ad without an active progress bar counts as no video and may close at once. In Watch mode
    // a video at a fill of 0.99 gets no tap yet; a later look closes it at 1.
    if (!video || mode == AdsMode::Skip || watchedToTheEnd) {
        TapIfShown(*close);
    }
}

bool AdWatcher::TapIfShown(SceneObject& target) {
    if (!target.ActiveInHierarchy()) {
        return false;
    }
    const Vec3 centre = target.WorldPosition();
    if (pointer.HitTest({centre.x, centre.y}) != &target) {
        return false;
    }
    pointer.TapObject(target);
    return true;
}
