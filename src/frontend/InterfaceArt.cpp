/*
 * Draws the interface's pictures by name, out of shapes and gradients rather than image files.
 * InterfaceArt::Draw tries the name in a fixed order: buttons with their look suffix, tabs, the
 * two bar fills, then a table of plain recipes. The painter carries the current path from call to
 * call: calls ending in Keep leave it for the next one, a plain Fill or Stroke uses it up, so the
 * order of calls matters. Recipes that start with FitEvenly work in fixed units of their own; the
 * others derive their measures from the painter's size, often with a least line width for small
 * pictures.
 */
#include "frontend/InterfaceArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "frontend/ArtPalette.h"
#include "frontend/ArtRecipe.h"
#include "frontend/ButtonFace.h"
#include "frontend/Painter.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr Color outline = ArtPalette::outline;

}  // namespace

// Green weighs most, as it does for the eye, and the result is squeezed into a narrower range:
// black becomes 0.08, 0.08, 0.1 and white 0.93, 0.93, 0.95. Alpha is kept, so a translucent colour
// stays as translucent as it was.
Color Grey(Color c) {
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {grey * 0.85f + 0.08f, grey * 0.85f + 0.08f, grey * 0.85f + 0.1f, c.a};
}

// Two plates of the same size: a dark one set lower by the lip, and over it the face, which sinks
// when pressed. At h = 100 the line is 5, the lip 9 and the face 86 tall, so the face runs from
// 2.5 to 88.5 and the dark plate from 11.5 to 97.5; half the outline brings that to exactly 100.
// Pressed, the face drops by 6.3 and 2.7 of the lip still shows.
void ButtonFace(Painter& p, ButtonColours colours, Look look) {
    const double w = p.Width();
    const double h = p.Height();
    const double line = std::max(1.5, h * 0.05);
    const double lip = std::max(2.0, h * 0.09);
    const double radius = h * 0.3;
    Color top = colours.top;
    Color bottom = colours.bottom;
    if (look == Look::Disabled) {
        top = Grey(top);
        bottom = Grey(bottom);
    } else if (look == Look::Pressed) {
        top = Shade(top, -0.12f);
        bottom = Shade(bottom, -0.12f);
    }
    // Half the line's width, because a stroke lies half on each side of its path. It serves as the
    // left edge and as the top edge too.
    const double x = line / 2;
    const double faceHeight = h - lip - line;
    const double sink = look == Look::Pressed ? lip * 0.7 : 0;
    p.RoundedRect(x, x + lip, w - line, faceHeight, radius);
    p.FillKeep(Shade(bottom, -0.35f));
    p.Stroke(outline, line);
    p.RoundedRect(x, x + sink, w - line, faceHeight, radius);
    p.FillVerticalKeep(top, bottom, x + sink, x + sink + faceHeight);
    // A disabled face gets no gloss at all, and a pressed one less than half of the normal gloss.
    if (look != Look::Disabled) {
        p.GlossKeep(x + sink, x + sink + faceHeight, look == Look::Pressed ? 0.2f : 0.45f);
    }
    p.Stroke(outline, line);
    p.RoundedRect(x + line * 1.5, x + sink + line * 1.2, w - line * 4, faceHeight * 0.2, radius * 0.6);
    p.Fill(Color{1, 1, 1, look == Look::Disabled ? 0.12f : 0.3f});
}

// Cuts the suffix off the caller's own view, so that the rest can be compared with the plain
// names: "BuyButtonDisabled" becomes "BuyButton" and Look::Disabled. The counts removed are the
// lengths of the suffixes and must change with them. Case matters, so the "_pressed" of a tab is
// left alone.
Look TakeLook(std::string_view& name) {
    if (name.ends_with("Pressed")) {
        name.remove_suffix(7);
        return Look::Pressed;
    }
    if (name.ends_with("Disabled")) {
        name.remove_suffix(8);
        return Look::Disabled;
    }
    return Look::Normal;
}

