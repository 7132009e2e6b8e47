#pragma once

#include "platform/Vector.h"

// Fits the screen's rectangle of the world into a window's pixels, keeping its shape: the
// rest of the window is a band on two sides. Pixels count from the top left, y downwards.
class Letterbox {
public:
    Letterbox() = default;
    // The view's centre and size in world units, the output's size in pixels.
    Letterbox(Vec2 viewCentre, Vec2 viewSize, Vec2 outputPixels);

    Vec2 WorldToPixel(Vec2 world) const;
    Vec2 PixelToWorld(Vec2 pixel) const;
    // Pixels per world unit, the same along both axes.
    float Scale() const { return scale; }
    // Where the view lands in the output: its top-left corner and its size, in pixels.
    Vec2 ViewOrigin() const { return origin; }
    Vec2 ViewPixels() const { return viewSize * scale; }
    Vec2 OutputPixels() const { return output; }

private:
    Vec2 viewTopLeft;  // in world units
    Vec2 viewSize{1, 1};
    Vec2 output{1, 1};
    Vec2 origin;
    float scale = 1;
};
