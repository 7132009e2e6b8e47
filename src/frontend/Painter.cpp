/*
 * Turns drawing calls into cairo path, paint and transform calls on a context that is handed in
 * and not released here. The path, transform, clip and colour live in that context, so painters on
 * the same context share them. Shapes are placed by the transform in force when they are added; a
 * later change of transform leaves their points where they are. The Keep calls leave the path in
 * place, so a shape has to end with a call that clears it, such as Fill, Stroke or Clip.
 */
#include "frontend/Painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

void AddStop(cairo_pattern_t* pattern, double offset, Color color) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, color.r, color.g, color.b, color.a);
}

// Paints the current path with a pattern and releases the pattern.
void PaintWith(cairo_t* cairo, cairo_pattern_t* pattern) {
    // Cairo takes its own reference to the pattern here, which is why ours can be dropped after
    // the fill.
    cairo_set_source(cairo, pattern);
    cairo_fill_preserve(cairo);
    cairo_pattern_destroy(pattern);
}

}  // namespace

// Moves each channel the given share of the way to white or black: 0.4 becomes 0.7 with an amount
// of 0.5, and 0.2 with -0.5. Amounts belong between -1 and 1, as larger ones overshoot the target.
Color Shade(Color color, float amount) {
    const float target = amount > 0 ? 1.0f : 0.0f;
    const float t = std::abs(amount);
    return {color.r + (target - color.r) * t, color.g + (target - color.g) * t, color.b + (target - color.b) * t,
            color.a};
}

Painter::Painter(cairo_t* context, double w, double h) : cairo(context), width(w), height(h) {
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
}

// The scale multiplies the transform already in force, so two fits on one context add up unless
// Save and Restore separate them.
void Painter::Fit(double designWidth, double designHeight) {
    cairo_scale(cairo, width / designWidth, height / designHeight);
}

void Painter::FitEvenly(double designWidth, double designHeight) {
    // A 50 by 100 design in a 100 by 100 picture gets scale 1 and moves 25 to the right. The move
    // comes before the scale because it is measured in picture pixels.
    const double scale = std::min(width / designWidth, height / designHeight);
    cairo_translate(cairo, (width - designWidth * scale) / 2, (height - designHeight * scale) / 2);
    cairo_scale(cairo, scale, scale);
}

void Painter::RoundedRect(double x, double y, double w, double h, double radius) {
    // A radius over half the shorter side would make the corner arcs overlap, so it is cut to that
    // half; a negative one becomes a square corner.
    const double r = std::max(0.0, std::min({radius, w / 2, h / 2}));
    constexpr double quarter = std::numbers::pi / 2;
    // Without a new sub-path, cairo would join the first arc to the previous shape by a line.
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, x + w - r, y + r, r, -quarter, 0);
    cairo_arc(cairo, x + w - r, y + h - r, r, 0, quarter);
    cairo_arc(cairo, x + r, y + h - r, r, quarter, 2 * quarter);
    cairo_arc(cairo, x + r, y + r, r, 2 * quarter, 3 * quarter);
    cairo_close_path(cairo);
}

void Painter::Rect(double x, double y, double w, double h) {
    cairo_rectangle(cairo, x, y, w, h);
}

void Painter::Ellipse(double cx, double cy, double rx, double ry) {
    // A zero scale cannot be inverted and would put the whole context into an error state, so an
    // empty ellipse adds nothing.
    if (rx <= 0 || ry <= 0) {
        return;
    }
    cairo_save(cairo);
    cairo_translate(cairo, cx, cy);
    cairo_scale(cairo, rx, ry);
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cairo);
    // The path is not part of the saved state: the ellipse stays, while the uneven scale is gone
    // before a stroke could be distorted by it.
    cairo_restore(cairo);
}

void Painter::Polygon(std::initializer_list<Point> points) {
    bool first = true;
    for (const Point& point : points) {
        first ? cairo_move_to(cairo, point.x, point.y) : cairo_line_to(cairo, point.x, point.y);
        first = false;
    }
    cairo_close_path(cairo);
}

void Painter::Star(double cx, double cy, double outer, double inner, int points) {
    for (int i = 0; i < points * 2; ++i) {
        // The first corner points straight up, since y grows downwards. Five points make ten
        // corners, 36 degrees apart, alternating between the outer and inner radius.
        const double angle = -std::numbers::pi / 2 + std::numbers::pi * i / points;
        const double r = i % 2 == 0 ? outer : inner;
        const double x = cx + std::cos(angle) * r;
        const double y = cy + std::sin(angle) * r;
        i == 0 ? cairo_move_to(cairo, x, y) : cairo_line_to(cairo, x, y);
    }
    cairo_close_path(cairo);
}

void Painter::MoveTo(double x, double y) {
    cairo_move_to(cairo, x, y);
}
void Painter::LineTo(double x, double y) {
    cairo_line_to(cairo, x, y);
}
void Painter::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
    cairo_curve_to(cairo, x1, y1, x2, y2, x3, y3);
}
// Cairo draws a line from the current point, if there is one, to the start of the arc. Angles grow
// clockwise on the screen.
void Painter::Arc(double cx, double cy, double r, double fromRadians, double toRadians) {
    cairo_arc(cairo, cx, cy, r, fromRadians, toRadians);
}
void Painter::Close() {
    cairo_close_path(cairo);
}

