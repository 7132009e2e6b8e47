#pragma once

#include <string_view>

class Painter;

// The bands across the screen: the top bar with its pockets, the booster bar's strip under it and
// the banner's strip at the bottom, and the shadows they cast on the building.
class BarArt {
public:
    // False when the name is not one of the bands' pictures.
    static bool Draw(Painter& painter, std::string_view name);
};
