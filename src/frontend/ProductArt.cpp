/*
 * Paints forty product pictures as layered vector shapes, picked by number. Draw looks the number
 * up in a table, fits the painter to that product's drawing box and calls its drawing function,
 * which works in fixed coordinates with y growing downwards. The drawing functions share no state
 * but the Painter and its current path: they add shapes, then fill or stroke them, back layer
 * first, so that later shapes hide parts of earlier ones. A call ending in Keep is used where the
 * next call needs the same path again; after a plain Fill or Stroke the next shape counts on a
 * fresh path.
 */
#include "frontend/ProductArt.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "frontend/ArtPalette.h"
#include "frontend/Painter.h"

namespace {

constexpr double pi = std::numbers::pi;
// Serves as a fill as well: noses, eyes and pupils use it, so changing it recolours those too.
constexpr Color outline = ArtPalette::outline;
constexpr double line = 3.5;  // every product wears the same sticker outline
constexpr Color white{1, 1, 1, 1};

// Lists of dots (x, y) and of circles (x, y, radius).
using Spots = std::initializer_list<std::array<double, 2>>;
using Rounds = std::initializer_list<std::array<double, 3>>;

// Finishes the path the caller has just built, with a gradient running from top at y0 to bottom at
// y1. The fill has to come first: a stroke is centred on its path, so half of its 3.5 units lies
// inside the shape and a later fill would cover it. The y values are in drawing coordinates and
// normally follow the shape's own extent, as 6 and 94 do for a case that starts at 6 and is 88
// high.
void Outlined(Painter& p, Color top, Color bottom, double y0, double y1) {
    p.FillVerticalKeep(top, bottom, y0, y1);
    p.Stroke(outline, line);
}

// The flat-colour counterpart of Outlined, under the same rule: the caller builds the path first,
// and FillKeep holds on to it so that the very same edge can be stroked.
void Solid(Painter& p, Color color) {
    p.FillKeep(color);
    p.Stroke(outline, line);
}

// Adds its own ellipse to the path, so the caller must have finished its last shape; a leftover
// one would be whitened too. The white is translucent, which lets the colour below show through,
// so it has to be called after the surface it lies on is painted.
void Shine(Painter& p, double cx, double cy, double rx, double ry) {
    p.Ellipse(cx, cy, rx, ry);
    p.Fill(Color{1, 1, 1, 0.55f});
}

// ---- Square products, drawn in 100 × 100.

void Apple(Painter& p) {
    // The outline starts in the dip at the top and runs down the left side to the dip at the
    // bottom, then back up the right. The right half mirrors the left about x = 50 (12 against 88,
    // 34 against 66), so a point moved on one side needs its partner moved as well.
    p.MoveTo(50, 28);
    p.CurveTo(30, 14, 8, 28, 12, 56);
    p.CurveTo(15, 80, 34, 96, 50, 88);
    p.CurveTo(66, 96, 85, 80, 88, 56);
    p.CurveTo(92, 28, 70, 14, 50, 28);
    p.Close();
    Outlined(p, Hex(0xFF6B5E), Hex(0xD62828), 20, 95);
    p.MoveTo(50, 30);
    p.CurveTo(49, 20, 52, 12, 56, 6);
    p.Stroke(Hex(0x6B3E1E), 4);
    p.MoveTo(54, 18);
    p.CurveTo(60, 6, 76, 6, 80, 10);
    p.CurveTo(74, 20, 62, 22, 54, 18);
    p.Close();
    Solid(p, Hex(0x5CC93F));
    Shine(p, 30, 44, 7, 11);
}

void Donut(Painter& p) {
    // Two circles on one centre, filled by the even-odd rule, leave a ring: a point 20 from the
    // centre lies in one circle and is painted, while a point 5 from it lies in both and stays
    // empty.
    p.Circle(50, 52, 42);
    p.Circle(50, 52, 13);
    p.FillEvenOdd(Hex(0xE0A060));
    p.Circle(50, 52, 42);
    p.Stroke(outline, line);
    p.MoveTo(12, 48);
    p.CurveTo(14, 20, 86, 20, 88, 48);
    p.CurveTo(86, 60, 80, 58, 76, 64);
    p.CurveTo(70, 72, 62, 62, 54, 70);
    p.CurveTo(46, 76, 40, 64, 32, 70);
    p.CurveTo(22, 74, 16, 62, 12, 48);
    p.Close();
    // The hole joins the icing's path so that the even-odd fill leaves it open; without it the
    // icing would cover the middle.
    p.Circle(50, 52, 13);
    p.FillEvenOdd(Hex(0xFF7EB6));
    p.Circle(50, 52, 13);
    // A fully transparent fill adds no colour, so what counts here is the stroke after it, which
    // gives the hole its edge on top of both dough and icing.
    p.FillKeep(Color{0, 0, 0, 0});
    p.Stroke(outline, line);
    const std::array<Color, 4> sprinkles{Hex(0xFFFFFF), Hex(0x4FC3F7), Hex(0xFFE066), Hex(0x7CDE6B)};
    for (int i = 0; i < 12; ++i) {
        // Twelve sprinkles sit 30 degrees apart, turned by 0.3 radians and alternating between two
        // distances, with the height squeezed to 0.7 about y = 46. For i = 0 the angle is 0.3 and
        // the distance 26, which puts the middle near (74.8, 51.4).
        const double a = 2 * pi * i / 12 + 0.3;
        const double r = i % 2 == 0 ? 26 : 20;
        const double x = 50 + std::cos(a) * r;
        const double y = 46 + std::sin(a) * r * 0.7;
        p.MoveTo(x - 2.5 * std::cos(a + 1), y - 2.5 * std::sin(a + 1));
        p.LineTo(x + 2.5 * std::cos(a + 1), y + 2.5 * std::sin(a + 1));
        p.Stroke(sprinkles[static_cast<std::size_t>(i) % sprinkles.size()], 3);
    }
    Shine(p, 28, 34, 8, 4);
}

void Teddy(Painter& p) {
    const Color fur = Hex(0xC68A4E);
    // Ears and body are painted before the head, whose circle then covers the places where they
    // meet it.
    for (double x : {24.0, 76.0}) {
        p.Circle(x, 20, 12);
        Solid(p, fur);
        p.Circle(x, 20, 6);
        p.Fill(Hex(0xF2C9A0));
    }
    p.Ellipse(50, 78, 30, 20);
    Solid(p, fur);
    p.Ellipse(50, 80, 14, 11);
    p.Fill(Hex(0xF2C9A0));
    p.Circle(50, 42, 28);
    // The light centre at (42, 34) is up and to the left of the head's own centre at (50, 42),
    // which makes the head look round and lit from that side.
    p.FillRadialKeep(Shade(fur, 0.2f), fur, 42, 34, 30);
    p.Stroke(outline, line);
    p.Ellipse(50, 52, 12, 9);
    Solid(p, Hex(0xF2C9A0));
    p.Ellipse(50, 48, 4.5, 3.5);
    p.Fill(outline);
    p.Circle(40, 38, 3.5);
    p.Circle(60, 38, 3.5);
    p.Fill(outline);
    // With y growing downwards, angles from 0.2 pi to 0.8 pi cover the lower part of the circle,
    // so the arc curves as a smile.
    p.Arc(50, 53, 5, 0.2 * pi, 0.8 * pi);
    p.Stroke(outline, 2);
    // The bow tie is one polygon that passes through (50, 71) twice, which pinches it into two
    // triangles meeting at the knot.
    p.Polygon({{40, 66}, {50, 71}, {60, 66}, {60, 76}, {50, 71}, {40, 76}});
    Solid(p, Hex(0xFF5A6E));
}

void Phone(Painter& p) {
    p.RoundedRect(26, 6, 48, 88, 10);
    Outlined(p, Hex(0x4A4E69), Hex(0x22223B), 6, 94);
    p.RoundedRect(31, 15, 38, 66, 4);
    p.FillVerticalKeep(Hex(0x7FDBFF), Hex(0x3A86FF), 15, 81);
    // Paints nothing visible, but ends the screen's path, which FillVerticalKeep has left in
    // place. Without it the icons would be added to that path and the white fill after the loops
    // would take in the whole screen.
    p.Fill(Color{0, 0, 0, 0});
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Nine icons gather in one path and are filled together after the loops. Columns start
            // at 35, 46 and 57, so the last ends at 65 and leaves 4 units to the screen's right
            // edge at 69, the same as on the left.
            p.RoundedRect(35 + col * 11, 22 + row * 13, 8, 8, 2.5);
        }
    }
    p.Fill(Color{1, 1, 1, 0.85f});
    p.Circle(50, 87, 3.5);
    p.Fill(Hex(0x9A8C98));
    // The slanted glare runs from y = 15 to y = 81, exactly the screen's height, and stays between
    // its sides, so it needs no clipping.
    p.Polygon({{34, 81}, {44, 81}, {66, 15}, {56, 15}});
    p.Fill(Color{1, 1, 1, 0.15f});
}

