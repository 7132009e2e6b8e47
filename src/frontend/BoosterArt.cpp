/*
 * Draws the boosters' buttons and icons, their bar's small parts, and the drone and winged box
 * that carry parcels. BoosterArt::Draw at the end is the one way in: it turns a name into a
 * booster kind and a look, or into one of the fixed pictures, and returns false without drawing
 * when nothing matches. Most pictures first fit a design size to the painter and then work in
 * those units, while the pill and the chip measure themselves from the painter's real size. Shapes
 * are laid from back to front, so the order of the calls decides what covers what. Nothing is
 * remembered between calls.
 */
#include "frontend/BoosterArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "frontend/ArtPalette.h"
#include "frontend/Painter.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr Color outline = ArtPalette::outline;

// The look of a button, read from the end of its name by FaceOf; Greyed goes with the suffix
// "Disabled".
enum class Face { Normal, Pressed, Greyed };

// "BoosterTruckSpeedPressed" is the truck booster pressed; the name loses its suffix.
Face FaceOf(std::string_view& name) {
    // At most one suffix comes off, and it is the caller's view that shrinks, not the text behind
    // it: "SpeedBankChipDisabled" becomes "SpeedBankChip" and gives Greyed. A name without either
    // suffix is left as it was.
    for (const auto& [suffix, face] : {std::pair{std::string_view("Pressed"), Face::Pressed},
                                       std::pair{std::string_view("Disabled"), Face::Greyed}}) {
        if (name.ends_with(suffix)) {
            name.remove_suffix(suffix.size());
            return face;
        }
    }
    return Face::Normal;
}

Color Greyed(Color c) {
    // The weights add up to 1, so grey stays between 0 and 1 for colours in that range. The next
    // step squeezes it towards the middle with a trace more blue: black becomes 0.1, 0.1, 0.12 and
    // white 0.9, 0.9, 0.92. The alpha is kept.
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {grey * 0.8f + 0.1f, grey * 0.8f + 0.1f, grey * 0.8f + 0.12f, c.a};
}

// ---- The three boosters: a glossy orb in a golden ring, with the booster's sign on it.

enum class Kind { ProductionSpeed, ProfitValue, TruckSpeed };

// The two ends of the orb face's vertical gradient; BoosterOrb also derives the face's edge from
// the bottom one.
struct OrbColours {
    Color top;
    Color bottom;
};

OrbColours ColoursOf(Kind kind) {
    switch (kind) {
        case Kind::ProductionSpeed:
            return {Hex(0x8DEB6E), Hex(0x23A04A)};
        case Kind::ProfitValue:
            return {Hex(0xFF9BD0), Hex(0xD8357F)};
        case Kind::TruckSpeed:
            return {Hex(0x7FD0FF), Hex(0x2A6FD8)};
    }
    // Reached only by a value outside the enum, since each named kind returns above.
    return {};
}

// Lines that trail behind something moving right, ending at x.
void MotionLines(Painter& p, double x, double cy, double unit) {
    const double rows[] = {-6, 0, 6};
    const double lengths[] = {6, 9, 6};
    for (int i = 0; i < 3; ++i) {
        p.MoveTo(x - lengths[i] * unit, cy + rows[i] * unit);
        p.LineTo(x, cy + rows[i] * unit);
    }
    // The same three lines are stroked twice, so the white one leaves a dark rim 0.7 units wide on
    // either side, which keeps it readable on a bright orb.
    p.StrokeKeep(Color{0.1f, 0.2f, 0.1f, 0.35f}, 3.6 * unit);
    p.Stroke(Hex(0xFFFFFF), 2.2 * unit);
}

void Gear(Painter& p, double cx, double cy, double unit) {
    const auto outlinePath = [&] {
        constexpr int teeth = 8;
        for (int i = 0; i < teeth * 4; ++i) {
            // Each tooth: up its flank, across its top, down, and across the root to the next.
            const double angle = (i / 4 + (i % 4) * 0.25 - 0.06) * 2 * pi / teeth;
            const double r = (i % 4 == 1 || i % 4 == 2 ? 11.5 : 8.6) * unit;
            const double x = cx + std::cos(angle) * r;
            const double y = cy + std::sin(angle) * r;
            i == 0 ? p.MoveTo(x, y) : p.LineTo(x, y);
        }
        p.Close();
        p.Circle(cx, cy, 3.6 * unit);
    };
    outlinePath();
    // With the even-odd rule the inner circle becomes a hole that shows the orb through it; an
    // ordinary fill could cover it. The path is laid again for the stroke, which edges both the
    // teeth and the hole.
    p.FillEvenOdd(Hex(0xFFF7E0));
    outlinePath();
    p.Stroke(outline, 1.8 * unit);
}

