/*
 * Draws the building's pictures as vector shapes, choosing each by its name. Draw takes the
 * numbered walls first, where the digit picks a WallDesign, and then searches a table that pairs
 * the other names with drawing functions. Such a function usually begins with Fit, giving its
 * design size, and places its shapes in those units; the belt, the lock shade and the whole truck
 * work from the picture's real width and height instead. Larger pictures call the functions of
 * their parts, so a part looks the same alone and in the whole. Shapes are painted from back to
 * front, so moving a call changes what covers what.
 */
#include "frontend/BuildingArt.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "frontend/ArtPalette.h"
#include "frontend/Painter.h"
#include "frontend/SpriteArt.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr Color outline = ArtPalette::outline;

// ---- Walls: each design a colour, a pattern and the same windows, so the sky shows through.

struct WallDesign {
    // The wall's fill runs down from this colour a little lightened to the same a little darkened,
    // ending at y 190 where the floor begins.
    Color base;
    // Also used darkened for details laid over the pattern, such as the planks' knots and the
    // panels' rivets.
    Color pattern;
    Color header;  // the dark band along the top, where the floor's signs sit
    // Colour of the boards from y 190 down; the joints between them are a darker shade of it.
    Color floor;
    // Picks the case in WallPattern. The last design's 7 has no case of its own and is drawn by
    // the default branch.
    int kind;  // which pattern
};

// The place in this table is the digit in the picture's name, so reordering the rows changes which
// wall a name shows: Wall0 is the plaster and Wall7 the diamonds. Draw takes its upper limit from
// the table's size but reads a single digit, so a row past the tenth could not be named.
constexpr std::array<WallDesign, 8> wallDesigns{{
    {Hex(0xF6E3C4), Hex(0xEBD2AC), Hex(0x6B4A33), Hex(0xB9834F), 0},  // cream plaster
    {Hex(0xD9714E), Hex(0xB95438), Hex(0x5A2E22), Hex(0x8C6A55), 1},  // red bricks
    {Hex(0x9ADBD2), Hex(0x7CC6BC), Hex(0x2F5E63), Hex(0x7E8FA0), 2},  // teal tiles
    {Hex(0xE0B27A), Hex(0xC99460), Hex(0x5C3B23), Hex(0x9A6B43), 3},  // wooden planks
    {Hex(0xC9DDF7), Hex(0xA9C6EE), Hex(0x34466E), Hex(0xA0835F), 4},  // blue stripes
    {Hex(0xB8C3CF), Hex(0x9EABB9), Hex(0x3B4656), Hex(0x6E7884), 5},  // riveted panels
    {Hex(0xC8EFC9), Hex(0xA7DFA9), Hex(0x356443), Hex(0xA98A62), 6},  // mint dots
    {Hex(0xDCCBF2), Hex(0xC4ADE9), Hex(0x4C3A6B), Hex(0x94789E), 7},  // lavender diamonds
}};

// Lays the design's pattern over a wall that is already filled. The clip stops at y 190, so shapes
// that cross the wall's edge never reach the floor. Each loop only gathers shapes into the path,
// and the Fill after it paints them together in one colour, which is why details in another shade
// need a loop and a Fill of their own.
void WallPattern(Painter& p, const WallDesign& design) {
    p.Rect(0, 0, 480, 190);
    p.Clip();
    switch (design.kind) {
        case 0:  // plaster: soft blotches
            for (int i = 0; i < 40; ++i) {
                // The remainders scatter the blotches without chance, so the wall comes out the
                // same at each drawing. For i = 5 the centre is x 6.5 (486.5 less 480), y 175.5
                // (50 + 125.5), and the radius is 14.5.
                p.Circle(std::fmod(i * 97.3, 480), 50 + std::fmod(i * 53.1, 140), 6 + std::fmod(i * 7.7, 10));
            }
            p.Fill(Color{design.pattern.r, design.pattern.g, design.pattern.b, 0.5f});
            break;
        case 1:  // bricks in running bond
            for (int row = 0; row < 9; ++row) {
                const double y = 48 + row * 16;
                // Rows start at -16 and -32 in turn, half of the 32 unit brick pitch apart, and
                // both starts lie left of the wall so that no gap shows at its edge. The ninth row
                // ends at y 190.5, and the clip trims it.
                for (double x = row % 2 == 0 ? -16 : -32; x < 480; x += 32) {
                    p.RoundedRect(x + 1.5, y + 1.5, 29, 13, 2);
                }
            }
            p.Fill(design.pattern);
            break;
        case 2:  // square tiles with light grout
            for (double y = 50; y < 190; y += 22) {
                for (double x = 0; x < 480; x += 22) {
                    p.RoundedRect(x + 1.5, y + 1.5, 19, 19, 3);
                }
            }
            p.Fill(design.pattern);
            break;
        case 3:  // vertical planks with knots
            for (double x = 0; x < 480; x += 30) {
                p.Rect(x, 50, 2, 140);
            }
            p.Fill(design.pattern);
            for (int i = 0; i < 16; ++i) {
                // One knot to a plank, in the middle of its 30 units, at a height that jumps
                // about: i = 3 gives x 105 and y 93.
                p.Ellipse(15 + i * 30, 70 + std::fmod(i * 41.0, 100), 3, 5);
            }
            p.Fill(Shade(design.pattern, -0.15f));
            break;
        case 4:  // wallpaper stripes with a border
            for (double x = 0; x < 480; x += 24) {
                p.Rect(x, 50, 10, 140);
            }
            p.Fill(design.pattern);
            // The border has its own Fill after the stripes', so that it lies across them.
            p.Rect(0, 132, 480, 6);
            p.Fill(Shade(design.pattern, -0.2f));
            break;
        case 5:  // steel panels with rivets
            for (double x = 0; x < 480; x += 80) {
                p.Rect(x, 50, 2, 140);
            }
            p.Rect(0, 118, 480, 2);
            p.Fill(Shade(design.pattern, -0.2f));
            for (double x = 8; x < 480; x += 16) {
                p.Circle(x, 58, 1.8);
                p.Circle(x, 126, 1.8);
            }
            p.Fill(Shade(design.pattern, -0.3f));
            break;
        case 6:  // polka dots
            for (int row = 0; row < 8; ++row) {
                // Odd rows are shifted by 16, half the pitch of 32. The eighth row is centred on y
                // 186, so with a radius of 4 its dots just touch the floor line at 190.
                for (double x = row % 2 == 0 ? 10 : 26; x < 480; x += 32) {
                    p.Circle(x, 60 + row * 18, 4);
                }
            }
            p.Fill(design.pattern);
            break;
        default:  // diamonds
            for (int row = 0; row < 8; ++row) {
                // Running to 496 rather than 480 adds a diamond centred on x 480 in the even rows;
                // its left half closes the pattern at the wall's right edge.
                for (double x = row % 2 == 0 ? 0 : 16; x < 496; x += 32) {
                    const double y = 58 + row * 18;
                    p.Polygon({{x, y - 8}, {x + 8, y}, {x, y + 8}, {x - 8, y}});
                }
            }
            p.Fill(design.pattern);
            break;
    }
    p.Unclip();
}

