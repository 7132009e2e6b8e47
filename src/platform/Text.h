#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Vector.h"

enum class TextAlignment { Left, Centre, Right };

// A text label drawn in its object's rectangle.
class Text : public Component {
public:
    std::string text;
    Color color = Colors::White;
    int fontSize = 24;
    bool bold = false;
    TextAlignment alignment = TextAlignment::Centre;
};