void CoinStack(Painter& p, double cx, double cy, double unit) {
    // Three coins from the bottom up, each a rim under a face.
    for (int i = 0; i < 3; ++i) {
        // The coins sit at 6, 0 and -6 units from cy, the middle one pushed to the right so that
        // the pile looks hand-stacked. Going upwards lets each coin cover the back of the one
        // below.
        const double y = cy + (6 - 6.0 * i) * unit;
        const double x = cx + (i == 1 ? 1.5 : -1.0) * unit;
        p.Ellipse(x, y + 2.6 * unit, 10 * unit, 4.4 * unit);
        p.Rect(x - 10 * unit, y, 20 * unit, 2.6 * unit);
        p.FillKeep(ArtPalette::goldDark);
        p.Stroke(outline, 1.5 * unit);
        // The face hides the line that the rim's rectangle leaves across the coin at y.
        p.Ellipse(x, y, 10 * unit, 4.4 * unit);
        p.FillVerticalKeep(Hex(0xFFF1A8), ArtPalette::gold, y - 4.4 * unit, y + 4.4 * unit);
        p.Stroke(outline, 1.5 * unit);
        p.Ellipse(x, y, 5.5 * unit, 2.2 * unit);
        p.Stroke(Hex(0xC27A00), 1.2 * unit);
    }
    p.Star(cx + 10 * unit, cy - 11 * unit, 4 * unit, 1.4 * unit, 4);
    p.Fill(Hex(0xFFFFFF));
}

void LittleTruck(Painter& p, double cx, double cy, double unit) {
    // The truck is not centred on cx: it reaches from 9 units left of it to 14 right, and from 8
    // above cy to 8 below, wheels included. Callers shift cx to allow for this.
    const double left = cx - 9 * unit;
    p.RoundedRect(left, cy - 8 * unit, 14 * unit, 12 * unit, 1.5 * unit);
    p.FillVerticalKeep(Hex(0xFFF7E0), Hex(0xE9D7B0), cy - 8 * unit, cy + 4 * unit);
    p.Stroke(outline, 1.6 * unit);
    p.Polygon({{left + 14.5 * unit, cy - 4 * unit},
               {left + 20 * unit, cy - 4 * unit},
               {left + 23 * unit, cy},
               {left + 23 * unit, cy + 4 * unit},
               {left + 14.5 * unit, cy + 4 * unit}});
    p.FillKeep(Hex(0xFF7043));
    p.Stroke(outline, 1.6 * unit);
    p.Polygon({{left + 16 * unit, cy - 2.8 * unit},
               {left + 19.4 * unit, cy - 2.8 * unit},
               {left + 21.4 * unit, cy},
               {left + 16 * unit, cy}});
    p.Fill(Hex(0xBFEFFF));
    for (const double x : {left + 4 * unit, left + 18 * unit}) {
        p.Circle(x, cy + 5 * unit, 3 * unit);
        p.FillKeep(Hex(0x2E2A35));
        p.Stroke(outline, 1.2 * unit);
        p.Circle(x, cy + 5 * unit, 1.1 * unit);
        p.Fill(Hex(0xC9CED8));
    }
}