void Cupcake(Painter& p) {
    p.Polygon({{22, 56}, {78, 56}, {70, 94}, {30, 94}});
    Outlined(p, Hex(0x6EC6FF), Hex(0x2F8FE0), 56, 94);
    // Steps of 10 are exact in a double, so x does reach 70 and the loop gives five pleats,
    // stroked together afterwards.
    for (double x = 30; x <= 70; x += 10) {
        p.MoveTo(x, 58);
        p.LineTo(x + (x - 50) * 0.15, 92);
    }
    p.Stroke(Color{1, 1, 1, 0.45f}, 2.5);
    p.MoveTo(16, 58);
    p.CurveTo(10, 44, 22, 36, 30, 38);
    p.CurveTo(30, 22, 48, 18, 54, 26);
    p.CurveTo(64, 16, 82, 26, 76, 40);
    p.CurveTo(90, 42, 90, 58, 84, 58);
    p.Close();
    Outlined(p, Hex(0xFFE0EE), Hex(0xFF9CC8), 18, 58);
    p.Circle(52, 16, 8);
    Solid(p, Hex(0xE63946));
    p.MoveTo(52, 9);
    p.CurveTo(54, 4, 58, 2, 62, 3);
    p.Stroke(Hex(0x4E8A2E), 2.5);
    Shine(p, 36, 38, 6, 3.5);
}

void Watermelon(Painter& p) {
    p.MoveTo(6, 34);
    p.CurveTo(10, 80, 90, 80, 94, 34);
    p.Close();
    Solid(p, Hex(0x3CB44B));
    // Rind, pale layer and flesh are nested shapes that share the top edge at y = 34, and each one
    // is painted over the last.
    p.MoveTo(13, 34);
    p.CurveTo(17, 70, 83, 70, 87, 34);
    p.Close();
    p.Fill(Hex(0xE9F7D9));
    p.MoveTo(18, 34);
    p.CurveTo(22, 64, 78, 64, 82, 34);
    p.Close();
    p.FillVerticalKeep(Hex(0xFF6B6B), Hex(0xE63946), 34, 64);
    // Ends the flesh's path without adding colour, so that the seeds can be filled on their own.
    p.Fill(Color{0, 0, 0, 0});
    for (const auto& seed : Spots{{34, 42}, {50, 46}, {66, 42}, {42, 54}, {58, 54}}) {
        p.Ellipse(seed[0], seed[1], 2.2, 3.5);
    }
    p.Fill(Hex(0x2B2D42));
    // The rind's shape is traced again for its outline, because the pale layer and the flesh have
    // covered the inner half of the first one along the shared top edge.
    p.MoveTo(6, 34);
    p.CurveTo(10, 80, 90, 80, 94, 34);
    p.Close();
    p.Stroke(outline, line);
    Shine(p, 30, 38, 6, 2.5);
}

void Mug(Painter& p) {
    p.MoveTo(36, 22);
    p.CurveTo(30, 14, 42, 10, 38, 2);
    p.MoveTo(54, 22);
    p.CurveTo(48, 14, 60, 10, 56, 2);
    p.Stroke(Color{0.6f, 0.6f, 0.65f, 0.7f}, 3.5);
    // The handle is a ring, an ellipse with a smaller one left open by the even-odd rule. It spans
    // x from 60 to 92 and is painted before the body, which reaches 72 and so hides the part that
    // would show inside the mug.
    p.Ellipse(76, 56, 16, 18);
    p.Ellipse(76, 56, 8, 10);
    p.FillEvenOdd(Hex(0xF25C54));
    p.Ellipse(76, 56, 16, 18);
    p.Stroke(outline, line);
    p.Ellipse(76, 56, 8, 10);
    p.Stroke(outline, line * 0.8);
    p.RoundedRect(16, 26, 56, 66, 10);
    Outlined(p, Hex(0xFF8A80), Hex(0xE5383B), 26, 92);
    p.Ellipse(44, 28, 27, 5);
    Solid(p, Hex(0x6F4518));
    // The heart starts and ends at the notch (44, 50), with its point at (44, 66), so the path
    // comes back to its start by itself.
    p.MoveTo(44, 50);
    p.CurveTo(36, 42, 28, 54, 44, 66);
    p.CurveTo(60, 54, 52, 42, 44, 50);
    p.Fill(white);
    Shine(p, 26, 50, 4, 10);
}

