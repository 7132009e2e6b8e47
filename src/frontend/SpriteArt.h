#pragma once

#include <string_view>

#include "frontend/SpriteRig.h"

class Painter;

// Every picture of the game by its name, drawn with vector shapes to fill the painter's area:
// the building, its people, the products (named by their numbers) and the interface. Buttons
// named with "Pressed" or "Disabled" after their name show those looks.
class SpriteArt {
public:
    // The conveyor belt's stripes repeat every this many belt heights.
    static constexpr float beltStripePeriod = 2.6f;

    // False when no picture has that name.
    static bool Draw(Painter& painter, std::string_view name);
    // The moving parts of a picture that animations move, or nullptr for a still picture.
    static const SpriteRig* RigOf(std::string_view name);
    // For a picture that repeats down its length (the lift shaft), the height of one piece in
    // widths; 0 for a picture drawn whole.
    static float RepeatHeightInWidths(std::string_view name);
};