// The booster's orb, its ring and its sign, centred at (cx, cy) with radius r.
void BoosterOrb(Painter& p, Kind kind, Face face, double cx, double cy, double r) {
    // Greyed takes the colour out of both the ring and the face, Pressed changes the face alone.
    // The sign is drawn in its own colours whatever the look.
    OrbColours colours = ColoursOf(kind);
    Color ringTop = Hex(0xFFE9A0);
    Color ringBottom = Hex(0xE0962A);
    if (face == Face::Greyed) {
        colours = {Greyed(colours.top), Greyed(colours.bottom)};
        ringTop = Greyed(ringTop);
        ringBottom = Greyed(ringBottom);
    } else if (face == Face::Pressed) {
        colours = {Shade(colours.top, -0.15f), Shade(colours.bottom, -0.15f)};
    }
    // All measures below are for a radius of 27, so the button's orb has a unit of exactly 1 and
    // the icon's, with radius 28, about 1.04.
    const double unit = r / 27;
    // A press moves the ring, the face, the shine and the sign down together, while the shadow
    // stays 2.5 units below the centre. The orb thus comes within half a unit of its shadow and
    // seems pushed in.
    const double sink = face == Face::Pressed ? 2 * unit : 0;
    p.Circle(cx, cy + 2.5 * unit, r);
    p.Fill(Color{0.05f, 0.03f, 0.15f, 0.4f});
    p.Circle(cx, cy + sink, r - unit);
    p.FillVerticalKeep(ringTop, ringBottom, cy - r, cy + r);
    p.Stroke(outline, 2.2 * unit);
    const double faceRadius = r - 5.5 * unit;
    p.Circle(cx, cy + sink, faceRadius);
    p.FillVerticalKeep(colours.top, colours.bottom, cy - faceRadius, cy + faceRadius);
    p.Stroke(Shade(colours.bottom, -0.35f), 1.6 * unit);
    p.Ellipse(cx - 3 * unit, cy + sink - 11 * unit, 12 * unit, 6 * unit);
    p.Fill(Color{1, 1, 1, face == Face::Greyed ? 0.15f : 0.32f});
    const double signY = cy + sink + unit;
    switch (kind) {
        case Kind::ProductionSpeed:
            // The lines end at the gear's left teeth (3 - 11.5 = -8.5 units), so the gear goes on
            // afterwards to cover their ends.
            MotionLines(p, cx - 8 * unit, signY, unit);
            Gear(p, cx + 3 * unit, signY, unit);
            break;
        case Kind::ProfitValue:
            CoinStack(p, cx, signY, unit);
            break;
        case Kind::TruckSpeed:
            // The truck's box starts at 2 - 9 = -7 units, which leaves a gap of 2.5 after the
            // streaks.
            MotionLines(p, cx - 9.5 * unit, signY - unit, unit);
            LittleTruck(p, cx + 2 * unit, signY - 1.5 * unit, unit);
            break;
    }
}

// The bar's button: the orb at the top, room for the ready marker or the progress strip below.
void BoosterButton(Painter& p, Kind kind, Face face) {
    p.FitEvenly(86, 72);
    // The shadow ends at 28 + 2.5 + 27 = 57.5 of 72, which leaves 14.5 units free underneath.
    BoosterOrb(p, kind, face, 43, 28, 27);
}

void BoosterIcon(Painter& p, Kind kind) {
    p.FitEvenly(64, 64);
    BoosterOrb(p, kind, Face::Normal, 32, 31, 28);
}

// ---- The bar and its small parts.

// Soft trays on the booster strip, one behind each booster and one behind the bank.
void BoosterTrays(Painter& p) {
    // The same design size as the booster strip in BarArt, so that the two line up when laid over
    // the same rectangle.
    p.Fit(480, 76);
    for (const double x : {60.0, 150.0, 240.0}) {
        p.RoundedRect(x - 42, 4, 84, 64, 14);
    }
    p.RoundedRect(298, 6, 184, 60, 16);
    p.FillKeep(Color{0.02f, 0.0f, 0.12f, 0.28f});
    p.Stroke(Color{1, 1, 1, 0.08f}, 1.5);
}

void Pill(Painter& p, Color top, Color bottom) {
    const double w = p.Width();
    const double h = p.Height();
    // The line grows with the height but stays at least 1.2, the floor holding below a height of
    // about 13.3. Insetting the shape by half the line keeps the whole stroke inside the picture,
    // and the radius of half the inner height makes the ends full half circles at any greater
    // width.
    const double line = std::max(1.2, h * 0.09);
    p.RoundedRect(line / 2, line / 2, w - line, h - line, (h - line) / 2);
    p.FillVerticalKeep(top, bottom, 0, h);
    p.GlossKeep(0, h, 0.4f);
    p.Stroke(outline, line);
}

