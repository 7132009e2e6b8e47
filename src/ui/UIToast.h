#pragma once

#include <string>

#include "engine/Component.h"
#include "platform/Vector.h"

class Image;
class SceneObject;
class Text;

// A small note that tells the player something for a moment, near where they pressed ("No video right
// now."), then fades. It takes no press: what lies under it stays pressable. It is drawn over the whole
// game, panels included; only a full-screen ad covers it. It sits on a layer as large as the screen,
// which holds the note, and a newer note takes the place of the one shown.
class UIToast : public Component {
public:
    static inline UIToast* In = nullptr;

    SceneObject* note = nullptr;  // a child of this component's object, hidden but while it shows
    Image* background = nullptr;  // on the note
    Text* label = nullptr;
    double shownSeconds = 2.5;  // real seconds, fade included: a sped-up game does not hurry it
    double fadeSeconds = 0.4;
    float gap = 12;    // between the note and what was pressed, in the screen's units
    float margin = 8;  // kept free along the screen's edges

    float lineHeight = 24;  // of a note's lines, in the screen's units
    // Where news that no press brought is shown, from the screen's middle up: clear of the coins and of
    // the panels' buttons, for the moment it shows.
    float newsHeight = 0;

    // Shows the text just above the object (a button, say), or just below it where the screen has no
    // room above, moved inside the screen's edges where it would pass them. A text broken into lines of
    // its own (a folder's path) takes the screen's width and the height of its lines; any other wraps
    // within the note's own size.
    void ShowNear(const SceneObject& pressed, const std::string& text);
    // The same, for a text that needs longer to be read (an address to note down, say).
    void ShowNear(const SceneObject& pressed, const std::string& text, double seconds);
    // Shows news that no press brought (what came of the last start, a file dropped onto the window).
    void ShowNews(const std::string& text);

protected:
    void OnCreate() override { In = this; }
    void OnFrame() override;

private:
    // Sizes the note for the text.
    void Fit(const std::string& text);
    // Shows the text with its box centred on a point of the screen, moved inside the screen's edges.
    void ShowCentredOn(Vec2 onScreen, const std::string& text, double seconds);
    Vec2 OnScreen(Vec2 world) const;
    void SetOpacity(float opacity);

    double left = 0;
    Vec2 noteSize;   // as the scene made it, before the first note
    Vec2 labelSize;
};
