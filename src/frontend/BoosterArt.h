#pragma once

#include <string_view>

class Painter;

// The boosters' pictures: the bar, the three booster buttons and their icons, the ready marker,
// the banked boost's chip and icon, the truck's turbo streaks, and the two flying carriers with
// their moving parts (the drone's rotors, the box's wings).
class BoosterArt {
public:
    // False when the name is not one of the boosters' pictures.
    static bool Draw(Painter& painter, std::string_view name);
};
