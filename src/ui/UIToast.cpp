/*
 * Shows one note at a time: the text sizes the note, the note's size decides where it fits, and
 * OnFrame counts it down and fades it. Fit must therefore run before any placing.
 */
#include "ui/UIToast.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

void UIToast::Fit(const std::string& text) {
    // A zero width means the scene's sizes have not been kept yet. They are read once, before a
    // tall text changes them.
    if (noteSize.x == 0) {
        noteSize = note->size;
        labelSize = label->Object().size;
    }
    const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    if (lines < 2) {
        note->size = noteSize;
        label->Object().size = labelSize;
        return;
    }
    // The space around the label stays the same at any size: a 200 wide note with a 180 wide label
    // keeps 20.
    const Vec2 padding = noteSize - labelSize;
    const float width = Object().size.x - 2 * margin;
    const float height = std::max(noteSize.y, lines * lineHeight + padding.y);
    note->size = {width, height};
    label->Object().size = {width - padding.x, height - padding.y};
}

void UIToast::ShowNews(const std::string& text) {
    Fit(text);
    ShowCentredOn({0, newsHeight}, text, shownSeconds);
}

void UIToast::ShowNear(const SceneObject& pressed, const std::string& text) {
    ShowNear(pressed, text, shownSeconds);
}

void UIToast::ShowNear(const SceneObject& pressed, const std::string& text, double seconds) {
    Fit(text);
    const WorldRect bounds = pressed.WorldBounds();
    const float centreX = (bounds.left + bounds.right) / 2;
    const Vec2 top = OnScreen({centreX, bounds.top});
    const Vec2 bottom = OnScreen({centreX, bounds.bottom});
    const float half = note->size.y / 2;
    const float screenTop = Object().size.y / 2;
    // For a note 40 high, the gap, note and margin take 12 + 40 + 8 = 60, so on a screen 800 high
    // the pressed object's top may be at 340 at most.
    const bool roomAbove = top.y + gap + 2 * half + margin <= screenTop;
    ShowCentredOn({top.x, roomAbove ? top.y + gap + half : bottom.y - gap - half}, text, seconds);
}

void UIToast::ShowCentredOn(Vec2 onScreen, const std::string& text, double seconds) {
    const Vec2 screen = Object().size;
    // Capping at half the screen keeps the clamp's lower bound from passing its upper one. A note
    // too large for the screen ends up centred.
    const float halfWidth = std::min(note->size.x / 2 + margin, screen.x / 2);
    const float halfHeight = std::min(note->size.y / 2 + margin, screen.y / 2);
    note->localPosition = {std::clamp(onScreen.x, -screen.x / 2 + halfWidth, screen.x / 2 - halfWidth),
                           std::clamp(onScreen.y, -screen.y / 2 + halfHeight, screen.y / 2 - halfHeight), 0};
    label->text = text;
    left = seconds;
    // The note being replaced may already have been half faded.
    SetOpacity(1);
    note->SetActive(true);
}

Vec2 UIToast::OnScreen(Vec2 world) const {
    const SceneObject& screen = Object();
    const Vec3 origin = screen.WorldPosition();
    const Vec3 scale = screen.WorldScale();
    return {(world.x - origin.x) / scale.x, (world.y - origin.y) / scale.y};
}

void UIToast::OnFrame() {
    if (!note->ActiveSelf()) {
        return;
    }
    left -= Time().unscaledDeltaTime;
    if (left <= 0) {
        note->SetActive(false);
        return;
    }
    // Stays at 1 until fadeSeconds remain; with 0.2 left of 0.4 it is 0.5.
    SetOpacity(static_cast<float>(std::min(1.0, left / fadeSeconds)));
}

void UIToast::SetOpacity(float opacity) {
    background->color.a = opacity;
    label->color.a = opacity;
}
