#pragma once

#include <string_view>

class Painter;

// The interface's pictures: coins, bars and their fills, buttons in their normal,
// pressed and disabled looks, the glow of what can be bought, icons, badges and shades.
class InterfaceArt {
public:
    // False when the name is not one of the interface's pictures.
    static bool Draw(Painter& painter, std::string_view name);
};
