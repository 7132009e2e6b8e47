#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/TextAlignment.h"
#include "platform/Vector.h"

// A text label drawn in its object's rectangle.
class Text : public Component {
public:
    std::string text;
    Color color = Colors::White;
    int fontSize = 24;
    bool bold = false;
    TextAlignment alignment = TextAlignment::Centre;
    // A ring around the letters, this thick in the label's own units (0: none), so that the text reads
    // on any picture; it fades with the text.
    float outlineWidth = 0;
    Color outlineColor = Colors::Black;
    // Broken into lines at the rectangle's width and set from its top, as a text with line breaks is.
    bool wrap = false;
};