// The view through a window: sky, a cloud and the town's roofs far off.
void WindowView(Painter& p, double x, double y, double w, double h, double radius) {
    // Sizes inside are fractions of w and h, so the small windows of a floor and the wide one of
    // the loading bay share this drawing. The rounded shape becomes the clip, and everything after
    // it may overrun the pane freely. Unclip and Restore then give the caller its state back.
    p.RoundedRect(x, y, w, h, radius);
    p.Save();
    p.Clip();
    p.Rect(x, y, w, h);
    p.FillVertical(Hex(0x6EC3F5), Hex(0xD6F2FF), y, y + h);
    const double cx = x + w * 0.62;
    const double cy = y + h * 0.32;
    p.Circle(cx - w * 0.12, cy + h * 0.03, h * 0.09);
    p.Circle(cx, cy - h * 0.02, h * 0.13);
    p.Circle(cx + w * 0.13, cy + h * 0.04, h * 0.08);
    // The flat bar joins the three circles into one cloud; the four shapes are filled together.
    p.RoundedRect(cx - w * 0.2, cy + h * 0.02, w * 0.42, h * 0.1, h * 0.05);
    p.Fill(Color{1, 1, 1, 0.95f});
    for (int i = 0; i < 6; ++i) {
        // Six roofs stand w / 5 apart and are 0.16 w wide, so the first and last are centred on
        // the pane's edges and cut in half by the clip.
        const double bx = x + i * w / 5 - w * 0.08;
        // Heights range from 0.18 to 0.3 of the pane. The window's own x goes into the remainder,
        // so that neighbouring windows show different roofs: for the first roof, x = 52 gives
        // about 0.26 h and x = 136 about 0.27 h.
        const double bh = h * (0.18 + 0.12 * std::fmod(i * 0.37 + x * 0.013, 1.0));
        p.Rect(bx, y + h - bh, w * 0.16, bh);
    }
    p.Fill(Hex(0xA9C7E0));
    // A slanted band of thin white over sky and roofs, as a reflection on the glass; it has to
    // come last to lie over both.
    p.Polygon({{x + w * 0.1, y + h}, {x + w * 0.3, y + h}, {x + w * 0.7, y}, {x + w * 0.5, y}});
    p.Fill(Color{1, 1, 1, 0.22f});
    p.Unclip();
    p.Restore();
}

// The frame is painted as a full plate 5 units larger than the pane on each side, and the view
// then covers its middle, leaving the rim. The bars follow the view, which would otherwise hide
// them.
void Window(Painter& p, double x, double y, double w, double h, const WallDesign& design) {
    p.RoundedRect(x - 5, y - 5, w + 10, h + 10, 8);
    p.ShadowKeep(3, 2, 0.3f);
    p.FillVerticalKeep(Hex(0xFFFFFF), Hex(0xE4E8EE), y, y + h);
    p.Stroke(Shade(design.header, 0.1f), 2);
    WindowView(p, x, y, w, h, 5);
    // Mullions and the sill.
    p.Rect(x + w / 2 - 2, y, 4, h);
    p.Rect(x, y + h / 2 - 2, w, 4);
    p.Fill(Hex(0xF4F6F9));
    p.RoundedRect(x - 9, y + h + 3, w + 18, 6, 3);
    p.FillKeep(Hex(0xFFFFFF));
    p.Stroke(Shade(design.header, 0.1f), 1.5);
}

// Hangs straight from its middle: the origin moves to the poster's centre first, so that the turn
// tilts it in place. Even and odd walls tilt opposite ways. Save and Restore keep the shift and
// the turn from the rest of the wall.
void Poster(Painter& p, const WallDesign& design, int index) {
    p.Save();
    p.Translate(316, 86);
    p.Rotate((index % 2 == 0 ? 1 : -1) * 0.04);
    p.RoundedRect(-17, -22, 34, 44, 3);
    p.ShadowKeep(2, 2, 0.3f);
    p.FillKeep(Hex(0xFFFDF6));
    p.Stroke(Shade(design.header, 0.2f), 1.5);
    // A box with a heart: the factory's own poster.
    p.RoundedRect(-10, -6, 20, 16, 2);
    p.FillKeep(ArtPalette::cardboard);
    p.Stroke(outline, 1.2);
    // The heart starts at its notch, curves down one side to the tip at (0, -1) and comes back up
    // the other.
    p.MoveTo(0, -9);
    p.CurveTo(-8, -17, -12, -8, 0, -1);
    p.CurveTo(12, -8, 8, -17, 0, -9);
    p.Fill(Hex(0xFF5A6E));
    p.Rect(-10, 13, 20, 2.5);
    p.Rect(-10, 17, 13, 2.5);
    p.Fill(Shade(design.header, 0.3f));
    p.Circle(0, -20, 1.8);
    p.Fill(Hex(0xE74C3C));
    p.Restore();
}

