#pragma once

#include <string_view>

class Painter;

// The pictures of the settings panel, the rating prompt and the test panel: the gear, the switches,
// the rows' icons, the rating's stars, the test buttons and text fields.
class SettingsArt {
public:
    // False when the name is not one of these pictures.
    static bool Draw(Painter& painter, std::string_view name);
};
