#pragma once

#include <string_view>

class Painter;

// The local ad service's pictures: the house ads in their three sizes (full screen "HouseAd#<ad>", banner
// "HouseBanner#<ad>", medium rectangle "HouseMRec#<ad>"), their "Ad" badge, close button, countdown ring
// and progress bar, and the consent form's card and buttons.
class AdArt {
public:
    // False when the name is not one of the ads' pictures.
    static bool Draw(Painter& painter, std::string_view name);
};
