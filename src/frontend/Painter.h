#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/Vector.h"

typedef struct _cairo cairo_t;

// An opaque colour from its hex code (0xRRGGBB), as artists write them.
constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// The colour a little lighter (amount > 0, towards white) or darker (amount < 0, towards black).
Color Shade(Color color, float amount);

// Draws the art with vector shapes on a cairo surface, in pixels from the top left. Shapes build
// the current path; Fill and Stroke paint it and clear it, their Keep forms keep it for more paint.
class Painter {
public:
    struct Point {
        double x;
        double y;
    };

    Painter(cairo_t* context, double width, double height);

    cairo_t* Context() const { return cairo; }
    double Width() const { return width; }
    double Height() const { return height; }
    double Min() const { return width < height ? width : height; }

    // Later shapes are given in a design area of this size, stretched over the whole picture.
    void Fit(double designWidth, double designHeight);
    // Later shapes are given in a design area of this size, scaled evenly and centred in the picture.
    void FitEvenly(double designWidth, double designHeight);

    void RoundedRect(double x, double y, double w, double h, double radius);
    void Rect(double x, double y, double w, double h);
    void Ellipse(double cx, double cy, double rx, double ry);
    void Circle(double cx, double cy, double r) { Ellipse(cx, cy, r, r); }
    void Polygon(std::initializer_list<Point> points);
    void Star(double cx, double cy, double outer, double inner, int points);
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    void Arc(double cx, double cy, double r, double fromRadians, double toRadians);
    void Close();

    void Fill(Color color);
    // Fills where the current path's shapes do not overlap an even number of times: rings, frames.
    void FillEvenOdd(Color color);
    void FillKeep(Color color);
    // A gradient from top to bottom over the rows y0 to y1.
    void FillVertical(Color top, Color bottom, double y0, double y1);
    void FillVerticalKeep(Color top, Color bottom, double y0, double y1);
    void FillHorizontalKeep(Color left, Color right, double x0, double x1);
    void FillRadialKeep(Color inner, Color outer, double cx, double cy, double radius);
    void Stroke(Color color, double lineWidth);
    void StrokeKeep(Color color, double lineWidth);
    // A soft shadow of the current path, shifted down, kept for painting over it.
    void ShadowKeep(double blur, double drop, float alpha);
    // A glossy highlight over the upper part of the current path, kept.
    void GlossKeep(double y0, double y1, float alpha);

    // Yellow and black warning stripes over a rectangle.
    void HazardStripes(double x, double y, double w, double h, double stripe);

    // Later shapes are drawn only inside the current path, until Unclip; the path is cleared.
    void Clip();
    void Unclip();
    void Save();
    void Restore();
    void Translate(double x, double y);
    void Rotate(double radians);
    void Scale(double x, double y);

private:
    void SetColor(Color color);

    cairo_t* cairo;
    double width;
    double height;
};