void SpeedBankChip(Painter& p, Face face) {
    const double w = p.Width();
    const double h = p.Height();
    const double line = std::max(1.5, h * 0.035);
    const double sink = face == Face::Pressed ? h * 0.03 : 0;
    Color top = Hex(0x5B46D6);
    Color bottom = Hex(0x3A2A9E);
    if (face == Face::Greyed) {
        top = Greyed(top);
        bottom = Greyed(bottom);
    } else if (face == Face::Pressed) {
        top = Shade(top, -0.15f);
        bottom = Shade(bottom, -0.15f);
    }
    // The body is 5% of the height shorter than the room it has, and the shadow uses that strip
    // below it. At a height of 100 the body ends at 91.5 and the shadow at 96.5; pressed, the body
    // sinks 3 and still leaves 2 of the shadow showing.
    p.RoundedRect(line, line + h * 0.05, w - 2 * line, h - 2 * line - h * 0.05, h * 0.28);
    p.Fill(Color{0.05f, 0.02f, 0.15f, 0.5f});
    p.RoundedRect(line, line + sink, w - 2 * line, h - 2 * line - h * 0.05, h * 0.28);
    p.FillVerticalKeep(top, bottom, 0, h);
    p.GlossKeep(sink, h * 0.6, 0.22f);
    // The golden line is half as wide as the dark one beneath it, so a dark edge remains on both
    // sides.
    p.StrokeKeep(outline, line);
    p.Stroke(Color{1, 0.85f, 0.45f, 0.8f}, line * 0.5);
}

// A truck with a stopwatch over its box: time that makes the trucks faster.
void SpeedBankIcon(Painter& p) {
    p.FitEvenly(40, 40);
    LittleTruck(p, 18, 27, 1.25);
    // The watch reaches down to 22 and the truck's box up to 17, so the watch must come second to
    // lie over the box.
    p.Circle(26, 13, 9);
    p.ShadowKeep(1.5, 1, 0.3f);
    p.FillRadialKeep(Hex(0xFFFFFF), Hex(0xDDE6F5), 24, 11, 10);
    p.Stroke(outline, 2);
    p.RoundedRect(24, 1.5, 4, 3, 1);
    p.FillKeep(Hex(0xFFC93C));
    p.Stroke(outline, 1.2);
    p.MoveTo(26, 13);
    p.LineTo(26, 7.5);
    p.MoveTo(26, 13);
    p.LineTo(30, 15);
    p.Stroke(Hex(0xD62839), 1.8);
}

// Streaks of speed and puffs of dust behind the truck, while the truck booster runs.
void TruckTurbo(Painter& p) {
    p.Fit(84, 64);
    const double rows[] = {14, 26, 38, 50};
    const double starts[] = {34, 6, 18, 10};
    for (int i = 0; i < 4; ++i) {
        p.RoundedRect(starts[i], rows[i] - 2.5, 84 - starts[i], 5, 2.5);
        p.FillHorizontalKeep(Color{0.7f, 0.95f, 1, 0}, Color{1, 1, 1, 0.95f}, starts[i], 84);
        // A clear fill paints nothing; it uses up the path the gradient kept, which would
        // otherwise be filled again along with the next streak.
        p.Fill(Color{0, 0, 0, 0});
    }
    // The puffs shrink towards the left, farther from the truck, and share one path and one fill.
    for (const auto& [x, r] : {std::pair{64.0, 7.0}, std::pair{50.0, 5.0}, std::pair{38.0, 3.5}}) {
        p.Circle(x, 54, r);
    }
    p.Fill(Color{0.95f, 0.9f, 0.8f, 0.75f});
}

// A spark of the boosters' fireworks: a bold white star the particle's colour tints.
void Firework(Painter& p) {
    p.FitEvenly(40, 40);
    p.Circle(20, 20, 19);
    p.FillRadialKeep(Color{1, 1, 1, 0.55f}, Color{1, 1, 1, 0}, 20, 20, 19);
    // As with the streaks, this drops the glow's circle so that the star's fill and stroke do not
    // take it in.
    p.Fill(Color{0, 0, 0, 0});
    p.Star(20, 20, 18, 6, 5);
    p.FillKeep(Hex(0xFFFFFF));
    p.Stroke(Color{1, 1, 1, 0.9f}, 1.5);
}

// ---- The carriers.