void Painter::SetColor(Color color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

void Painter::Fill(Color color) {
    SetColor(color);
    cairo_fill(cairo);
}

void Painter::FillEvenOdd(Color color) {
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    Fill(color);
    // The rule stays with the context, so it goes back to winding for later fills.
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_WINDING);
}

void Painter::FillKeep(Color color) {
    SetColor(color);
    cairo_fill_preserve(cairo);
}

void Painter::FillVertical(Color top, Color bottom, double y0, double y1) {
    FillVerticalKeep(top, bottom, y0, y1);
    cairo_new_path(cairo);
}

void Painter::FillVerticalKeep(Color top, Color bottom, double y0, double y1) {
    // Rows outside y0 to y1 take the nearer end's colour, as cairo extends gradients that way by
    // default.
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(pattern, 0, top);
    AddStop(pattern, 1, bottom);
    PaintWith(cairo, pattern);
}

void Painter::FillHorizontalKeep(Color left, Color right, double x0, double x1) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, 0, x1, 0);
    AddStop(pattern, 0, left);
    AddStop(pattern, 1, right);
    PaintWith(cairo, pattern);
}

void Painter::FillRadialKeep(Color inner, Color outer, double cx, double cy, double radius) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    AddStop(pattern, 0, inner);
    AddStop(pattern, 1, outer);
    PaintWith(cairo, pattern);
}

void Painter::Stroke(Color color, double lineWidth) {
    StrokeKeep(color, lineWidth);
    cairo_new_path(cairo);
}

// The width is in the units of the transform in force now, so an uneven Fit also makes lines
// uneven.
void Painter::StrokeKeep(Color color, double lineWidth) {
    SetColor(color);
    cairo_set_line_width(cairo, lineWidth);
    cairo_stroke_preserve(cairo);
}

void Painter::ShadowKeep(double blur, double drop, float alpha) {
    // The path is taken out and added again under the shifted transform, which moves the shadow
    // but not the original.
    cairo_path_t* path = cairo_copy_path(cairo);
    cairo_save(cairo);
    cairo_new_path(cairo);
    cairo_translate(cairo, 0, drop);
    cairo_append_path(cairo, path);
    // Rings of growing width, each faint: together they fall off like a blur.
    constexpr int rings = 5;
    cairo_set_source_rgba(cairo, 0, 0, 0, alpha / (rings + 1));
    cairo_fill_preserve(cairo);
    for (int i = rings; i >= 1; --i) {
        // With a blur of 3 the widths run from 6 down to 1.2, reaching 3 to 0.6 beyond the edge.
        // Near the edge more layers overlap, so the shadow is darker there.
        cairo_set_line_width(cairo, blur * 2 * i / rings);
        cairo_stroke_preserve(cairo);
    }
    // The shift has to be undone before the path is put back, or the shape would move down with
    // its shadow.
    cairo_restore(cairo);
    cairo_new_path(cairo);
    cairo_append_path(cairo, path);
    cairo_path_destroy(path);
}

void Painter::GlossKeep(double y0, double y1, float alpha) {
    cairo_save(cairo);
    cairo_clip_preserve(cairo);
    // The band needs a path of its own, so the shape's is set aside once it has become the clip.
    cairo_path_t* path = cairo_copy_path(cairo);
    cairo_new_path(cairo);
    cairo_rectangle(cairo, -1e5, y0, 2e5, (y1 - y0) / 2);  // clipped to the path anyway
    // The gloss covers the upper half: for rows 0 to 40 it fades from full alpha at 0 to 15
    // percent at 20.
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y0 + (y1 - y0) / 2);
    AddStop(pattern, 0, {1, 1, 1, alpha});
    AddStop(pattern, 1, {1, 1, 1, alpha * 0.15f});
    cairo_set_source(cairo, pattern);
    cairo_fill(cairo);
    cairo_pattern_destroy(pattern);
    cairo_restore(cairo);
    cairo_new_path(cairo);
    cairo_append_path(cairo, path);
    cairo_path_destroy(path);
}

void Painter::HazardStripes(double x, double y, double w, double h, double stripe) {
    Save();
    Rect(x, y, w, h);
    // The rectangle stays in the path so that Clip can use it as the stripes' limit.
    FillKeep(Hex(0xFFC61A));
    Clip();
    // Stripes lean right by the height, so they start that far to the left. At x 0, with width
    // 100, height 20 and stripe 10, s runs from -20 to 100 in steps of 20, leaving gaps as wide as
    // the stripes.
    for (double s = x - h; s < x + w + h; s += stripe * 2) {
        Polygon({{s, y + h}, {s + stripe, y + h}, {s + stripe + h, y}, {s + h, y}});
    }
    Fill(Hex(0x2B2622));
    Unclip();
    Restore();
}

// Saves the state first, so every Clip needs its Unclip, in nested order with Save and Restore.
void Painter::Clip() {
    cairo_save(cairo);
    cairo_clip(cairo);
}

// Transforms made since the matching Clip are undone as well.
void Painter::Unclip() {
    cairo_restore(cairo);
}
void Painter::Save() {
    cairo_save(cairo);
}
void Painter::Restore() {
    cairo_restore(cairo);
}
void Painter::Translate(double x, double y) {
    cairo_translate(cairo, x, y);
}
void Painter::Rotate(double radians) {
    cairo_rotate(cairo, radians);
}
void Painter::Scale(double x, double y) {
    cairo_scale(cairo, x, y);
}