void Cheese(Painter& p) {
    p.Polygon({{8, 70}, {90, 36}, {90, 84}, {8, 84}});
    Outlined(p, Hex(0xFFE066), Hex(0xF4B400), 36, 84);
    p.Polygon({{8, 70}, {90, 36}, {78, 26}});
    Outlined(p, Hex(0xFFF1A1), Hex(0xFFD43B), 26, 70);
    for (const auto& hole : Rounds{{30, 76, 5}, {56, 62, 7}, {76, 74, 5}, {74, 52, 4}, {42, 66, 3}}) {
        p.Circle(hole[0], hole[1], hole[2]);
    }
    p.Fill(Hex(0xE0A100));
    Shine(p, 66, 36, 7, 2.5);
}

void Pizza(Painter& p) {
    p.MoveTo(50, 94);
    p.LineTo(12, 20);
    p.CurveTo(36, 8, 64, 8, 88, 20);
    p.Close();
    Solid(p, Hex(0xFFD166));
    // The crust follows the same top curve as the slice below it, from (12, 20) to (88, 20), and
    // then returns along a lower one. If one of the two curves changes, the other must follow or
    // the slice will show past the crust.
    p.MoveTo(12, 20);
    p.CurveTo(36, 8, 64, 8, 88, 20);
    p.LineTo(84, 28);
    p.CurveTo(62, 18, 38, 18, 16, 28);
    p.Close();
    Solid(p, Hex(0xE09F3E));
    for (const auto& pepperoni : Spots{{40, 38}, {60, 40}, {50, 60}, {46, 78}}) {
        p.Circle(pepperoni[0], pepperoni[1], 7);
        p.FillKeep(Hex(0xD62828));
        p.Stroke(outline, 2);
    }
    for (const auto& leaf : Spots{{30, 30}, {68, 56}, {56, 28}}) {
        p.Ellipse(leaf[0], leaf[1], 4, 2.5);
    }
    p.Fill(Hex(0x38A169));
}

void Book(Painter& p) {
    p.Save();
    // From here the book is drawn around its own origin, which is why coordinates are negative,
    // and the whole is tilted by 0.12 radians, about 7 degrees. Restore at the end is what keeps
    // the shift and the tilt from reaching later drawing.
    p.Translate(50, 52);
    p.Rotate(-0.12);
    // The pages are as large as the cover but sit 4 units further right and down. Painted first,
    // they show only as a strip along those two sides.
    p.RoundedRect(-32, -38, 64, 78, 4);
    Solid(p, Hex(0xFFF8E7));
    p.RoundedRect(-36, -42, 64, 78, 5);
    Outlined(p, Hex(0x4DABF7), Hex(0x1971C2), -42, 36);
    p.Rect(-30, -42, 6, 78);
    p.Fill(Color{0, 0, 0, 0.2f});
    p.RoundedRect(-16, -28, 36, 16, 3);
    Solid(p, Hex(0xFFD43B));
    p.Star(2, 10, 10, 4.5, 5);
    p.Fill(Hex(0xFFE066));
    p.Restore();
}

void Headphones(Painter& p) {
    p.Arc(50, 56, 34, pi, 2 * pi);
    // One arc is stroked twice: 14 wide in the outline colour, then 8 wide in grey, which leaves a
    // 3 unit border on either side. Its ends fall at x = 50 - 34 = 16 and 50 + 34 = 84, where the
    // ear cups are centred and cover them.
    p.StrokeKeep(outline, 14);
    p.Stroke(Hex(0x5A5F73), 8);
    for (double x : {16.0, 84.0}) {
        p.RoundedRect(x - 12, 48, 24, 38, 10);
        Outlined(p, Hex(0xFF8FAB), Hex(0xE0457B), 48, 86);
        p.RoundedRect(x - 6, 54, 12, 26, 5);
        p.Fill(Color{1, 1, 1, 0.35f});
    }
}

void Camera(Painter& p) {
    p.RoundedRect(30, 16, 24, 14, 4);
    Solid(p, Hex(0x495057));
    p.RoundedRect(8, 26, 84, 60, 10);
    Outlined(p, Hex(0x868E96), Hex(0x343A40), 26, 86);
    p.Rect(8, 40, 84, 8);
    p.Fill(Color{0, 0, 0, 0.2f});
    p.Circle(52, 58, 22);
    Solid(p, Hex(0xDEE2E6));
    p.Circle(52, 58, 15);
    p.FillRadialKeep(Hex(0x74C0FC), Hex(0x1C3A5E), 48, 53, 16);
    p.Stroke(outline, 2.5);
    Shine(p, 46, 52, 4, 3);
    p.RoundedRect(74, 32, 12, 8, 2);
    p.Fill(Hex(0xFFE066));
}

void Watch(Painter& p) {
    p.RoundedRect(36, 4, 28, 92, 8);
    Outlined(p, Hex(0xF08C00), Hex(0xB35C00), 4, 96);
    for (double y : {14.0, 22.0, 78.0, 86.0}) {
        p.Rect(38, y, 24, 1.5);
    }
    p.Fill(Color{0, 0, 0, 0.25f});
    p.Circle(50, 50, 27);
    Outlined(p, Hex(0xF1F3F5), Hex(0xADB5BD), 23, 77);
    p.Circle(50, 50, 21);
    Solid(p, white);
    // Hour marks stand 30 degrees apart and run from 16 to 19 units out, inside the dial's radius
    // of 21. Starting at the right and not at the top makes no difference, since twelve equal
    // steps land on the top too.
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * pi * i / 12;
        p.MoveTo(50 + std::cos(a) * 16, 50 + std::sin(a) * 16);
        p.LineTo(50 + std::cos(a) * 19, 50 + std::sin(a) * 19);
    }
    p.Stroke(outline, 1.8);
    p.MoveTo(50, 50);
    p.LineTo(50, 36);
    p.MoveTo(50, 50);
    p.LineTo(60, 54);
    p.Stroke(outline, 3);
    p.Circle(50, 50, 2.5);
    p.Fill(Hex(0xE03131));
    p.RoundedRect(75, 46, 6, 8, 2);
    Solid(p, Hex(0xADB5BD));
}

void Sneaker(Painter& p) {
    p.MoveTo(10, 78);
    p.LineTo(12, 46);
    p.CurveTo(20, 42, 30, 40, 36, 30);
    p.LineTo(52, 30);
    p.CurveTo(58, 46, 70, 52, 86, 58);
    p.CurveTo(94, 62, 94, 78, 90, 80);
    p.Close();
    Outlined(p, Hex(0xFF6B6B), Hex(0xC92A2A), 30, 80);
    p.RoundedRect(8, 76, 86, 12, 6);
    Solid(p, white);
    p.MoveTo(24, 66);
    p.CurveTo(40, 58, 58, 64, 76, 70);
    p.Stroke(white, 5);
    for (int i = 0; i < 3; ++i) {
        // Each lace is the one before moved 7 right and 6 down, following the slope of the shoe:
        // the first starts at (36, 34), the third at (50, 46).
        p.MoveTo(36 + i * 7, 34 + i * 6);
        p.LineTo(46 + i * 7, 30 + i * 6);
    }
    p.Stroke(white, 3);
    p.RoundedRect(8, 76, 86, 12, 6);
    p.Stroke(outline, line * 0.8);
}

