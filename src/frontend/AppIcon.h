#pragma once

#include <filesystem>
#include <string>

class Painter;
struct SDL_Surface;

// The game's icon, drawn from its own pictures on the top bar's purple: the desktop's menus and the
// page's manifest show the same one.
class AppIcon {
public:
    // Draws the icon over the painter's square. The plain icon is a rounded tile on a clear ground; a
    // maskable one fills the whole square and keeps its picture inside the middle circle that every
    // mask leaves (four fifths of the side across).
    static void Draw(Painter& painter, bool maskable);
    // The icon as a picture of size × size pixels, the caller's to free; null when SDL cannot make one.
    static SDL_Surface* Picture(int size, bool maskable);
    // Writes the icon as a PNG of size × size pixels; false, with the reason in error, when it cannot.
    static bool WritePng(const std::filesystem::path& file, int size, bool maskable, std::string& error);
};