void Lamp(Painter& p) {
    p.Rect(249, 8, 2, 18);
    p.Fill(Hex(0x2E2A28));
    p.MoveTo(238, 38);
    p.CurveTo(238, 26, 262, 26, 262, 38);
    p.Close();
    p.FillVerticalKeep(Hex(0xFFB347), Hex(0xE67E22), 26, 38);
    p.Stroke(outline, 1.5);
    p.Ellipse(250, 39, 5, 3);
    p.Fill(Hex(0xFFF3B0));
    p.Ellipse(250, 44, 22, 8);
    p.FillRadialKeep(Color{1, 0.95f, 0.6f, 0.35f}, Color{1, 0.95f, 0.6f, 0}, 250, 44, 22);
    // Paints nothing that can be seen. The Keep fill before it leaves the ellipse in the path, and
    // this ends that path, so that the glow's shape does not join the next one drawn. The same
    // transparent Fill serves this purpose elsewhere here.
    p.Fill(Color{0, 0, 0, 0});
}

void Wall(Painter& p, int index) {
    // The remainder keeps the index inside the table whatever number comes in: 9 would give design
    // 1.
    const WallDesign& design = wallDesigns[static_cast<std::size_t>(index) % wallDesigns.size()];
    p.Fit(480, 220);
    p.Rect(0, 0, 480, 220);
    p.FillVertical(Shade(design.base, 0.12f), Shade(design.base, -0.05f), 0, 190);
    // The pattern starts a little above y 50 in some designs, so it has to come before the header
    // band, which gives it a straight upper edge.
    WallPattern(p, design);
    // The header band, where the floor's number, product and price sit.
    p.Rect(0, 0, 480, 50);
    p.FillVertical(Shade(design.header, 0.15f), Shade(design.header, -0.1f), 0, 50);
    p.Rect(0, 47, 480, 4);
    p.Fill(Shade(design.header, -0.35f));
    p.Rect(0, 51, 480, 5);
    p.Fill(Color{0, 0, 0, 0.12f});
    Lamp(p);
    Window(p, 52, 66, 64, 58, design);
    Window(p, 136, 66, 64, 58, design);
    Poster(p, design, index);
    // Skirting and the floor boards.
    p.Rect(0, 182, 480, 8);
    p.Fill(Shade(design.header, 0.05f));
    p.Rect(0, 190, 480, 30);
    p.FillVertical(Shade(design.floor, 0.1f), Shade(design.floor, -0.15f), 190, 220);
    for (double x = 0; x < 480; x += 60) {
        // Every second joint moves half a board to the right, so the joints fall unevenly: x = 0
        // stays, 60 becomes 90, 120 stays and 180 becomes 210.
        p.Rect(x + (static_cast<int>(x) / 60 % 2) * 30, 190, 1.5, 30);
    }
    p.Rect(0, 204, 480, 1.5);
    p.Fill(Shade(design.floor, -0.25f));
    p.Rect(0, 190, 480, 2);
    p.Fill(Color{1, 1, 1, 0.25f});
}

void Ceiling(Painter& p) {
    p.Fit(480, 8);
    p.Rect(0, 0, 480, 8);
    p.FillVertical(Hex(0x7B8797), Hex(0x4A5565), 0, 8);
    for (double x = 10; x < 480; x += 40) {
        p.Circle(x, 4, 1.5);
    }
    p.Fill(Hex(0xC9D2DD));
    p.Rect(0, 0, 480, 1);
    p.Fill(Color{1, 1, 1, 0.35f});
}

// ---- The production line.

void ConveyorBody(Painter& p) {
    // The two rollers lie 7 units from either end, at 7 and 373 of 380, matching the radius of the
    // body's rounded ends.
    p.Fit(380, 14);
    p.RoundedRect(0, 0, 380, 14, 7);
    p.ShadowKeep(1.5, 1.5, 0.35f);
    p.FillVerticalKeep(Hex(0x4A4F57), Hex(0x24272C), 0, 14);
    p.Stroke(outline, 1.5);
    p.RoundedRect(4, 9, 372, 4, 2);
    p.Fill(ArtPalette::steel);
    for (double x : {7.0, 373.0}) {
        p.Circle(x, 7, 5.5);
        p.FillRadialKeep(Hex(0xE2E8EF), Hex(0x7D8A99), x - 1.5, 5.5, 6);
        p.Stroke(outline, 1);
        p.Circle(x, 7, 1.5);
        p.Fill(outline);
    }
}

// The moving surface: stripes over rubber, drawn one period wider than the belt so it can slide.
void ConveyorBelt(Painter& p) {
    // Works in the picture's real size, without Fit, because the stripe period is a multiple of
    // the height. Code that slides the belt has to reckon the period from the same SpriteArt
    // constant, or the stripes will jump when it starts over.
    const double w = p.Width();
    const double h = p.Height();
    p.Rect(0, 0, w, h);
    p.FillVertical(Hex(0x3A3F46), Hex(0x2A2E33), 0, h);
    const double period = h * SpriteArt::beltStripePeriod;
    for (double x = 0; x < w + period; x += period) {
        // A stripe fills 0.35 of the period and leans to the right, its top edge 0.8 of the height
        // further on than its foot.
        p.Polygon({{x, h}, {x + period * 0.35, h}, {x + period * 0.35 + h * 0.8, 0}, {x + h * 0.8, 0}});
    }
    p.Fill(Color{0.75f, 0.8f, 0.88f, 0.35f});
    p.Rect(0, 0, w, h * 0.18);
    p.Fill(Color{1, 1, 1, 0.15f});
}