void TShirt(Painter& p) {
    p.Polygon({{34, 10}, {66, 10}, {94, 26}, {84, 46}, {74, 40}, {74, 92}, {26, 92}, {26, 40}, {16, 46}, {6, 26}});
    Outlined(p, Hex(0x63E6BE), Hex(0x12B886), 10, 92);
    p.MoveTo(38, 10);
    p.CurveTo(40, 24, 60, 24, 62, 10);
    p.Stroke(outline, line);
    p.Star(50, 58, 16, 7, 5);
    p.FillKeep(Hex(0xFFE066));
    p.Stroke(outline, 2.5);
}

void Football(Painter& p) {
    p.Circle(50, 50, 42);
    p.FillRadialKeep(white, Hex(0xDEE2E6), 38, 36, 50);
    p.Stroke(outline, line);
    p.Save();
    p.Circle(50, 50, 42);
    // The outer pentagons reach past the ball, so they are cut off at its edge. Save comes before
    // the clip, and Unclip and Restore follow once the pattern is done, so that the shine and any
    // later drawing are not cut.
    p.Clip();
    // Adds one closed pentagon to the path and paints nothing, so the caller can fill several at
    // once. The - pi / 2 puts the first corner straight above the centre when turn is 0; a turn of
    // pi puts it straight below.
    const auto pentagon = [&p](double cx, double cy, double r, double turn) {
        for (int i = 0; i < 5; ++i) {
            const double a = turn + 2 * pi * i / 5 - pi / 2;
            i == 0 ? p.MoveTo(cx + std::cos(a) * r, cy + std::sin(a) * r)
                   : p.LineTo(cx + std::cos(a) * r, cy + std::sin(a) * r);
        }
        p.Close();
    };
    pentagon(50, 50, 14, 0);
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * pi * i / 5 - pi / 2;
        // The five outer pentagons are centred 40 units out, and the half turn makes each point a
        // corner at the middle of the ball. The top one is centred at (50, 10), so that corner is
        // at (50, 23).
        pentagon(50 + std::cos(a) * 40, 50 + std::sin(a) * 40, 13, pi);
    }
    p.Fill(Hex(0x2B2D42));
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * pi * i / 5 - pi / 2;
        // Seams run from 14 units out, the corners of the middle pentagon, to 28, just past the
        // inner corners of the outer ones at 40 - 13 = 27, so that no gap shows.
        p.MoveTo(50 + std::cos(a) * 14, 50 + std::sin(a) * 14);
        p.LineTo(50 + std::cos(a) * 28, 50 + std::sin(a) * 28);
    }
    p.Stroke(Hex(0x2B2D42), 2.5);
    p.Unclip();
    p.Restore();
    Shine(p, 34, 30, 8, 5);
}

void Duck(Painter& p) {
    p.MoveTo(14, 60);
    p.CurveTo(10, 90, 80, 96, 90, 66);
    p.CurveTo(94, 54, 84, 50, 76, 56);
    p.CurveTo(70, 44, 44, 44, 36, 54);
    p.CurveTo(28, 52, 18, 50, 14, 60);
    p.Close();
    Outlined(p, Hex(0xFFE066), Hex(0xF59F00), 44, 94);
    p.Circle(40, 34, 20);
    Outlined(p, Hex(0xFFEC99), Hex(0xFCC419), 14, 54);
    p.MoveTo(18, 36);
    p.CurveTo(8, 36, 4, 42, 8, 46);
    p.CurveTo(14, 48, 20, 44, 24, 42);
    p.Close();
    Solid(p, Hex(0xFF922B));
    p.Circle(42, 30, 3.5);
    p.Fill(outline);
    p.Circle(43, 29, 1.2);
    p.Fill(white);
    p.MoveTo(46, 66);
    p.CurveTo(56, 60, 68, 64, 70, 72);
    p.Stroke(Hex(0xF08C00), 3);
    Shine(p, 32, 24, 5, 3);
}

void Gift(Painter& p) {
    p.RoundedRect(12, 40, 76, 54, 5);
    Outlined(p, Hex(0xB197FC), Hex(0x7048E8), 40, 94);
    p.RoundedRect(8, 30, 84, 16, 4);
    Outlined(p, Hex(0xD0BFFF), Hex(0x9775FA), 30, 46);
    // The ribbon is painted after both box and lid and runs from 30 to 94, the lid's top to the
    // box's bottom, so it crosses the two as one band.
    p.Rect(43, 30, 14, 64);
    p.FillVerticalKeep(Hex(0xFFE066), Hex(0xF59F00), 30, 94);
    p.Stroke(outline, 2.5);
    // One set of numbers draws both loops of the bow, with side mirroring them about x = 50: the
    // outer end is at 26 for -1 and at 74 for 1.
    for (double side : {-1.0, 1.0}) {
        p.MoveTo(50, 30);
        p.CurveTo(50 + side * 10, 10, 50 + side * 30, 12, 50 + side * 24, 26);
        p.CurveTo(50 + side * 20, 32, 50 + side * 8, 32, 50, 30);
        p.Close();
        Solid(p, Hex(0xFFD43B));
    }
}

void Cactus(Painter& p) {
    p.RoundedRect(38, 16, 24, 60, 12);
    Outlined(p, Hex(0x8CE99A), Hex(0x2F9E44), 16, 76);
    // Each arm is a thick line, stroked 12 wide in the outline colour and then 6 wide in green,
    // leaving a 3 unit border. The path is built again for the second stroke, so the two copies
    // must stay the same.
    p.MoveTo(40, 50);
    p.LineTo(28, 50);
    p.CurveTo(22, 50, 20, 46, 20, 40);
    p.LineTo(20, 32);
    p.Stroke(outline, 12);
    p.MoveTo(40, 50);
    p.LineTo(28, 50);
    p.CurveTo(22, 50, 20, 46, 20, 40);
    p.LineTo(20, 32);
    p.Stroke(Hex(0x51CF66), 6);
    p.MoveTo(60, 42);
    p.LineTo(72, 42);
    p.CurveTo(78, 42, 80, 38, 80, 32);
    p.LineTo(80, 26);
    p.Stroke(outline, 12);
    p.MoveTo(60, 42);
    p.LineTo(72, 42);
    p.CurveTo(78, 42, 80, 38, 80, 32);
    p.LineTo(80, 26);
    p.Stroke(Hex(0x51CF66), 6);
    p.Circle(50, 14, 5);
    Solid(p, Hex(0xFF6B9A));
    // Pot and rim come last and hide the foot of the trunk, which runs down to 76.
    p.Polygon({{26, 70}, {74, 70}, {68, 96}, {32, 96}});
    Outlined(p, Hex(0xFFA94D), Hex(0xD9480F), 70, 96);
    p.RoundedRect(22, 66, 56, 10, 3);
    Solid(p, Hex(0xFF8A3D));
}