void DroneBody(Painter& p) {
    // Parcel and arms come before the shell, which hides the upper ends of the cords and the place
    // where the arms meet.
    p.Fit(96, 80);
    // The parcel under the drone, on two cords.
    p.MoveTo(40, 34);
    p.LineTo(36, 50);
    p.MoveTo(56, 34);
    p.LineTo(60, 50);
    p.Stroke(outline, 1.6);
    p.RoundedRect(32, 48, 32, 26, 3);
    p.ShadowKeep(2, 2, 0.3f);
    p.FillVerticalKeep(ArtPalette::cardboardLight, ArtPalette::cardboard, 48, 74);
    p.Stroke(outline, 2);
    p.Rect(45, 48, 6, 26);
    p.Fill(ArtPalette::tape);
    p.Star(48, 61, 5, 2, 5);
    p.Fill(ArtPalette::gold);
    // Arms out to the rotors, each with a hub and a blur of turning blades behind the blades.
    for (const double x : {18.0, 78.0}) {
        // The arms end at the hubs, 18 and 78 across, with the blur at height 11. Drone places its
        // rotors by these numbers, so a change here needs one there too.
        p.MoveTo(48, 24);
        p.LineTo(x, 16);
        p.Stroke(outline, 5);
        p.MoveTo(48, 24);
        p.LineTo(x, 16);
        p.Stroke(Hex(0x8A9BB0), 3);
        p.Ellipse(x, 11, 17, 3.6);
        p.Fill(Color{0.85f, 0.9f, 1, 0.35f});
        p.RoundedRect(x - 3, 9, 6, 9, 2);
        p.FillKeep(Hex(0x56657A));
        p.Stroke(outline, 1.5);
    }
    // The body: a round shell with a camera eye.
    p.RoundedRect(30, 16, 36, 20, 10);
    p.ShadowKeep(2, 1.5, 0.3f);
    p.FillVerticalKeep(Hex(0xFFD166), Hex(0xF08A24), 16, 36);
    p.GlossKeep(16, 36, 0.45f);
    p.Stroke(outline, 2);
    p.Circle(48, 27, 5.5);
    p.FillKeep(Hex(0x2E2A35));
    p.Stroke(outline, 1.5);
    p.Circle(46.5, 25.5, 1.8);
    p.Fill(Hex(0x9FE8FF));
    for (const double x : {36.0, 60.0}) {
        p.MoveTo(x, 35);
        // The feet splay outwards from the middle at 48: 36 goes to 33, and 60 to 63.
        p.LineTo(x + (x < 48 ? -3 : 3), 42);
        p.Stroke(outline, 2);
    }
}

void DroneRotor(Painter& p) {
    p.Fit(34, 6);
    p.RoundedRect(1, 1, 32, 4, 2);
    p.FillHorizontalKeep(Hex(0xE8EEF7), Hex(0xA9B6C8), 1, 33);
    p.Stroke(outline, 1.2);
}

void WingedBoxBody(Painter& p) {
    p.Fit(112, 72);
    p.RoundedRect(36, 22, 40, 36, 4);
    p.ShadowKeep(2.5, 2, 0.3f);
    p.FillVerticalKeep(ArtPalette::cardboardLight, ArtPalette::cardboardDark, 22, 58);
    p.Stroke(outline, 2.2);
    p.Rect(36, 22, 40, 7);
    p.FillKeep(ArtPalette::cardboard);
    p.Stroke(outline, 1.6);
    p.Rect(53, 22, 6, 36);
    p.Fill(ArtPalette::tape);
    // A gold ribbon with a star: a present from the sky.
    p.Circle(56, 42, 8);
    p.FillRadialKeep(Hex(0xFFF1A8), ArtPalette::gold, 54, 40, 9);
    p.Stroke(outline, 1.6);
    p.Star(56, 42, 5.5, 2.2, 5);
    p.Fill(Hex(0xFFFFFF));
}

// A white wing whose root is at the right end; the other wing is its mirror.
void Wing(Painter& p, bool left) {
    p.Fit(40, 34);
    if (!left) {
        // Together these send x to 40 - x, so the root moves from 39 to 1. The order matters:
        // scaling first would give -40 - x, outside the picture.
        p.Translate(40, 0);
        p.Scale(-1, 1);
    }
    p.MoveTo(39, 28);
    p.CurveTo(30, 8, 12, 0, 1, 3);
    p.CurveTo(6, 9, 4, 12, 8, 15);
    p.CurveTo(4, 18, 5, 21, 11, 23);
    p.CurveTo(8, 27, 12, 30, 18, 30);
    p.CurveTo(26, 33, 34, 33, 39, 28);
    p.Close();
    p.ShadowKeep(1.5, 1.5, 0.25f);
    p.FillVerticalKeep(Hex(0xFFFFFF), Hex(0xDCE8F7), 0, 34);
    p.Stroke(outline, 1.8);
    p.MoveTo(30, 22);
    p.CurveTo(22, 18, 14, 16, 9, 15);
    p.MoveTo(32, 27);
    p.CurveTo(26, 25, 18, 24, 12, 23);
    p.Stroke(Color{0.35f, 0.45f, 0.6f, 0.6f}, 1.2);
}