namespace {

void LevelUpButton(Painter& p, Look look) {
    ButtonFace(p, {Hex(0x7CF07C), Hex(0x22A83A)}, look);
    const double w = p.Width();
    const double h = p.Height();
    // Close to what ButtonFace sinks a pressed face by (0.7 of a lip of 0.09 h is 0.063 h), so the
    // arrow goes down with the face. The two must be changed together.
    const double sink = look == Look::Pressed ? h * 0.06 : 0;
    const double cx = w / 2;
    const double cy = h * 0.44 + sink;
    const double s = std::min(w, h) * 0.28;
    p.Polygon({{cx, cy - s},
               {cx + s, cy},
               {cx + s * 0.42, cy},
               {cx + s * 0.42, cy + s * 0.9},
               {cx - s * 0.42, cy + s * 0.9},
               {cx - s * 0.42, cy},
               {cx - s, cy}});
    // Stroked before it is filled: the fill then covers the inner half of the line, and the arrow
    // keeps its full size with the dark edge outside it.
    p.StrokeKeep(outline, std::max(1.5, h * 0.05));
    p.Fill(look == Look::Disabled ? Hex(0xE0E0E0) : Hex(0xFFFFFF));
}

void DeliverySign(Painter& p, Look look) {
    const double w = p.Width();
    const double h = p.Height();
    const double line = std::max(1.5, h * 0.04);
    const double sink = look == Look::Pressed ? h * 0.05 : 0;
    Color board = Hex(0x2C3E73);
    Color rim = Hex(0xFF9F1C);
    if (look == Look::Disabled) {
        board = Grey(board);
        rim = Grey(rim);
    } else if (look == Look::Pressed) {
        board = Shade(board, -0.2f);
        rim = Shade(rim, -0.15f);
    }
    // The shadow stays where it is while the sign moves. At h = 100 it spans 10 to 96 and the sign
    // 4 to 90; pressed, the sign spans 9 to 95 and almost hides it.
    p.RoundedRect(line, line + h * 0.06, w - 2 * line, h - 2 * line - h * 0.06, h * 0.22);
    p.Fill(Color{0, 0, 0, 0.3f});
    p.RoundedRect(line, line + sink, w - 2 * line, h - 2 * line - h * 0.06, h * 0.22);
    p.FillVerticalKeep(Shade(rim, 0.25f), rim, 0, h);
    p.Stroke(outline, line);
    const double inset = h * 0.09;
    // The board sits 9 inside the frame at h = 100: 13 to 81 within 4 to 90. The same h * 0.06 is
    // taken off both heights, which keeps the rim equally wide above and below.
    p.RoundedRect(line + inset, line + inset + sink, w - 2 * (line + inset), h - 2 * (line + inset) - h * 0.06,
                  h * 0.15);
    p.FillVerticalKeep(Shade(board, 0.12f), board, 0, h);
    p.GlossKeep(line + inset + sink, h * 0.6, 0.18f);
    p.Stroke(Shade(rim, -0.3f), line * 0.8);
}

// Works in a 100 by 100 square: the rim's radius of 46 and half its stroke of 5 reach 48.5, just
// short of the edge. CoinPile draws this same coin smaller.
void Coin(Painter& p) {
    p.FitEvenly(100, 100);
    p.Circle(50, 52, 46);
    p.Fill(Color{0, 0, 0, 0.2f});
    p.Circle(50, 50, 46);
    p.FillVerticalKeep(Hex(0xFFE27A), ArtPalette::goldDark, 4, 96);
    p.Stroke(outline, 5);
    p.Circle(50, 50, 34);
    p.FillRadialKeep(Hex(0xFFF1A8), ArtPalette::gold, 40, 38, 42);
    p.Stroke(Hex(0xC27A00), 3.5);
    p.Star(50, 51, 21, 9, 5);
    p.FillKeep(Hex(0xFFF6C8));
    p.Stroke(Hex(0xC27A00), 3);
    // Angles run clockwise from the right, since y grows downwards: 1.15 pi to 1.45 pi is the
    // upper left, where the light falls.
    p.Arc(50, 50, 40, 1.15 * pi, 1.45 * pi);
    p.Stroke(Color{1, 1, 1, 0.75f}, 5);
}

// The button's edge lies inset from the picture's, and the light fills that margin. For a 100 by
// 100 picture the inset is 19: the largest ring grows by all 19 and touches the picture's edge
// with alpha 0.1, the smallest grows by about 2.7 with alpha 0.4. Rings overlap, so the light
// builds up towards the button.
void Glow(Painter& p) {
    const double w = p.Width();
    const double h = p.Height();
    const double inset = std::min(w, h) * 0.19;
    const double radius = (h - 2 * inset) * 0.3;
    // Soft rings outwards from the button's edge, and a bright rim on it.
    constexpr int rings = 7;
    for (int i = rings; i >= 1; --i) {
        const double grow = inset * i / rings;
        // Two outlines in one path, filled even-odd: only the band between them is painted and the
        // button's own area stays clear. Adding grow to the radius keeps the corners concentric.
        p.RoundedRect(inset - grow, inset - grow, w - 2 * (inset - grow), h - 2 * (inset - grow), radius + grow);
        p.RoundedRect(inset, inset, w - 2 * inset, h - 2 * inset, radius);
        p.FillEvenOdd(Color{1, 0.9f, 0.3f, 0.1f + 0.05f * (rings - i)});
    }
    p.RoundedRect(inset - 1, inset - 1, w - 2 * inset + 2, h - 2 * inset + 2, radius + 1);
    p.Stroke(Color{1, 0.97f, 0.6f, 0.95f}, std::max(1.5, inset * 0.25));
}

// The lift's shaft lit up by a tap: a warm light, brightest down its middle.
void LiftLight(Painter& p) {
    const double w = p.Width();
    const double h = p.Height();
    p.Rect(0, 0, w, h);
    p.Fill(Color{1, 0.85f, 0.3f, 0.3f});
    // Each narrower band lies over the wider ones, so the alphas add up: 0.3 at the sides, about
    // 0.62 in the next band and about 0.85 in the middle.
    p.Rect(w * 0.15, 0, w * 0.7, h);
    p.Fill(Color{1, 0.93f, 0.55f, 0.45f});
    p.Rect(w * 0.35, 0, w * 0.3, h);
    p.Fill(Color{1, 1, 0.85f, 0.6f});
}

void BarBack(Painter& p) {
    const double w = p.Width();
    const double h = p.Height();
    const double line = std::max(1.0, h * 0.12);
    // A radius of half the height makes the ends full half circles.
    p.RoundedRect(line / 2, line / 2, w - line, h - line, (h - line) / 2);
    p.FillVerticalKeep(Hex(0x1B1236), Hex(0x3A2C66), 0, h);
    p.Stroke(outline, line);
    p.RoundedRect(line, line, w - 2 * line, (h - 2 * line) * 0.4, (h - 2 * line) / 2);
    p.Fill(Color{0, 0, 0, 0.3f});
}

// The inset of 0.14 h is a little more than BarBack's line of 0.12 h, so at equal sizes the fill
// stays within the back's outline.
void BarFill(Painter& p, Color top, Color bottom, bool stripes) {
    const double w = p.Width();
    const double h = p.Height();
    const double inset = std::max(1.0, h * 0.14);
    p.RoundedRect(inset, inset, w - 2 * inset, h - 2 * inset, (h - 2 * inset) / 2);
    p.FillVerticalKeep(top, bottom, inset, h - inset);
    if (stripes) {
        p.Save();
        p.Clip();
        // Stripes lean 0.6 h to the right, are 0.4 h wide and repeat every 1.2 h. Starting at -h
        // and running on to w + h leaves no bare end: with w = 100 and h = 20, x goes -20, 4, 28,
        // 52, 76, 100. The loop only collects them; one fill paints them all.
        for (double x = -h; x < w + h; x += h * 1.2) {
            p.Polygon({{x, h}, {x + h * 0.4, h}, {x + h * 1.0, 0}, {x + h * 0.6, 0}});
        }
        p.Fill(Color{1, 1, 1, 0.25f});
        p.Unclip();
        p.Restore();
        // Clipping and filling the stripes used up the bar's path, so it is laid again for the
        // gloss.
        p.RoundedRect(inset, inset, w - 2 * inset, h - 2 * inset, (h - 2 * inset) / 2);
    }
    p.GlossKeep(inset, h - inset, 0.5f);
    // Paints nothing, being fully transparent; it uses up the path that GlossKeep left, which
    // would otherwise join the next shape drawn.
    p.Fill(Color{0, 0, 0, 0});
}

void ButtonShine(Painter& p) {
    const double w = p.Width();
    const double h = p.Height();
    const double line = std::max(1.5, h * 0.05);
    p.RoundedRect(line, line, w - 2 * line, h - 2 * line - h * 0.09, h * 0.3);
    p.StrokeKeep(Color{1, 1, 0.75f, 0.85f}, line * 1.2);
    // The kept outline becomes the clip, so the leaning bands, which run the full height, end at
    // the button's rounded edge.
    p.Clip();
    p.Polygon({{w * 0.1, h}, {w * 0.22, h}, {w * 0.42, 0}, {w * 0.3, 0}});
    p.Polygon({{w * 0.26, h}, {w * 0.3, h}, {w * 0.5, 0}, {w * 0.46, 0}});
    p.Fill(Color{1, 1, 1, 0.28f});
    p.Unclip();
}

void PanelShade(Painter& p) {
    p.Rect(0, 0, p.Width(), p.Height());
    p.Fill(Color{0.07f, 0.04f, 0.16f, 0.72f});
}

void ProfitBadge(Painter& p) {
    p.FitEvenly(60, 30);
    p.RoundedRect(2, 2, 56, 26, 13);
    p.ShadowKeep(2, 1.5, 0.35f);
    p.FillVerticalKeep(Hex(0xFF6B6B), Hex(0xD62839), 2, 28);
    p.GlossKeep(2, 28, 0.4f);
    p.Stroke(outline, 2);
    // "x3", in strokes: white on a dark edge.
    for (const auto& [ink, width] : {std::pair{outline, 6.0}, std::pair{Hex(0xFFFFFF), 3.2}}) {
        // The strokes are laid anew for each pass, as Stroke uses them up. The dark pass is 6 wide
        // and the white one 3.2, which leaves an edge of 1.4 on each side; the order cannot be
        // swapped.
        p.MoveTo(17, 10);
        p.LineTo(25, 20);
        p.MoveTo(25, 10);
        p.LineTo(17, 20);
        p.MoveTo(30, 9.5);
        p.CurveTo(36, 7, 41, 9, 40, 12.5);
        p.CurveTo(39.5, 14.5, 37, 15, 34.5, 15);
        p.CurveTo(38, 15, 41, 16.5, 40.5, 18.5);
        p.CurveTo(40, 22, 34, 22.5, 30, 20.5);
        p.Stroke(ink, width);
    }
}

void VideoIcon(Painter& p) {
    p.FitEvenly(28, 28);
    p.RoundedRect(2, 5, 24, 18, 4);
    p.FillKeep(Hex(0xFFFFFF));
    p.Stroke(outline, 1.6);
    p.Polygon({{11, 9}, {19, 14}, {11, 19}});
    p.Fill(Hex(0x8B3FE8));
}

void Notice(Painter& p) {
    const double w = p.Width();
    const double h = p.Height();
    p.RoundedRect(2, 2, w - 4, h - 4, h * 0.45);
    p.FillVerticalKeep(Color{0.18f, 0.1f, 0.38f, 0.92f}, Color{0.1f, 0.05f, 0.24f, 0.92f}, 0, h);
    p.Stroke(Color{1, 0.85f, 0.4f, 0.9f}, std::max(1.5, h * 0.05));
}

// A pinch of confetti: paper bits of the game's bright colours, each turned its own way.
void Confetti(Painter& p) {
    p.FitEvenly(40, 40);
    struct Bit {
        double x, y, angle;
        Color colour;
    };
    const Bit bits[] = {{10, 12, 0.4, Hex(0xFF5C7A)},
                        {28, 9, -0.7, Hex(0xFFC93C)},
                        {20, 24, 1.1, Hex(0x4CC9F0)},
                        {32, 29, 0.2, Hex(0x7CE06A)},
                        {9, 31, -0.3, Hex(0xC58BFF)}};
    for (const Bit& bit : bits) {
        // Save and Restore keep one bit's shift and turn from adding to the next. The rectangle is
        // centred on the origin, so it turns about its own middle.
        p.Save();
        p.Translate(bit.x, bit.y);
        p.Rotate(bit.angle);
        p.Rect(-5, -3, 10, 6);
        p.FillKeep(bit.colour);
        p.Stroke(Shade(bit.colour, -0.35f), 1);
        p.Restore();
    }
}

void Sparkle(Painter& p) {
    p.FitEvenly(40, 40);
    p.Circle(20, 20, 18);
    // The glow reaches alpha 0 at radius 18, the circle's own, so no rim shows. The transparent
    // fill after it only ends the path before the star is laid.
    p.FillRadialKeep(Color{1, 0.95f, 0.6f, 0.6f}, Color{1, 0.95f, 0.6f, 0}, 20, 20, 18);
    p.Fill(Color{0, 0, 0, 0});
    p.Star(20, 20, 18, 4, 4);
    p.Fill(Hex(0xFFFBE0));
}

// ---- Panels and their parts.

void PanelCard(Painter& p) {
    const double w = p.Width();
    const double h = p.Height();
    const double unit = std::min(w, h) / 100;
    const double line = std::max(2.0, unit * 1.2);
    const double radius = unit * 9;
    p.RoundedRect(line, line, w - 2 * line, h - 2 * line, radius);
    p.FillVerticalKeep(Hex(0xFFB347), Hex(0xF07F1B), 0, h);
    p.Stroke(outline, line);
    const double rim = unit * 3.2;
    p.RoundedRect(line + rim, line + rim, w - 2 * (line + rim), h - 2 * (line + rim), radius * 0.75);
    p.FillVerticalKeep(Hex(0x5A3FC8), Hex(0x33208F), 0, h);
    p.Stroke(Hex(0xB8561A), line * 0.8);
    p.RoundedRect(line + rim * 2, line + rim * 2, w - 2 * (line + rim * 2), unit * 16, radius * 0.6);
    p.Fill(Color{1, 1, 1, 0.08f});
    for (int i = 0; i < 12; ++i) {
        // Fixed steps wrapped at 1 scatter the stars without chance, so the panel looks the same
        // at each drawing: the first three fall at (0.13, 0.21), (0.50, 0.74) and (0.87, 0.27) of
        // its size.
        p.Star(w * std::fmod(0.13 + i * 0.37, 1.0), h * std::fmod(0.21 + i * 0.53, 1.0), unit * 1.4, unit * 0.5, 4);
    }
    p.Fill(Color{1, 1, 1, 0.12f});
}

void RowBack(Painter& p) {
    const double w = p.Width();
    const double h = p.Height();
    p.RoundedRect(1, 1, w - 2, h - 2, h * 0.28);
    p.FillVerticalKeep(Color{0.05f, 0.02f, 0.2f, 0.45f}, Color{0.1f, 0.05f, 0.3f, 0.35f}, 0, h);
    p.Stroke(Color{1, 1, 1, 0.15f}, std::max(1.0, h * 0.03));
}

void SlotBack(Painter& p) {
    const double w = p.Width();
    const double h = p.Height();
    const double line = std::max(1.5, w * 0.02);
    p.RoundedRect(line, line, w - 2 * line, h - 2 * line, w * 0.12);
    p.FillVerticalKeep(Hex(0x7C66E8), Hex(0x4E36B8), 0, h);
    p.Stroke(outline, line);
    p.Ellipse(w / 2, h * 0.36, w * 0.4, w * 0.36);
    p.FillRadialKeep(Color{1, 1, 1, 0.35f}, Color{1, 1, 1, 0}, w / 2, h * 0.36, w * 0.42);
    // Ends the glow's path without painting, so the strip below is filled alone.
    p.Fill(Color{0, 0, 0, 0});
    p.RoundedRect(line * 3, h * 0.64, w - line * 6, h * 0.32, w * 0.08);
    p.Fill(Color{0.05f, 0.02f, 0.2f, 0.35f});
}

void Tab(Painter& p, bool selected) {
    const double w = p.Width();
    const double h = p.Height();
    const double line = std::max(1.5, h * 0.05);
    p.MoveTo(line, h);
    p.LineTo(line, h * 0.3);
    // Both control points lie on the corner itself, which rounds it. Only the top is rounded; the
    // sides run straight down to the picture's lower edge.
    p.CurveTo(line, line, line, line, h * 0.3, line);
    p.LineTo(w - h * 0.3, line);
    p.CurveTo(w - line, line, w - line, line, w - line, h * 0.3);
    p.LineTo(w - line, h);
    p.Close();
    if (selected) {
        p.FillVerticalKeep(Hex(0xFFC34D), Hex(0xF0781E), 0, h);
        p.GlossKeep(0, h, 0.4f);
    } else {
        p.FillVerticalKeep(Hex(0x6E58D6), Hex(0x4A339F), 0, h);
    }
    p.Stroke(outline, line);
}

void CoinPile(Painter& p) {
    p.FitEvenly(110, 110);
    // One coin seen from the side: the lower ellipse and the rectangle make its edge, 5 thick, and
    // the upper ellipse covers their top as its face.
    const auto coinSide = [&p](double cx, double cy) {
        p.Ellipse(cx, cy + 5, 22, 8);
        p.FillKeep(ArtPalette::goldDark);
        p.Stroke(outline, 2);
        p.Rect(cx - 22, cy, 44, 5);
        p.Fill(ArtPalette::goldDark);
        p.Ellipse(cx, cy, 22, 8);
        p.FillVerticalKeep(Hex(0xFFF1A8), ArtPalette::gold, cy - 8, cy + 8);
        p.Stroke(outline, 2);
        p.Ellipse(cx, cy, 12, 4);
        p.Stroke(Hex(0xC27A00), 1.5);
    };
    // Stacks grow upwards, each coin 9 above the last and drawn over it; the other way round,
    // lower coins would cover the faces of upper ones.
    for (int i = 0; i < 5; ++i) {
        coinSide(34, 92 - i * 9);
    }
    for (int i = 0; i < 7; ++i) {
        coinSide(74, 94 - i * 9);
    }
    // The front stack comes last, since it overlaps both others: it spans 32 to 76, they span 12
    // to 56 and 52 to 96.
    for (int i = 0; i < 3; ++i) {
        coinSide(54, 98 - i * 9);
    }
    // One coin standing on the pile, face out.
    p.Save();
    p.Translate(40, 14);
    p.Rotate(-0.2);
    // A second painter on the same context keeps the shift and turn just made, but has a size of
    // 34, so Coin fits itself to that and not to the whole picture. Restore then undoes Coin's
    // scaling too, and the stars are placed in units of 110 again.
    Painter coin(p.Context(), 34, 34);
    Coin(coin);
    p.Restore();
    p.Star(88, 22, 8, 3, 4);
    p.Star(22, 40, 6, 2, 4);
    p.Fill(Hex(0xFFFBE0));
}

// The arrow points up at angle 0 and turns clockwise about the middle: pi / 2 takes the tip from
// (0, -17) to (17, 0), pointing right. The gradient is given in the turned coordinates, so the top
// colour stays at the tip.
void ArrowShape(Painter& p, double angle, Color top, Color bottom) {
    p.FitEvenly(40, 40);
    p.Translate(20, 20);
    p.Rotate(angle);
    p.Polygon({{0, -17}, {16, 0}, {7, 0}, {7, 16}, {-7, 16}, {-7, 0}, {-16, 0}});
    p.ShadowKeep(1.5, 1.5, 0.3f);
    p.FillVerticalKeep(top, bottom, -17, 16);
    p.Stroke(outline, 2.5);
}

void RoundButton(Painter& p, Color top, Color bottom, Look look) {
    const double s = p.Min();
    const double line = std::max(1.5, s * 0.05);
    const double sink = look == Look::Pressed ? s * 0.05 : 0;
    if (look == Look::Disabled) {
        top = Grey(top);
        bottom = Grey(bottom);
    } else if (look == Look::Pressed) {
        top = Shade(top, -0.15f);
        bottom = Shade(bottom, -0.15f);
    }
    // The dark disc lies 0.05 s below the middle, which is also how far a pressed face sinks. At s
    // = 100 both have radius 45, so the pressed face covers the disc exactly and the raised edge
    // disappears.
    p.Circle(p.Width() / 2, p.Height() / 2 + s * 0.05, s / 2 - line);
    p.Fill(Shade(bottom, -0.4f));
    p.Circle(p.Width() / 2, p.Height() / 2 + sink, s / 2 - line);
    p.FillVerticalKeep(top, bottom, 0, p.Height());
    p.GlossKeep(0, p.Height(), 0.4f);
    p.Stroke(outline, line);
}

void CloseButton(Painter& p, Look look) {
    RoundButton(p, Hex(0xFF7A6B), Hex(0xD63031), look);
    const double s = p.Min() * 0.2;
    const double cx = p.Width() / 2;
    // The cross sinks by the same 0.05 as RoundButton's face; with another value it would slide on
    // the button when pressed.
    const double cy = p.Height() / 2 + (look == Look::Pressed ? p.Min() * 0.05 : 0);
    p.MoveTo(cx - s, cy - s);
    p.LineTo(cx + s, cy + s);
    p.MoveTo(cx + s, cy - s);
    p.LineTo(cx - s, cy + s);
    p.StrokeKeep(outline, p.Min() * 0.16);
    p.Stroke(Hex(0xFFFFFF), p.Min() * 0.09);
}

void ScrollArrowButton(Painter& p, Look look, bool up) {
    const double s = p.Min();
    const Color face = look == Look::Disabled ? Color{0.6f, 0.6f, 0.65f, 0.55f} : Color{0.25f, 0.15f, 0.55f, 0.7f};
    p.Circle(p.Width() / 2, p.Height() / 2, s / 2 - 1.5);
    p.FillKeep(look == Look::Pressed ? Shade(face, -0.3f) : face);
    p.Stroke(Color{1, 1, 1, 0.8f}, std::max(1.5, s * 0.05));
    const double cx = p.Width() / 2;
    const double cy = p.Height() / 2;
    // The sign turns the arrow over. At s = 100, up gives a = 20, with the ends 10 below the
    // middle and the tip 12 above; down gives a = -20 and the reverse.
    const double a = s * 0.2 * (up ? 1 : -1);
    p.MoveTo(cx - s * 0.2, cy + a * 0.5);
    p.LineTo(cx, cy - a * 0.6);
    p.LineTo(cx + s * 0.2, cy + a * 0.5);
    p.Stroke(Hex(0xFFFFFF), s * 0.1);
}

void MultiplierButton(Painter& p) {
    ButtonFace(p, {Hex(0xFFFDF4), Hex(0xE9DCC0)}, Look::Normal);
}

void LevelArrow(Painter& p) {
    ArrowShape(p, 0, Hex(0x8CFF7A), Hex(0x22A83A));
}

void ArrowRight(Painter& p) {
    ArrowShape(p, std::numbers::pi / 2, Hex(0xFFE45C), Hex(0xFF9F1C));
}

void SpeedIcon(Painter& p) {
    p.FitEvenly(40, 40);
    p.Polygon({{24, 2}, {8, 22}, {18, 22}, {14, 38}, {32, 16}, {22, 16}});
    p.FillVerticalKeep(Hex(0xFFF176), Hex(0xFFB300), 2, 38);
    p.Stroke(outline, 2.5);
}

void MoodIcon(Painter& p) {
    p.FitEvenly(40, 40);
    p.Circle(20, 20, 17);
    p.FillRadialKeep(Hex(0xFFF3A0), Hex(0xFFC93C), 15, 14, 20);
    p.Stroke(outline, 2.5);
    p.Circle(14, 16, 2.2);
    p.Circle(26, 16, 2.2);
    p.Fill(outline);
    // From 27 to 153 degrees by way of the bottom, which makes a smile; swapping the two angles
    // would draw the rest of the circle.
    p.Arc(20, 21, 8, 0.15 * pi, 0.85 * pi);
    p.Stroke(outline, 2.5);
}

// The round plate the floor's number is written on.
void FloorBadge(Painter& p) {
    p.FitEvenly(40, 40);
    p.Circle(20, 20, 17);
    p.ShadowKeep(2, 1.5, 0.35f);
    p.FillRadialKeep(Hex(0xFFF8DC), Hex(0xFFD670), 15, 14, 22);
    p.Stroke(outline, 2.5);
}

void Daw(Painter& p) {
    p.FitEvenly(48, 48);
    p.Circle(24, 24, 21);
    p.ShadowKeep(2, 1.5, 0.35f);
    p.FillVerticalKeep(Hex(0x8CFF7A), Hex(0x1FAF4A), 3, 45);
    p.Stroke(outline, 3);
    p.MoveTo(13, 25);
    p.LineTo(21, 33);
    p.LineTo(35, 16);
    // The same tick is stroked twice, 8 wide and then 4.5, which leaves a dark edge of 1.75 on
    // each side.
    p.StrokeKeep(outline, 8);
    p.Stroke(Hex(0xFFFFFF), 4.5);
}

void HintBubble(Painter& p) {
    const double w = p.Width();
    const double h = p.Height();
    const double line = std::max(1.5, h * 0.04);
    p.RoundedRect(line, line, w - 2 * line, h - 2 * line, h * 0.4);
    p.ShadowKeep(3, 2, 0.35f);
    p.FillVerticalKeep(Hex(0xFFFFFF), Hex(0xFFF1C9), 0, h);
    p.Stroke(outline, line);
}

// A short note over the game: dark, so that its light text reads over any panel or floor.
void Toast(Painter& p) {
    const double w = p.Width();
    const double h = p.Height();
    const double line = std::max(1.5, h * 0.035);
    // The corners stop growing at 18, so a note of several lines stays a box: h = 40 gives 12, h =
    // 100 gives 18 instead of 30.
    p.RoundedRect(line, line, w - 2 * line, h - 2 * line, std::min(h * 0.3, 18.0));
    p.ShadowKeep(4, 3, 0.4f);
    p.FillVerticalKeep(Color{0.13f, 0.09f, 0.25f, 0.94f}, Color{0.07f, 0.04f, 0.16f, 0.94f}, 0, h);
    p.Stroke(Hex(0xFFD640), line);
}

void Hand(Painter& p) {
    p.FitEvenly(56, 64);
    p.MoveTo(18, 62);
    p.LineTo(14, 40);
    p.CurveTo(10, 34, 12, 28, 18, 30);
    p.LineTo(20, 33);
    p.LineTo(20, 8);
    p.CurveTo(20, 2, 29, 2, 29, 8);
    p.LineTo(29, 26);
    p.CurveTo(30, 22, 37, 22, 37, 27);
    p.CurveTo(38, 23, 45, 23, 45, 29);
    p.CurveTo(46, 26, 52, 27, 52, 32);
    p.LineTo(52, 46);
    p.CurveTo(52, 54, 48, 58, 46, 62);
    p.Close();
    p.ShadowKeep(2, 2, 0.35f);
    p.FillVerticalKeep(Hex(0xFFFFFF), Hex(0xE9EEF5), 2, 62);
    p.Stroke(outline, 2.8);
    p.MoveTo(37, 27);
    p.LineTo(37, 36);
    p.MoveTo(45, 29);
    p.LineTo(45, 37);
    p.Stroke(outline, 1.8);
    // The cuff is drawn last to cover the hand's straight lower edge at y = 62.
    p.RoundedRect(16, 56, 32, 8, 3);
    p.FillKeep(Hex(0x4C8BF5));
    p.Stroke(outline, 2);
}

// "UpgradeButtonPressed" is the upgrade button pressed, and so on.
bool DrawButton(Painter& p, std::string_view name) {
    // The name is this function's own copy, so cutting its suffix leaves InterfaceArt::Draw's name
    // whole for the checks that follow.
    const Look look = TakeLook(name);
    if (name == "UpgradeButton") {
        ButtonFace(p, {Hex(0xFFC34D), Hex(0xF0781E)}, look);
    } else if (name == "BuyButton") {
        ButtonFace(p, {Hex(0x7CE06A), Hex(0x2FA84A)}, look);
    } else if (name == "VideoButton") {
        ButtonFace(p, {Hex(0xC58BFF), Hex(0x7B34E0)}, look);
    } else if (name == "LevelUpButton") {
        LevelUpButton(p, look);
    } else if (name == "DeliverySign") {
        DeliverySign(p, look);
    } else if (name == "NavButton") {
        ButtonFace(p, {Hex(0x6FC3FF), Hex(0x2B7BE0)}, look);
    } else if (name == "CloseButton") {
        // EscapeKey::CloseButtonOf compares a button's normal sprite with this same name, so
        // renaming it here alone would part the two.
        CloseButton(p, look);
    } else if (name == "ArrowUp" || name == "ArrowDown") {
        ScrollArrowButton(p, look, name == "ArrowUp");
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool InterfaceArt::Draw(Painter& p, std::string_view name) {
    if (DrawButton(p, name)) {
        return true;
    }
    // At least one character must follow "Tab", and the name alone falls through to the recipes.
    // Any longer name with that start ends here, so a recipe named that way would not be reached.
    if (name.starts_with("Tab") && name.size() >= 4) {
        Tab(p, name.ends_with("_pressed"));
        return true;
    }
    if (name == "ExpFill") {
        BarFill(p, Hex(0x8CFFB8), Hex(0x14B866), false);
        return true;
    }
    if (name == "EnergyFill") {
        // The fills stand outside the table because BarFill takes colours and a stripes flag,
        // while the recipes take just the painter.
        BarFill(p, Hex(0xFFE45C), Hex(0xFF8A00), true);
        return true;
    }
    static constexpr ArtRecipe recipes[] = {
        {"Coin", Coin},
        {"Glow", Glow},
        {"LiftLight", LiftLight},
        {"BarBack", BarBack},
        {"ButtonShine", ButtonShine},
        {"PanelShade", PanelShade},
        {"ProfitBadge", ProfitBadge},
        {"VideoIcon", VideoIcon},
        {"#Notice", Notice},
        {"#Sparkle", Sparkle},
        {"Confetti", Confetti},
        {"PanelCard", PanelCard},
        {"RowBack", RowBack},
        {"SlotBack", SlotBack},
        {"CoinPile", CoinPile},
        {"MultiplierButton", MultiplierButton},
        {"LevelArrow", LevelArrow},
        {"ArrowRight", ArrowRight},
        {"SpeedIcon", SpeedIcon},
        {"MoodIcon", MoodIcon},
        {"Daw", Daw},
        {"FloorBadge", FloorBadge},
        {"HintBubble", HintBubble},
        {"Hand", Hand},
        {"Toast", Toast},
    };
    return DrawRecipe(p, name, recipes);
}