void ToyCar(Painter& p) {
    p.MoveTo(8, 70);
    p.LineTo(8, 54);
    p.CurveTo(8, 48, 12, 46, 20, 46);
    p.LineTo(28, 46);
    p.LineTo(38, 28);
    p.LineTo(66, 28);
    p.LineTo(78, 46);
    p.CurveTo(90, 46, 94, 52, 94, 60);
    p.LineTo(94, 70);
    p.Close();
    Outlined(p, Hex(0x4DABF7), Hex(0x1864AB), 28, 70);
    // The two windows share one path and so get one fill and one stroke; the gap from 50 to 55
    // between them is the door post.
    p.Polygon({{36, 46}, {42, 33}, {50, 33}, {50, 46}});
    p.Polygon({{55, 46}, {55, 33}, {64, 33}, {72, 46}});
    p.FillKeep(Hex(0xD0EBFF));
    p.Stroke(outline, 2.5);
    for (double x : {28.0, 74.0}) {
        p.Circle(x, 72, 11);
        Solid(p, Hex(0x343A40));
        p.Circle(x, 72, 4.5);
        p.Fill(Hex(0xCED4DA));
    }
    p.RoundedRect(86, 54, 8, 6, 2);
    p.Fill(Hex(0xFFE066));
}

void Robot(Painter& p) {
    p.MoveTo(50, 16);
    p.LineTo(50, 6);
    p.Stroke(outline, 3);
    p.Circle(50, 6, 4);
    Solid(p, Hex(0xFF6B6B));
    p.RoundedRect(24, 16, 52, 36, 8);
    Outlined(p, Hex(0xDEE2E6), Hex(0x9AA5B1), 16, 52);
    p.RoundedRect(30, 24, 40, 18, 6);
    p.Fill(Hex(0x1F2937));
    p.Circle(41, 33, 4.5);
    p.Circle(59, 33, 4.5);
    p.Fill(Hex(0x63E6BE));
    p.RoundedRect(28, 56, 44, 34, 6);
    Outlined(p, Hex(0x74C0FC), Hex(0x1C7ED6), 56, 90);
    p.RoundedRect(38, 62, 24, 12, 3);
    p.Fill(Hex(0xFFE066));
    p.Circle(44, 82, 3);
    p.Circle(56, 82, 3);
    p.Fill(Hex(0xFF6B6B));
    for (double x : {16.0, 84.0}) {
        p.RoundedRect(x - 5, 58, 10, 26, 5);
        Solid(p, Hex(0xADB5BD));
    }
}

void Cookie(Painter& p) {
    p.MoveTo(50, 8);
    for (int i = 1; i <= 24; ++i) {
        // Points alternate between 42 and 40 units out, which gives the edge its slight
        // unevenness. The path starts at (50, 8), the point for i = 0, and i = 24 comes round to
        // it again, so Close has no gap to bridge.
        const double a = -pi / 2 + 2 * pi * i / 24;
        const double r = i % 2 == 0 ? 42 : 40;
        p.LineTo(50 + std::cos(a) * r, 50 + std::sin(a) * r);
    }
    p.Close();
    p.FillRadialKeep(Hex(0xF2C27B), Hex(0xC98B3A), 40, 40, 50);
    p.Stroke(outline, line);
    for (const auto& chip : Spots{{34, 34}, {60, 28}, {66, 56}, {42, 62}, {52, 46}, {30, 52}, {56, 74}}) {
        p.Polygon({{chip[0] - 5, chip[1]}, {chip[0], chip[1] - 5}, {chip[0] + 5, chip[1] + 1}, {chip[0], chip[1] + 5}});
    }
    p.Fill(Hex(0x5C3317));
    Shine(p, 34, 22, 8, 3);
}

void Lollipop(Painter& p) {
    p.RoundedRect(46, 52, 8, 46, 4);
    Solid(p, white);
    p.Circle(50, 38, 32);
    Solid(p, Hex(0xFF8FC7));
    p.Save();
    // The clip at 30 keeps the swirl off the outline, whose inner edge is at 32 - 1.75 = 30.25.
    // The swirl's line is 5 wide and would spill past that near its outer end.
    p.Circle(50, 38, 30);
    p.Clip();
    p.MoveTo(50, 38);
    for (int i = 0; i <= 60; ++i) {
        const double a = i * 0.35;
        const double r = i * 0.5;
        p.LineTo(50 + std::cos(a) * r, 38 + std::sin(a) * r);
    }
    p.Stroke(Hex(0xFFFFFF), 5);
    p.Unclip();
    p.Restore();
    p.Circle(50, 38, 32);
    p.Stroke(outline, line);
    Shine(p, 36, 24, 7, 4);
}

void Strawberry(Painter& p) {
    p.MoveTo(50, 94);
    p.CurveTo(20, 80, 8, 44, 22, 30);
    p.CurveTo(32, 20, 44, 26, 50, 26);
    p.CurveTo(56, 26, 68, 20, 78, 30);
    p.CurveTo(92, 44, 80, 80, 50, 94);
    p.Close();
    Outlined(p, Hex(0xFF6B6B), Hex(0xE03131), 22, 94);
    // The first seed spells out its type because the element type is deduced from it; a bare pair
    // such as {50, 40} has no type to deduce from.
    for (const auto& seed :
         {std::array<double, 2>{30, 42}, {50, 40}, {70, 42}, {38, 56}, {62, 56}, {50, 68}, {40, 78}, {60, 78}}) {
        p.Ellipse(seed[0], seed[1], 1.8, 2.8);
    }
    p.Fill(Hex(0xFFE066));
    p.Polygon({{30, 28}, {40, 16}, {46, 24}, {50, 10}, {54, 24}, {60, 16}, {70, 28}, {50, 34}});
    Solid(p, Hex(0x51CF66));
    Shine(p, 30, 50, 4, 8);
}

void Cherries(Painter& p) {
    // Both stems end at (62, 10), where the leaf begins as well. Their lower ends lie inside the
    // cherries, which are painted later and cover them.
    p.MoveTo(30, 70);
    p.CurveTo(36, 40, 50, 20, 62, 10);
    p.MoveTo(70, 66);
    p.CurveTo(66, 40, 64, 24, 62, 10);
    p.Stroke(Hex(0x5C940D), 4);
    p.MoveTo(62, 10);
    p.CurveTo(70, 2, 86, 4, 90, 12);
    p.CurveTo(80, 18, 68, 16, 62, 10);
    p.Close();
    Solid(p, Hex(0x69DB7C));
    for (const auto& cherry : Spots{{28, 72}, {70, 68}}) {
        p.Circle(cherry[0], cherry[1], 20);
        p.FillRadialKeep(Hex(0xFF6B6B), Hex(0xB3001B), cherry[0] - 6, cherry[1] - 6, 24);
        p.Stroke(outline, line);
        Shine(p, cherry[0] - 8, cherry[1] - 8, 5, 3.5);
    }
}

