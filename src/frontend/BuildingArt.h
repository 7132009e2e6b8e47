#pragma once

#include <string_view>

class Painter;

// The building's pictures: walls, ceilings, the machines and the conveyor, the lift, the store,
// the loading bay with its road and truck, the boxes, the locks of closed floors and the sky.
class BuildingArt {
public:
    // False when the name is not one of the building's pictures.
    static bool Draw(Painter& painter, std::string_view name);
};