// Parts overlap on purpose and rely on the order. The body, from y 30 to 94, covers the tops of
// the feet, which begin at 90, and the lower edge of the hopper, which ends at 32, so that neither
// shows a seam.
void Machine(Painter& p) {
    p.Fit(96, 104);
    // Shadow on the floor and the feet.
    p.Ellipse(48, 100, 44, 4);
    p.Fill(Color{0, 0, 0, 0.25f});
    p.RoundedRect(10, 90, 16, 10, 3);
    p.RoundedRect(70, 90, 16, 10, 3);
    p.FillKeep(ArtPalette::steelDark);
    p.Stroke(outline, 1.5);
    // The hopper the raw goods go into.
    p.Polygon({{18, 8}, {78, 8}, {66, 32}, {30, 32}});
    p.FillHorizontalKeep(Hex(0xC5D0DC), Hex(0x7F8EA0), 18, 78);
    p.Stroke(outline, 2);
    p.Ellipse(48, 9, 30, 4);
    p.FillKeep(Hex(0x3B3F46));
    p.Stroke(outline, 1.5);
    // The body.
    p.RoundedRect(6, 30, 84, 64, 10);
    p.ShadowKeep(3, 2, 0.35f);
    p.FillVerticalKeep(Hex(0xFF9A4D), Hex(0xE0552B), 30, 94);
    p.GlossKeep(30, 94, 0.35f);
    p.Stroke(outline, 2.5);
    // The control panel: a dial and three lamps.
    p.RoundedRect(14, 38, 68, 30, 6);
    p.FillVerticalKeep(Hex(0xFFF6E4), Hex(0xF1DDBA), 38, 68);
    p.Stroke(outline, 1.5);
    p.Circle(31, 53, 10);
    p.FillKeep(Hex(0xFFFFFF));
    p.Stroke(outline, 1.5);
    for (int i = 0; i < 5; ++i) {
        // Five ticks from 0.85 pi to 2.17 pi. As y grows downwards, the angles between pi and 2 pi
        // lie above the centre: the first tick sits low on the left, the third almost straight up
        // and the last low on the right, leaving the dial open at the bottom.
        const double a = pi * (0.85 + 0.33 * i);
        p.MoveTo(31 + std::cos(a) * 7, 53 + std::sin(a) * 7);
        p.LineTo(31 + std::cos(a) * 9, 53 + std::sin(a) * 9);
    }
    p.Stroke(outline, 1);
    p.MoveTo(31, 53);
    p.LineTo(36, 47);
    p.Stroke(Hex(0xE53935), 2);
    p.Circle(31, 53, 2);
    p.Fill(outline);
    const std::array<Color, 3> lamps{Hex(0x4CD964), Hex(0xFFD23F), Hex(0xFF5B5B)};
    for (int i = 0; i < 3; ++i) {
        p.Circle(52 + i * 11, 53, 4);
        // The bright centre sits one unit up and left of the lamp's own, so the light seems to
        // come from there.
        p.FillRadialKeep(Shade(lamps[static_cast<std::size_t>(i)], 0.6f), lamps[static_cast<std::size_t>(i)],
                         51 + i * 11, 52, 4);
        p.Stroke(outline, 1);
    }
    // The mouth the boxes drop out of.
    p.RoundedRect(22, 74, 44, 16, 4);
    p.FillVerticalKeep(Hex(0x1F1B19), Hex(0x3D3531), 74, 90);
    p.Stroke(outline, 2);
    p.HazardStripes(22, 90, 44, 4, 4);
    // Bolts.
    for (double x : {12.0, 84.0}) {
        for (double y : {36.0, 86.0}) {
            p.Circle(x, y, 1.8);
        }
    }
    p.Fill(Hex(0x8A3A1C));
}

void PackerFrame(Painter& p) {
    p.Fit(76, 70);
    // The rod the head rides on, hidden behind the head until it stamps.
    p.Rect(35, 18, 6, 44);
    p.FillHorizontalKeep(Hex(0xF5F7FA), Hex(0x9AA6B4), 35, 41);
    p.Stroke(outline, 1);
    for (double x : {3.0, 61.0}) {
        p.RoundedRect(x, 12, 12, 58, 3);
        p.FillHorizontalKeep(Hex(0x6F8FB8), Hex(0x3E5A80), x, x + 12);
        p.Stroke(outline, 1.8);
        p.Rect(x + 2, 62, 8, 3);
        p.Fill(ArtPalette::steelDark);
    }
    p.RoundedRect(0, 2, 76, 18, 5);
    p.ShadowKeep(2, 2, 0.3f);
    // The stripes are held inside the beam's rounded shape by the clip. Clipping uses up the path,
    // so the same shape is built again below for the gloss and the outline.
    p.Clip();
    p.HazardStripes(0, 2, 76, 18, 6);
    p.Unclip();
    p.RoundedRect(0, 2, 76, 18, 5);
    p.GlossKeep(2, 20, 0.35f);
    p.Stroke(outline, 2);
    p.RoundedRect(28, 14, 20, 12, 3);
    p.FillVerticalKeep(Hex(0xD5DCE4), Hex(0x8895A4), 14, 26);
    p.Stroke(outline, 1.5);
}