void Teapot(Painter& p) {
    p.MoveTo(76, 50);
    p.CurveTo(92, 48, 96, 66, 82, 72);
    // The handle is stroked wide and then narrow, 11 and 5, for a 3 unit border. Handle and spout
    // come before the body, which hides where they join it.
    p.StrokeKeep(outline, 11);
    p.Stroke(Hex(0x3BC9DB), 5);
    p.MoveTo(24, 62);
    p.LineTo(6, 40);
    p.LineTo(12, 38);
    p.LineTo(28, 52);
    p.Close();
    Solid(p, Hex(0x3BC9DB));
    p.Ellipse(50, 62, 30, 26);
    Outlined(p, Hex(0x99E9F2), Hex(0x15AABF), 36, 88);
    p.RoundedRect(22, 84, 56, 8, 4);
    Solid(p, Hex(0x1098AD));
    p.Ellipse(50, 38, 18, 6);
    Solid(p, Hex(0x66D9E8));
    p.Circle(50, 30, 5);
    Solid(p, Hex(0xFFD43B));
    for (double x : {38.0, 50.0, 62.0}) {
        p.Circle(x, 64, 3.5);
    }
    p.Fill(white);
    Shine(p, 34, 52, 5, 8);
}

void LightBulb(Painter& p) {
    p.Circle(50, 38, 34);
    // Both colours are the same yellow and only the alpha falls, from 0.5 to 0. The gradient's
    // radius equals the circle's, so the glow has faded out by the edge.
    p.FillRadialKeep(Color{1, 0.95f, 0.5f, 0.5f}, Color{1, 0.95f, 0.5f, 0}, 50, 38, 34);
    p.Fill(Color{0, 0, 0, 0});
    p.MoveTo(36, 62);
    p.CurveTo(18, 48, 22, 12, 50, 12);
    p.CurveTo(78, 12, 82, 48, 64, 62);
    p.LineTo(64, 72);
    p.LineTo(36, 72);
    p.Close();
    Outlined(p, Hex(0xFFF9DB), Hex(0xFFD43B), 12, 72);
    p.MoveTo(42, 62);
    p.LineTo(44, 44);
    p.LineTo(50, 52);
    p.LineTo(56, 44);
    p.LineTo(58, 62);
    p.Stroke(Hex(0xF08C00), 2.5);
    p.RoundedRect(36, 70, 28, 20, 4);
    Outlined(p, Hex(0xDEE2E6), Hex(0x868E96), 70, 90);
    p.MoveTo(36, 77);
    p.LineTo(64, 77);
    p.MoveTo(36, 83);
    p.LineTo(64, 83);
    p.Stroke(outline, 1.8);
    p.RoundedRect(44, 90, 12, 6, 3);
    Solid(p, Hex(0x495057));
    Shine(p, 38, 30, 5, 8);
}

void Banana(Painter& p) {
    p.MoveTo(18, 20);
    p.CurveTo(10, 60, 40, 92, 86, 78);
    p.CurveTo(90, 76, 90, 70, 86, 70);
    p.CurveTo(50, 74, 28, 50, 28, 20);
    p.Close();
    Outlined(p, Hex(0xFFEC99), Hex(0xFCC419), 20, 90);
    p.RoundedRect(14, 10, 14, 12, 3);
    Solid(p, Hex(0x8D6E3F));
    p.MoveTo(24, 40);
    p.CurveTo(28, 62, 46, 76, 72, 78);
    p.Stroke(Hex(0xF59F00), 2.5);
}

void Carrot(Painter& p) {
    for (int i = -1; i <= 1; ++i) {
        p.MoveTo(62, 30);
        // The three leaves grow from the same spot at (62, 30) and i fans them out, with tips at x
        // = 66, 78 and 90. The root is painted over their base afterwards.
        p.CurveTo(64 + i * 14, 16, 70 + i * 16, 6, 78 + i * 12, 4);
        p.CurveTo(76 + i * 8, 16, 70 + i * 4, 24, 66, 34);
        p.Close();
        Solid(p, Hex(0x51CF66));
    }
    p.MoveTo(12, 90);
    p.CurveTo(30, 70, 52, 36, 62, 28);
    p.CurveTo(72, 30, 76, 38, 74, 46);
    p.CurveTo(60, 62, 34, 82, 12, 90);
    p.Close();
    Outlined(p, Hex(0xFFA94D), Hex(0xE8590C), 28, 90);
    for (int i = 0; i < 4; ++i) {
        // Each groove lies 8 left and 9 down from the one before, along the carrot's slant: the
        // first starts at (44, 50), the last at (20, 77).
        p.MoveTo(44 - i * 8, 50 + i * 9);
        p.LineTo(52 - i * 8, 56 + i * 9);
    }
    p.Stroke(Hex(0xC2410C), 2.5);
}

void Fish(Painter& p) {
    // The tail's point at x = 74 lies under the body, which reaches 44 + 36 = 80 and is painted
    // next, so the two join without a gap.
    p.MoveTo(74, 50);
    p.LineTo(94, 30);
    p.LineTo(94, 70);
    p.Close();
    Outlined(p, Hex(0xFFA94D), Hex(0xF76707), 30, 70);
    p.Ellipse(44, 50, 36, 24);
    Outlined(p, Hex(0x74C0FC), Hex(0x1C7ED6), 26, 74);
    p.MoveTo(40, 28);
    p.CurveTo(46, 14, 62, 18, 64, 30);
    p.Close();
    Solid(p, Hex(0xFFA94D));
    for (double x : {44.0, 54.0, 64.0}) {
        p.Arc(x, 50, 10, -0.4 * pi, 0.4 * pi);
        p.Stroke(Color{1, 1, 1, 0.5f}, 2);
    }
    p.Circle(24, 46, 6);
    Solid(p, white);
    p.Circle(23, 46, 3);
    p.Fill(outline);
    p.Arc(16, 58, 5, 0.1 * pi, 0.6 * pi);
    p.Stroke(outline, 2);
}

void Cap(Painter& p) {
    // The peak comes before the crown, so that the crown covers its rear edge.
    p.MoveTo(50, 70);
    p.CurveTo(70, 64, 92, 70, 96, 80);
    p.CurveTo(80, 86, 62, 82, 50, 80);
    p.Close();
    Outlined(p, Hex(0x1C7ED6), Hex(0x1864AB), 64, 86);
    p.MoveTo(10, 74);
    p.CurveTo(8, 30, 30, 16, 50, 16);
    p.CurveTo(72, 16, 86, 34, 84, 72);
    p.CurveTo(60, 66, 34, 66, 10, 74);
    p.Close();
    Outlined(p, Hex(0x4DABF7), Hex(0x1971C2), 16, 74);
    p.MoveTo(47, 17);
    p.CurveTo(40, 34, 40, 52, 42, 68);
    p.Stroke(Color{0, 0, 0, 0.2f}, 2);
    p.Circle(48, 15, 5);
    Solid(p, Hex(0xFFD43B));
    p.Star(62, 46, 9, 4, 5);
    p.Fill(Hex(0xFFE066));
}