// Draws a part into its rectangle of a whole picture laid out in design units.
template <class DrawPart>
void InPlace(Painter& p, double designWidth, double designHeight, double x, double y, double w, double h,
             DrawPart draw) {
    // A part's own Fit spreads it over the whole painter, so the scale here has to shrink that to
    // the share wanted: a rotor gets 34/96 of the width and 6/80 of the height. The painter's
    // width and height are divisors and must not be zero.
    const double sx = p.Width() / designWidth;
    const double sy = p.Height() / designHeight;
    // The part's Fit changes the drawing scale as well; without Save and Restore the next part
    // would be placed and sized inside this one.
    p.Save();
    p.Translate(x * sx, y * sy);
    p.Scale(w * sx / p.Width(), h * sy / p.Height());
    draw(p);
    p.Restore();
}

// The carriers still, their moving parts where the rigs below put them.
void Drone(Painter& p) {
    // The body fills the whole picture, yet it goes through InPlace so that its Fit is undone
    // before the rotors are placed.
    InPlace(p, 96, 80, 0, 0, 96, 80, DroneBody);
    for (const double x : {1.0, 61.0}) {
        // A rotor 34 wide at 1 or 61 is centred on the hub at 18 or 78, and 6 high at 8 it is
        // centred on 11.
        InPlace(p, 96, 80, x, 8, 34, 6, DroneRotor);
    }
}

void WingedBox(Painter& p) {
    // The wings' roots reach about one unit into the box, which spans 36 to 76, so the box is
    // drawn last to cover the joints.
    InPlace(p, 112, 72, 0, 13, 38, 34, [](Painter& part) { Wing(part, true); });
    InPlace(p, 112, 72, 74, 13, 38, 34, [](Painter& part) { Wing(part, false); });
    InPlace(p, 112, 72, 0, 0, 112, 72, WingedBoxBody);
}

}  // namespace

bool BoosterArt::Draw(Painter& p, std::string_view name) {
    struct NamedKind {
        std::string_view name;
        Kind kind;
    };
    static constexpr NamedKind boosters[] = {{"BoosterProductionSpeed", Kind::ProductionSpeed},
                                             {"BoosterProfitValue", Kind::ProfitValue},
                                             {"BoosterTruckSpeed", Kind::TruckSpeed}};
    for (const NamedKind& booster : boosters) {
        if (name == std::string(booster.name) + "Icon") {
            BoosterIcon(p, booster.kind);
            return true;
        }
    }
    // FaceOf shortens this copy, so the full name is still there for the comparisons below.
    std::string_view plain = name;
    const Face face = FaceOf(plain);
    for (const NamedKind& booster : boosters) {
        if (plain == booster.name) {
            BoosterButton(p, booster.kind, face);
            return true;
        }
    }
    // The boosters and this chip are the pictures with pressed and disabled looks. The rest are
    // compared by their full name, so "BoosterBadgePressed" finds nothing.
    if (plain == "SpeedBankChip") {
        SpeedBankChip(p, face);
        return true;
    }
    if (name == "BoosterBadge") {
        Pill(p, Hex(0xFF6B6B), Hex(0xD62839));
    } else if (name == "BoosterReady") {
        Pill(p, Hex(0x8CFF7A), Hex(0x1FAF4A));
    } else if (name == "BoosterTrays") {
        BoosterTrays(p);
    } else if (name == "SpeedBankIcon") {
        SpeedBankIcon(p);
    } else if (name == "Firework") {
        Firework(p);
    } else if (name == "TruckTurbo") {
        TruckTurbo(p);
    } else if (name == "Drone") {
        Drone(p);
    } else if (name == "BoxWings") {
        WingedBox(p);
    } else if (name == "Drone#Body") {
        // The names with # draw one moving part alone, stretched over the painter it is given,
        // rather than at its place in the whole carrier.
        DroneBody(p);
    } else if (name == "Drone#Rotor") {
        DroneRotor(p);
    } else if (name == "BoxWings#Body") {
        WingedBoxBody(p);
    } else if (name == "BoxWings#WingLeft" || name == "BoxWings#WingRight") {
        Wing(p, name.ends_with("Left"));
    } else {
        return false;
    }
    return true;
}
