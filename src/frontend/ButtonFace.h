#pragma once

#include <string_view>

#include "frontend/Painter.h"

// The looks of a button's picture: "BuyButtonPressed" is the buy button pressed, and so on.
enum class Look { Normal, Pressed, Disabled };

struct ButtonColours {
    Color top;
    Color bottom;
};

// The colour as a disabled button shows it.
Color Grey(Color c);

// A chunky button: a darker lip under a glossy face; pressed, the face sits down on its lip.
void ButtonFace(Painter& p, ButtonColours colours, Look look);

// The look a button's picture name asks for; the name loses its "Pressed" or "Disabled".
Look TakeLook(std::string_view& name);