void Backpack(Painter& p) {
    p.MoveTo(36, 18);
    p.CurveTo(36, 4, 64, 4, 64, 18);
    p.Stroke(outline, 9);
    p.MoveTo(36, 18);
    p.CurveTo(36, 4, 64, 4, 64, 18);
    p.Stroke(Hex(0xE8590C), 4);
    p.RoundedRect(18, 16, 64, 78, 18);
    Outlined(p, Hex(0xFF922B), Hex(0xE8590C), 16, 94);
    p.RoundedRect(28, 54, 44, 32, 8);
    Outlined(p, Hex(0xFFC078), Hex(0xFD7E14), 54, 86);
    p.MoveTo(28, 64);
    p.LineTo(72, 64);
    p.Stroke(outline, 2.5);
    p.RoundedRect(46, 60, 8, 9, 2);
    Solid(p, Hex(0xFFD43B));
    Shine(p, 30, 30, 5, 8);
}

// ---- Tall products, drawn in 62 × 100.

void Bottle(Painter& p) {
    // The bottle is symmetric about x = 31, half the width of the 62 unit box, so the two x values
    // of a mirrored pair add up to 62, as 24 and 38 do.
    p.MoveTo(24, 4);
    p.LineTo(38, 4);
    p.LineTo(38, 22);
    p.CurveTo(38, 30, 52, 34, 52, 46);
    p.LineTo(52, 90);
    p.CurveTo(52, 95, 48, 97, 44, 97);
    p.LineTo(18, 97);
    p.CurveTo(14, 97, 10, 95, 10, 90);
    p.LineTo(10, 46);
    p.CurveTo(10, 34, 24, 30, 24, 22);
    p.Close();
    Outlined(p, Hex(0x8CE99A), Hex(0x2B8A3E), 4, 97);
    p.RoundedRect(21, 1, 20, 8, 2);
    Solid(p, Hex(0xE03131));
    p.Rect(10, 52, 42, 26);
    p.FillKeep(Hex(0xFFF3BF));
    p.Stroke(outline, 2.5);
    p.Star(31, 65, 8, 3.5, 5);
    p.Fill(Hex(0xF03E3E));
    // The gloss is painted last so that it runs over the label as well as the glass.
    p.RoundedRect(15, 36, 5, 54, 2.5);
    p.Fill(Color{1, 1, 1, 0.4f});
}

void Lamp(Painter& p) {
    p.Polygon({{12, 44}, {50, 44}, {42, 6}, {20, 6}});
    Outlined(p, Hex(0xFFF3BF), Hex(0xFFD43B), 6, 44);
    p.Ellipse(31, 48, 24, 5);
    p.Fill(Color{1, 0.95f, 0.6f, 0.6f});
    p.Rect(28, 44, 6, 40);
    Outlined(p, Hex(0xA0A8B4), Hex(0x5C6570), 44, 84);
    p.Ellipse(31, 88, 20, 8);
    Outlined(p, Hex(0x748FFC), Hex(0x3B5BDB), 80, 96);
    p.Polygon({{18, 40}, {24, 40}, {28, 10}, {24, 10}});
    p.Fill(Color{1, 1, 1, 0.5f});
}

void IceCream(Painter& p) {
    p.Polygon({{10, 46}, {52, 46}, {31, 98}});
    Outlined(p, Hex(0xF4C27A), Hex(0xD08A32), 46, 98);
    // The cone is traced again as a clip, since the waffle lines are drawn wider than the cone and
    // would stick out on both sides.
    p.Save();
    p.Polygon({{10, 46}, {52, 46}, {31, 98}});
    p.Clip();
    // Each step adds a crossing pair, one line leaning right and one leaning left. For x = 0 they
    // run from (0, 46) to (30, 98) and from (30, 46) to (0, 98). Starting at -10 and going on to
    // 60 fills the cone up to both edges.
    for (double x = -10; x < 70; x += 10) {
        p.MoveTo(x, 46);
        p.LineTo(x + 30, 98);
        p.MoveTo(x + 30, 46);
        p.LineTo(x, 98);
    }
    p.Stroke(Hex(0xB0701E), 1.5);
    p.Unclip();
    p.Restore();
    // The scoops go bottom to top, each hiding the upper edge of what it rests on: this one
    // reaches down to 56, over the cone's top at 46.
    p.Circle(31, 38, 18);
    Outlined(p, Hex(0xFFF0F6), Hex(0xFFA8CC), 20, 56);
    p.Circle(31, 18, 14);
    Outlined(p, Hex(0xA5D8FF), Hex(0x4DABF7), 4, 32);
    p.Circle(31, 4, 5);
    Solid(p, Hex(0xE03131));
    Shine(p, 24, 14, 4, 3);
}

void Milk(Painter& p) {
    p.Polygon({{10, 30}, {31, 10}, {52, 30}});
    Solid(p, Hex(0xE7F5FF));
    p.RoundedRect(24, 2, 14, 10, 2);
    Solid(p, Hex(0x4DABF7));
    p.RoundedRect(10, 30, 42, 66, 4);
    Outlined(p, white, Hex(0xDEE2E6), 30, 96);
    p.Rect(10, 56, 42, 24);
    p.FillKeep(Hex(0x4DABF7));
    p.Stroke(outline, 2.5);
    for (const auto& spot : Rounds{{20, 40, 4}, {40, 44, 3}, {30, 88, 3.5}}) {
        p.Circle(spot[0], spot[1], spot[2]);
    }
    p.Fill(Hex(0x343A40));
    p.MoveTo(18, 72);
    p.CurveTo(24, 62, 38, 62, 44, 72);
    p.Stroke(white, 3);
}

void Candle(Painter& p) {
    p.Ellipse(31, 18, 16, 18);
    // The glow keeps one colour and lets only its alpha fall to 0, and the transparent fill after
    // it ends the path before the flame is built.
    p.FillRadialKeep(Color{1, 0.9f, 0.4f, 0.55f}, Color{1, 0.9f, 0.4f, 0}, 31, 18, 18);
    p.Fill(Color{0, 0, 0, 0});
    p.MoveTo(31, 2);
    p.CurveTo(40, 14, 40, 24, 31, 28);
    p.CurveTo(22, 24, 22, 14, 31, 2);
    p.Close();
    Outlined(p, Hex(0xFFE066), Hex(0xFF922B), 2, 28);
    p.RoundedRect(16, 30, 30, 58, 4);
    Outlined(p, Hex(0xFFF0F6), Hex(0xFCC2D7), 30, 88);
    p.MoveTo(16, 36);
    p.CurveTo(20, 44, 24, 36, 28, 46);
    p.CurveTo(32, 38, 38, 44, 46, 36);
    p.Stroke(Hex(0xF783AC), 3);
    p.Ellipse(31, 92, 24, 6);
    Outlined(p, Hex(0xFFD43B), Hex(0xF08C00), 86, 98);
}

