/*
 * Works out one scale and one origin in the constructor, from which both conversions follow as
 * each other's inverse.
 */
#include "frontend/Letterbox.h"

#include <algorithm>

Letterbox::Letterbox(Vec2 viewCentre, Vec2 size, Vec2 outputPixels)
    : viewTopLeft{viewCentre.x - size.x / 2, viewCentre.y + size.y / 2}, viewSize(size), output(outputPixels) {
    // The smaller ratio fits both sides: 10 by 20 units in 400 by 400 pixels give 20 and an origin
    // of (100, 0).
    scale = std::min(output.x / viewSize.x, output.y / viewSize.y);
    origin = (output - viewSize * scale) * 0.5f;
}

Vec2 Letterbox::WorldToPixel(Vec2 world) const {
    return {origin.x + (world.x - viewTopLeft.x) * scale, origin.y + (viewTopLeft.y - world.y) * scale};
}

Vec2 Letterbox::PixelToWorld(Vec2 pixel) const {
    return {viewTopLeft.x + (pixel.x - origin.x) / scale, viewTopLeft.y - (pixel.y - origin.y) / scale};
}