void PackerHead(Painter& p) {
    p.Fit(42, 20);
    p.RoundedRect(2, 1, 38, 13, 4);
    p.FillVerticalKeep(Hex(0x9DB0C6), Hex(0x5E7189), 1, 14);
    p.GlossKeep(1, 14, 0.4f);
    p.Stroke(outline, 1.8);
    p.RoundedRect(6, 13, 30, 6, 2);
    p.FillVerticalKeep(Hex(0xFF6B5B), Hex(0xD63A2F), 13, 19);
    p.Stroke(outline, 1.5);
}

// The frame and the head are also pictures by themselves, so that they can be moved apart; this
// one shows them together. It counts on PackerFrame leaving its 76 by 70 units in force, since the
// shift below is given in them.
void Packer(Painter& p) {
    PackerFrame(p);
    // The head at rest, where the packer's rig starts it.
    p.Translate(38 - 21, 28 - 10);
    // A painter of the head's own design size on the same context, so its Fit keeps one head unit
    // equal to one frame unit.
    Painter head(p.Context(), 42, 20);
    PackerHead(head);
}

// ---- The lift, the store and the loading bay.

// One piece of the shaft, two braces tall; the renderer repeats it down the building's height.
void LiftShaftPiece(Painter& p) {
    // The height is two brace lengths of 68, and the crossbars at 32 and 100 are also 68 apart.
    // The next piece has its first bar at 136 + 32 = 168, so the spacing runs on over the join;
    // changing the height or one bar alone would break it.
    p.Fit(34, 136);
    p.Rect(4, 0, 26, 136);
    p.Fill(Color{0.12f, 0.14f, 0.18f, 0.55f});
    for (double y : {0.0, 68.0}) {
        p.MoveTo(6, y + 2);
        p.LineTo(28, y + 32);
        p.MoveTo(28, y + 36);
        p.LineTo(6, y + 66);
    }
    p.Stroke(Color{0.75f, 0.8f, 0.88f, 0.5f}, 2);
    for (double x : {0.0, 28.0}) {
        p.Rect(x, 0, 6, 136);
        p.FillHorizontalKeep(Hex(0xB9C4D2), Hex(0x66768A), x, x + 6);
        p.Fill(Color{0, 0, 0, 0});
        p.Rect(x + 1, 0, 1.5, 136);
        p.Fill(Color{1, 1, 1, 0.35f});
    }
    for (double y : {32.0, 100.0}) {
        p.Rect(0, y, 34, 4);
        p.FillVertical(Hex(0xFFC61A), Hex(0xD99A00), y, y + 4);
    }
}

void Store(Painter& p) {
    p.Fit(110, 90);
    // Boxes waiting, peeking over the bin.
    const std::array<std::array<double, 3>, 4> boxes{{{14, 6, 26}, {38, 2, 30}, {66, 8, 24}, {86, 12, 18}}};
    // Each entry is x, y and width; the height is 26 for all. The bin's top at y 20 is painted
    // afterwards and hides the rest, so the second box, starting at y 2, shows 18 units and the
    // last, at 12, shows 8.
    for (const auto& box : boxes) {
        p.RoundedRect(box[0], box[1], box[2], 26, 2);
        p.FillVerticalKeep(ArtPalette::cardboardLight, ArtPalette::cardboard, box[1], box[1] + 26);
        p.Stroke(outline, 1.5);
        p.Rect(box[0] + box[2] / 2 - 2.5, box[1], 5, 26);
        p.Fill(ArtPalette::tape);
    }
    p.RoundedRect(3, 20, 104, 68, 9);
    p.ShadowKeep(3, 2, 0.4f);
    p.FillVerticalKeep(Hex(0xB07A4A), Hex(0x7E512D), 20, 88);
    p.Stroke(outline, 2.5);
    p.RoundedRect(10, 26, 90, 56, 6);
    p.FillVerticalKeep(Hex(0x2E4C5E), Hex(0x1D3442), 26, 82);
    p.Stroke(Hex(0x5E3B1F), 1.5);
    for (double x : {8.0, 102.0}) {
        for (double y : {26.0, 82.0}) {
            p.Circle(x, y, 2);
        }
    }
    p.Fill(Hex(0xE8C68F));
}

