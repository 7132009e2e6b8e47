#pragma once

#include <string_view>

class Painter;

// The people of the building: the six workers, their cards in the design chooser, and the
// loading bay's manager with the arm he waves.
class PeopleArt {
public:
    // False when the name is not one of the people's pictures.
    static bool Draw(Painter& painter, std::string_view name);
};
