#pragma once

class Button;
class Scene;
class SceneObject;

// What the Escape key (and a phone's back button) does: it closes the top-most open panel the way
// its close button does, so the panel's own closing runs (its sound, what it saves). A panel with
// no close button is a choice the player has to make, and stays; then, as with no panel open, the
// window asks whether to quit.
class EscapeKey {
public:
    // The top-most open panel: the last shown child of the screen that covers the whole screen
    // and stops the pointer reaching the building beneath. Null when none is open.
    static SceneObject* TopPanel(const Scene& scene);
    // The panel's close button: an interactable button named "Close" or drawn as "CloseButton".
    static Button* CloseButtonOf(const SceneObject& panel);
    // Clicks the top panel's close button; false when no panel is open or it has none.
    static bool CloseTopPanel(const Scene& scene);
};