// Built up from the far wall to the pavement. The dock covers the foot of the brickwork, whose
// last row runs on to y 151.5 while the dock starts at 146. The road is a picture of its own and
// is not drawn here.
void LoadingBay(Painter& p) {
    p.Fit(480, 250);
    // The back wall, with a wide window onto the sky.
    p.Rect(0, 0, 480, 250);
    p.FillVertical(Hex(0xA65A45), Hex(0x7E3F31), 0, 250);
    for (int row = 0; row < 9; ++row) {
        const double y = 18 + row * 15;
        for (double x = row % 2 == 0 ? -14 : -28; x < 480; x += 28) {
            p.RoundedRect(x + 1.5, y + 1.5, 25, 12, 2);
        }
    }
    p.Fill(Color{0.55f, 0.25f, 0.18f, 0.55f});
    p.RoundedRect(174, 30, 150, 84, 8);
    p.ShadowKeep(3, 2, 0.3f);
    p.FillKeep(Hex(0xF3F5F8));
    p.Stroke(outline, 2);
    WindowView(p, 180, 36, 138, 72, 5);
    // The view starts at x 180 and is 138 wide, so 226 and 272 are its thirds, 46 units apart. The
    // bars are painted after the view, which fills the whole opening.
    for (double x : {226.0, 272.0}) {
        p.Rect(x, 36, 4, 72);
    }
    p.Fill(Hex(0xF3F5F8));
    // The beam over the bay.
    p.Rect(0, 0, 480, 14);
    p.FillVertical(Hex(0x7B8797), Hex(0x4A5565), 0, 14);
    p.HazardStripes(0, 14, 480, 5, 8);
    // Pallets with crates by the exit.
    p.RoundedRect(372, 148, 96, 6, 2);
    p.FillKeep(Hex(0xB98A55));
    p.Stroke(outline, 1.5);
    // Each crate is x, y, width and height. The first two end at the same y, 148; the third ends
    // at 118, which is the top of the first, and comes last so that it stands in front of both.
    constexpr std::array<std::array<double, 4>, 3> crates{{{378, 118, 40, 30}, {420, 114, 44, 34}, {394, 86, 36, 32}}};
    for (const auto& crate : crates) {
        p.RoundedRect(crate[0], crate[1], crate[2], crate[3], 3);
        p.FillVerticalKeep(ArtPalette::cardboardLight, ArtPalette::cardboard, crate[1], crate[1] + crate[3]);
        p.Stroke(outline, 1.5);
        p.Rect(crate[0] + crate[2] / 2 - 3, crate[1], 6, crate[3]);
        p.Fill(ArtPalette::tape);
    }
    // The dock the manager stands on, with its warning edge; the road runs in front of it.
    p.Rect(0, 146, 480, 16);
    p.FillVertical(Hex(0xC9CDD3), Hex(0xA5ABB3), 146, 162);
    p.Rect(0, 146, 480, 2);
    p.Fill(Color{1, 1, 1, 0.5f});
    p.HazardStripes(0, 154, 480, 6, 8);
    // The pavement below the road.
    p.Rect(0, 226, 480, 24);
    p.FillVertical(Hex(0xB7BCC4), Hex(0x8F96A0), 226, 250);
    for (double x = 0; x < 480; x += 40) {
        p.Rect(x, 226, 1.5, 24);
    }
    p.Fill(Color{0, 0, 0, 0.15f});
}

void Road(Painter& p) {
    p.Fit(480, 70);
    p.Rect(0, 0, 480, 70);
    p.FillVertical(Hex(0x55595F), Hex(0x3A3D42), 0, 70);
    p.Rect(0, 0, 480, 6);
    p.FillVertical(Hex(0xD8DCE1), Hex(0xA9AFB7), 0, 6);
    for (double x = 8; x < 480; x += 48) {
        p.RoundedRect(x, 50, 26, 4, 2);
    }
    p.Fill(Hex(0xF2F2F2));
    for (int i = 0; i < 24; ++i) {
        // Specks of grit scattered by remainders, the same at each drawing. Their y stays from 12
        // to under 66, clear of the kerb above: i = 6 gives x 18 and y 18.
        p.Circle(std::fmod(i * 83.0, 480), 12 + std::fmod(i * 37.0, 54), 1.2);
    }
    p.Fill(Color{1, 1, 1, 0.12f});
}

// ---- The truck, drawn facing right: it comes in from the left and leaves to the right.

constexpr double wheelY = 82;
// Wheel centres in the truck's 180 by 110 units. The arches in TruckBody and the wheels in Truck
// both use them, so a wheel moved here takes its arch along.
constexpr std::array<double, 2> wheelX{46, 146};
constexpr double wheelRadius = 15;

// The truck without its wheels, with only the dark arches they sit in, so that the wheels can be
// drawn separately and turned.
void TruckBody(Painter& p) {
    p.Fit(180, 110);
    p.Ellipse(92, 96, 84, 5);
    p.Fill(Color{0, 0, 0, 0.3f});
    // Chassis.
    p.RoundedRect(8, 72, 166, 12, 4);
    p.FillKeep(Hex(0x34373C));
    p.Stroke(outline, 1.5);
    // The cargo box with the company's stripe.
    p.RoundedRect(4, 8, 116, 74, 8);
    p.ShadowKeep(3, 2, 0.3f);
    p.FillVerticalKeep(Hex(0x3CC9C0), Hex(0x1E9A94), 8, 82);
    p.GlossKeep(8, 82, 0.3f);
    p.Stroke(outline, 2.5);
    p.Rect(4, 52, 116, 10);
    p.Fill(Hex(0xFFD23F));
    // The yellow stripe runs the full width of the box and covers the inner half of the outline at
    // both sides, so the outline is drawn a second time.
    p.RoundedRect(4, 8, 116, 74, 8);
    p.Stroke(outline, 2.5);
    p.MoveTo(12, 14);
    p.LineTo(12, 76);
    p.Stroke(Color{0, 0, 0, 0.25f}, 2);
    // A box with a heart on the side.
    p.RoundedRect(44, 22, 36, 24, 3);
    p.FillKeep(ArtPalette::cardboard);
    p.Stroke(outline, 1.5);
    p.MoveTo(62, 29);
    p.CurveTo(55, 22, 50, 31, 62, 40);
    p.CurveTo(74, 31, 69, 22, 62, 29);
    p.Fill(Hex(0xFF5A6E));
    // The cab.
    p.MoveTo(122, 82);
    p.LineTo(122, 30);
    p.CurveTo(122, 26, 124, 24, 128, 24);
    p.LineTo(152, 24);
    p.CurveTo(160, 24, 164, 30, 168, 44);
    p.LineTo(174, 58);
    p.CurveTo(176, 62, 176, 66, 176, 70);
    p.LineTo(176, 78);
    p.CurveTo(176, 81, 174, 82, 172, 82);
    p.Close();
    p.ShadowKeep(3, 2, 0.3f);
    p.FillVerticalKeep(Hex(0xFFB23F), Hex(0xF27B1F), 24, 82);
    p.GlossKeep(24, 82, 0.35f);
    p.Stroke(outline, 2.5);
    p.MoveTo(130, 30);
    p.LineTo(151, 30);
    p.CurveTo(156, 30, 159, 34, 162, 44);
    p.LineTo(165, 52);
    p.LineTo(130, 52);
    p.Close();
    p.FillVerticalKeep(Hex(0xD8F4FF), Hex(0x8FD3F2), 30, 52);
    p.Stroke(outline, 2);
    p.Polygon({{136, 50}, {142, 50}, {152, 32}, {146, 32}});
    p.Fill(Color{1, 1, 1, 0.55f});
    p.RoundedRect(170, 62, 7, 8, 2);
    p.FillKeep(Hex(0xFFF4B0));
    p.Stroke(outline, 1.2);
    p.RoundedRect(164, 76, 14, 7, 3);
    p.FillKeep(Hex(0xC5CCD6));
    p.Stroke(outline, 1.2);
    // Wheel arches.
    for (double x : wheelX) {
        // From pi to 2 pi is the upper half of the circle, as y grows downwards, and Close makes
        // its flat lower edge at the axle's height. The extra 3 units leave a dark gap round the
        // tyre.
        p.Arc(x, wheelY, wheelRadius + 3, pi, 2 * pi);
        p.Close();
        p.Fill(Hex(0x1E1F22));
    }
}