void Rocket(Painter& p) {
    for (double side : {-1.0, 1.0}) {
        // The fins mirror about x = 31, with tips at 5 and 57. They are painted first so that the
        // body covers their inner edges.
        p.Polygon({{31 + side * 12, 58}, {31 + side * 26, 84}, {31 + side * 12, 80}});
        Solid(p, Hex(0xE03131));
    }
    p.MoveTo(31, 2);
    p.CurveTo(50, 18, 48, 56, 44, 82);
    p.LineTo(18, 82);
    p.CurveTo(14, 56, 12, 18, 31, 2);
    p.Close();
    Outlined(p, white, Hex(0xCED4DA), 2, 82);
    p.MoveTo(31, 2);
    p.CurveTo(40, 10, 44, 18, 45, 24);
    p.LineTo(17, 24);
    p.CurveTo(18, 18, 22, 10, 31, 2);
    p.Close();
    Solid(p, Hex(0xE03131));
    p.Circle(31, 42, 8);
    p.FillRadialKeep(Hex(0xA5D8FF), Hex(0x1C7ED6), 28, 39, 9);
    p.Stroke(outline, 2.5);
    p.MoveTo(22, 84);
    p.CurveTo(24, 94, 28, 98, 31, 99);
    p.CurveTo(34, 98, 38, 94, 40, 84);
    p.Close();
    Outlined(p, Hex(0xFFE066), Hex(0xFF6B00), 84, 99);
}

void Guitar(Painter& p) {
    p.RoundedRect(26, 2, 10, 14, 3);
    Solid(p, Hex(0x5C3317));
    p.Rect(28, 14, 6, 44);
    Solid(p, Hex(0x8D5A2B));
    p.MoveTo(31, 48);
    p.CurveTo(50, 44, 52, 60, 44, 66);
    p.CurveTo(58, 72, 56, 98, 31, 98);
    p.CurveTo(6, 98, 4, 72, 18, 66);
    p.CurveTo(10, 60, 12, 44, 31, 48);
    p.Close();
    Outlined(p, Hex(0xFFA94D), Hex(0xD9480F), 44, 98);
    p.Circle(31, 72, 7);
    p.Fill(Hex(0x3B1F0E));
    p.RoundedRect(22, 84, 18, 5, 2);
    p.Fill(Hex(0x3B1F0E));
    for (double x : {29.0, 31.0, 33.0}) {
        // The strings are drawn over neck and sound hole alike, and stop at 86, on the bridge that
        // spans 84 to 89.
        p.MoveTo(x, 14);
        p.LineTo(x, 86);
    }
    p.Stroke(Hex(0xF1F3F5), 0.8);
}

void Umbrella(Painter& p) {
    // The shaft is stroked 6 wide and then 3 wide, leaving a border of 1.5. Its top at y = 40 ends
    // up behind the canopy, which is painted later.
    p.MoveTo(31, 40);
    p.LineTo(31, 86);
    p.CurveTo(31, 96, 44, 96, 44, 86);
    p.Stroke(outline, 6);
    p.MoveTo(31, 40);
    p.LineTo(31, 86);
    p.CurveTo(31, 96, 44, 96, 44, 86);
    p.Stroke(Hex(0x495057), 3);
    p.MoveTo(2, 44);
    p.CurveTo(2, 10, 60, 10, 60, 44);
    p.CurveTo(54, 38, 46, 38, 40, 44);
    p.CurveTo(34, 38, 28, 38, 22, 44);
    p.CurveTo(16, 38, 8, 38, 2, 44);
    p.Close();
    Outlined(p, Hex(0xDA77F2), Hex(0x9C36B5), 10, 44);
    // The two ribs run from the top to (22, 44) and (40, 44), the points where the canopy's
    // scallops meet, so they must move along with those.
    p.MoveTo(31, 12);
    p.CurveTo(26, 24, 22, 34, 22, 44);
    p.MoveTo(31, 12);
    p.CurveTo(36, 24, 40, 34, 40, 44);
    p.Stroke(outline, 2);
    p.RoundedRect(29, 6, 4, 8, 2);
    Solid(p, Hex(0x495057));
}

// Pairs a drawing function with the box it was drawn for: tall means 62 × 100, otherwise 100 ×
// 100. A wrong flag would fit the picture to the wrong box, as the function itself has no say in
// it.
struct Product {
    void (*draw)(Painter&);
    bool tall;
};

// Each product's picture, by its number.
constexpr std::array<Product, 40> products{{
    {Apple, false},    {Donut, false},      {Teddy, false},      {Bottle, true},   {Phone, false},
    {Cupcake, false},  {Watermelon, false}, {Mug, false},        {Lamp, true},     {Cheese, false},
    {Pizza, false},    {Book, false},       {Headphones, false}, {IceCream, true}, {Camera, false},
    {Watch, false},    {Sneaker, false},    {TShirt, false},     {Milk, true},     {Football, false},
    {Duck, false},     {Gift, false},       {Cactus, false},     {Candle, true},   {ToyCar, false},
    {Robot, false},    {Cookie, false},     {Lollipop, false},   {Rocket, true},   {Strawberry, false},
    {Cherries, false}, {Teapot, false},     {LightBulb, false},  {Guitar, true},   {Banana, false},
    {Carrot, false},   {Fish, false},       {Cap, false},        {Umbrella, true}, {Backpack, false},
}};

}  // namespace

// Returns false for a number outside the table, such as -1 or 40, before touching the painter, so
// a caller can draw something else instead.
bool ProductArt::Draw(Painter& p, int product) {
    if (product < 0 || product >= static_cast<int>(products.size())) {
        return false;
    }
    // The number is simply the position in the table, 0 for Apple and 3 for Bottle, so an entry
    // put in the middle renumbers those after it. The table's size is written out: with fewer
    // entries than that, the rest would hold null functions, which the range check above does not
    // catch.
    const Product& recipe = products[static_cast<std::size_t>(product)];
    // This must come before the drawing function runs, because its coordinates mean nothing until
    // the painter is fitted to the matching box.
    recipe.tall ? p.FitEvenly(62, 100) : p.FitEvenly(100, 100);
    recipe.draw(p);
    return true;
}

// One more than the highest number Draw accepts, taken from the same table so that the two cannot
// drift apart.
int ProductArt::Count() {
    return static_cast<int>(products.size());
}