// The parts are laid round (15, 15), the middle of the square, so the wheel can be turned about
// its centre without wobbling. Only the hub's highlight is off centre, and it turns along.
void TruckWheel(Painter& p) {
    p.FitEvenly(30, 30);
    p.Circle(15, 15, 14.5);
    p.FillKeep(Hex(0x25262A));
    p.Stroke(outline, 1);
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * pi * i / 10;
        p.MoveTo(15 + std::cos(a) * 11.5, 15 + std::sin(a) * 11.5);
        p.LineTo(15 + std::cos(a) * 14, 15 + std::sin(a) * 14);
    }
    p.Stroke(Hex(0x4A4C52), 2);
    p.Circle(15, 15, 8);
    p.FillRadialKeep(Hex(0xF1F4F8), Hex(0x9AA4B1), 13, 13, 9);
    p.Stroke(outline, 1.2);
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * pi * i / 5;
        p.Circle(15 + std::cos(a) * 4.5, 15 + std::sin(a) * 4.5, 1.3);
    }
    p.Fill(Hex(0x5A6370));
    p.Circle(15, 15, 2);
    p.Fill(Hex(0xFFC61A));
}

void Truck(Painter& p) {
    // TruckBody changes the units with its Fit. Restoring brings back the picture's own size,
    // which the wheels' places below are reckoned in.
    p.Save();
    TruckBody(p);
    p.Restore();
    for (double x : wheelX) {
        p.Save();
        // Scale from the truck's units to the picture's. At 360 by 220 both factors are 2, so the
        // first wheel's corner goes to (62, 134) and the wheel is 60 by 60.
        const double sx = p.Width() / 180;
        const double sy = p.Height() / 110;
        p.Translate((x - wheelRadius) * sx, (wheelY - wheelRadius) * sy);
        Painter wheel(p.Context(), 2 * wheelRadius * sx, 2 * wheelRadius * sy);
        TruckWheel(wheel);
        p.Restore();
    }
}

// ---- Boxes.

void BoxClosed(Painter& p) {
    // The lid is a low trapezoid from y 4 up to 1, and the tape starts at y 1 so that it runs over
    // lid and front in one strip.
    p.FitEvenly(42, 31);
    p.RoundedRect(1.5, 4, 39, 25.5, 3);
    p.ShadowKeep(1.5, 1.2, 0.3f);
    p.FillVerticalKeep(ArtPalette::cardboard, ArtPalette::cardboardDark, 4, 29.5);
    p.Stroke(outline, 1.8);
    p.Polygon({{1.5, 4}, {40.5, 4}, {37, 1}, {5, 1}});
    p.FillKeep(ArtPalette::cardboardLight);
    p.Stroke(outline, 1.5);
    p.Rect(17, 1, 8, 28.5);
    p.FillVerticalKeep(ArtPalette::tape, Shade(ArtPalette::tape, -0.12f), 1, 29.5);
    p.Fill(Color{0, 0, 0, 0});
    p.MoveTo(6, 23);
    p.LineTo(13, 23);
    p.MoveTo(6, 26);
    p.LineTo(11, 26);
    p.Stroke(Shade(ArtPalette::cardboardDark, -0.2f), 1.2);
}

void BoxLift(Painter& p) {
    p.FitEvenly(42, 36);
    p.Save();
    // The box keeps its own 42 by 31 size in the upper part of this 42 by 36 picture. The platform
    // starts at y 28 and is painted afterwards, so it covers the box's foot, which ends at 29.5,
    // and the box seems to rest on it.
    Painter box(p.Context(), 42, 31);
    BoxClosed(box);
    p.Restore();
    p.RoundedRect(0, 28, 42, 7, 2);
    p.FillVerticalKeep(Hex(0xFFD23F), Hex(0xE0A100), 28, 35);
    p.Stroke(outline, 1.5);
    p.Circle(5, 31.5, 1.5);
    p.Circle(37, 31.5, 1.5);
    p.Fill(outline);
}

// ---- Floors not yet bought.

void LockedFloor(Painter& p) {
    p.Fit(480, 220);
    p.Rect(0, 0, 480, 220);
    p.FillVertical(Hex(0x41507A), Hex(0x2B3555), 0, 220);
    // Scaffolding behind the tarp.
    for (double x = 20; x < 480; x += 60) {
        p.Rect(x, 20, 3, 186);
    }
    for (double y : {60.0, 150.0}) {
        p.Rect(0, y, 480, 3);
    }
    p.Fill(Color{1, 1, 1, 0.06f});
    // The struts lean 200 units to the right as they rise, so they start far outside on the left;
    // otherwise the upper left corner would stay bare.
    for (double x = -220; x < 480; x += 60) {
        p.MoveTo(x, 206);
        p.LineTo(x + 200, 20);
    }
    p.Stroke(Color{1, 1, 1, 0.04f}, 3);
    p.HazardStripes(0, 8, 480, 10, 10);
    p.HazardStripes(0, 204, 480, 10, 10);
    p.Rect(0, 18, 480, 3);
    p.Rect(0, 201, 480, 3);
    p.Fill(Color{0, 0, 0, 0.3f});
}

void LevelLockShade(Painter& p) {
    // Uses the real size, as a plain shade has no proportions to keep. It is partly transparent,
    // so what lies beneath stays visible but dark.
    p.Rect(0, 0, p.Width(), p.Height());
    p.Fill(Color{0.04f, 0.03f, 0.09f, 0.62f});
}

void Padlock(Painter& p) {
    p.FitEvenly(56, 64);
    p.MoveTo(14, 30);
    p.LineTo(14, 20);
    p.CurveTo(14, 2, 42, 2, 42, 20);
    p.LineTo(42, 30);
    // One path stroked three times, each narrower than the last: 10 for the outline, 6 for the
    // metal, which leaves 2 units of outline on either side, and 1.5 for the shine. The body comes
    // later and hides the shackle's ends, which reach 4 units into it.
    p.StrokeKeep(outline, 10);
    p.StrokeKeep(Hex(0xC2CCD8), 6);
    p.Stroke(Color{1, 1, 1, 0.5f}, 1.5);
    p.RoundedRect(5, 26, 46, 36, 8);
    p.ShadowKeep(3, 2, 0.4f);
    p.FillVerticalKeep(Hex(0xFFD95A), Hex(0xE39B0B), 26, 62);
    p.GlossKeep(26, 62, 0.45f);
    p.Stroke(outline, 2.5);
    p.Circle(28, 40, 5);
    p.Fill(Hex(0x5A3A0A));
    p.Polygon({{25.5, 42}, {30.5, 42}, {32, 53}, {24, 53}});
    p.Fill(Hex(0x5A3A0A));
}

// ---- The sky behind the building, and its clouds.

void Sky(Painter& p) {
    p.Fit(480, 854);
    p.Rect(0, 0, 480, 854);
    p.FillVertical(Hex(0x3FA9F5), Hex(0xBDEBFF), 0, 854);
    p.Circle(400, 90, 120);
    // The glow fades to the same colour at no opacity by the circle's edge, so it melts into the
    // sky without a rim. The solid sun is painted over its middle.
    p.FillRadialKeep(Color{1, 0.97f, 0.75f, 0.55f}, Color{1, 0.97f, 0.75f, 0}, 400, 90, 120);
    p.Fill(Color{0, 0, 0, 0});
    p.Circle(400, 90, 34);
    p.Fill(Hex(0xFFF3B0));
}

void Cloud(Painter& p) {
    p.Fit(100, 50);
    // The cloud's shape is needed twice: once in pale blue, then 3 units higher in near white. The
    // blue that stays uncovered along the bottom is the cloud's shaded underside.
    const auto puffs = [&p] {
        p.Circle(26, 32, 16);
        p.Circle(46, 22, 20);
        p.Circle(68, 28, 16);
        p.Circle(82, 36, 11);
        p.RoundedRect(14, 30, 76, 18, 9);
    };
    puffs();
    p.Fill(Color{0.78f, 0.87f, 0.96f, 0.9f});
    p.Translate(0, -3);
    puffs();
    p.FillVertical(Color{1, 1, 1, 0.98f}, Color{0.93f, 0.96f, 1, 0.98f}, 2, 48);
}

}  // namespace

// The length is tested before the fifth character is read, so a bare "Wall" is never read past its
// end. A digit beyond the designs, as in "Wall8", is not taken as a wall; it goes on to the table,
// matches nothing there and gives false.
bool BuildingArt::Draw(Painter& p, std::string_view name) {
    if (name.starts_with("Wall") && name.size() == 5 && name[4] >= '0' &&
        name[4] < '0' + static_cast<int>(wallDesigns.size())) {
        Wall(p, name[4] - '0');
        return true;
    }
    struct Recipe {
        std::string_view name;
        void (*draw)(Painter&);
    };
    // Names must match in full, including case. A "#" marks one part of the picture named before
    // it. To add a picture, write its function and give it a row here; the pointers take just a
    // Painter, so a function that needs more, like Wall, has to be handled apart.
    static constexpr Recipe recipes[] = {
        {"Ceiling", Ceiling},
        {"Conveyor", ConveyorBody},
        {"Conveyor#Belt", ConveyorBelt},
        {"Machine", Machine},
        {"Packer", Packer},
        {"Packer#Frame", PackerFrame},
        {"Packer#Head", PackerHead},
        {"LiftShaft", LiftShaftPiece},
        {"Store", Store},
        {"LoadingBay", LoadingBay},
        {"Road", Road},
        {"Truck", Truck},
        {"Truck#Body", TruckBody},
        {"Truck#Wheel", TruckWheel},
        {"BoxClosed", BoxClosed},
        {"BoxLift", BoxLift},
        {"LockedFloor", LockedFloor},
        {"LevelLockShade", LevelLockShade},
        {"Padlock", Padlock},
        {"Sky", Sky},
        {"Cloud", Cloud},
    };
    for (const Recipe& recipe : recipes) {
        if (recipe.name == name) {
            recipe.draw(p);
            return true;
        }
    }
    return false;
}
