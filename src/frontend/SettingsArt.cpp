/*
 * Paints the settings screen's buttons, switches, icons and text field as vector shapes, picked by
 * name. Draw() tries the buttons first, whose names also carry a look, and then a table of fixed
 * pictures. The painters build a path and colour it in layers: calls ending in Keep leave the path
 * for the next layer, and the last Fill or Stroke ends it. Later shapes cover earlier ones, so the
 * order of the calls is part of the picture.
 */
#include "frontend/SettingsArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frontend/ArtPalette.h"
#include "frontend/ArtRecipe.h"
#include "frontend/ButtonFace.h"
#include "frontend/Painter.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr Color outline = ArtPalette::outline;
constexpr Color white = Hex(0xFFFFFF);

// A round face with a rim, sitting down when pressed.
void RoundFace(Painter& p, Color top, Color bottom, Look look) {
    // The margin leaves room for the shadow and the rim. At size 100 the radius is 46, so the
    // shadow, 4 lower, ends exactly at the bottom edge, and the rim, 6 wide and half outside the
    // circle, reaches 49 from the centre. Below 37.5 the margin stays at 1.5.
    const double r = p.Min() / 2 - std::max(1.5, p.Min() * 0.04);
    const double cx = p.Width() / 2;
    const double cy = p.Height() / 2;
    if (look == Look::Disabled) {
        top = Grey(top);
        bottom = Grey(bottom);
    } else if (look == Look::Pressed) {
        top = Shade(top, -0.15f);
        bottom = Shade(bottom, -0.15f);
    }
    p.Circle(cx, cy + p.Min() * 0.04, r);
    p.Fill(Color{0, 0, 0, 0.3f});
    p.Circle(cx, cy, r);
    p.FillVerticalKeep(top, bottom, cy - r, cy + r);
    // A disabled face gets no gloss and a pressed one less than half the usual, so the three looks
    // differ in more than colour.
    if (look != Look::Disabled) {
        p.GlossKeep(cy - r, cy + r, look == Look::Pressed ? 0.15f : 0.35f);
    }
    p.Stroke(outline, std::max(1.5, p.Min() * 0.06));
}

void Gear(Painter& p, double cx, double cy, double radius, Color colour) {
    p.Save();
    p.Translate(cx, cy);
    // Eight teeth stand 45 degrees apart. Each is turned inside its own Save and Restore, so the
    // rotations do not add up, and none is painted yet: they gather in one path with the disc
    // below.
    for (int tooth = 0; tooth < 8; ++tooth) {
        p.Save();
        p.Rotate(tooth * pi / 4);
        p.RoundedRect(-radius * 0.22, -radius, radius * 0.44, radius * 0.5, radius * 0.08);
        p.Restore();
    }
    p.Circle(0, 0, radius * 0.74);
    // The outline goes on before the fill, which then hides its inner half and the seams where the
    // teeth run into the disc. Stroking last would draw those seams across the gear.
    p.StrokeKeep(outline, radius * 0.2);
    p.Fill(colour);
    p.Circle(0, 0, radius * 0.3);
    p.FillKeep(Hex(0x4B2FB8));
    p.Stroke(outline, radius * 0.1);
    p.Restore();
}

void SettingsButton(Painter& p, Look look) {
    RoundFace(p, Hex(0x8E78FF), Hex(0x4A2BC2), look);
    // Only the gear moves when pressed, by 4 pixels on a button of size 100; the face keeps its
    // place.
    const double sink = look == Look::Pressed ? p.Min() * 0.04 : 0;
    Gear(p, p.Width() / 2, p.Height() / 2 + sink, p.Min() * 0.3, look == Look::Disabled ? Hex(0xD0D0D0) : white);
}

void SecretDot(Painter& p, Look look) {
    // Just a dot of the card's trim beside the version.
    p.Circle(p.Width() / 2, p.Height() / 2, p.Min() * 0.24);
    // A disabled dot looks like a normal one, as only Pressed has a colour of its own.
    p.Fill(look == Look::Pressed ? Hex(0xC98A10) : Hex(0xFFC93C, 0.9f));
}

void Switch(Painter& p, bool on) {
    // The coordinates below are laid out for an 84 by 44 drawing, whatever size is asked for.
    p.FitEvenly(84, 44);
    p.RoundedRect(2, 2, 80, 40, 20);
    p.FillVerticalKeep(on ? Hex(0x5BE36C) : Hex(0x8D8A99), on ? Hex(0x1E9E3A) : Hex(0x5F5B6E), 2, 42);
    p.Stroke(outline, 3);
    p.RoundedRect(8, 6, 68, 10, 5);
    p.Fill(Color{1, 1, 1, 0.25f});
    // Either position is 20 from its end of the track, which spans 2 to 82, so the knob sits in
    // the centre of the rounded end. On, it covers 46 to 78 and leaves the left free for the tick;
    // off, it covers 6 to 38 and leaves the right for the bar.
    const double knob = on ? 62 : 22;
    p.Circle(knob, 23, 16);
    p.Fill(Color{0, 0, 0, 0.25f});
    p.Circle(knob, 21, 16);
    p.FillVerticalKeep(white, Hex(0xE4E0EE), 5, 37);
    p.Stroke(outline, 2.5);
    // A tick when on, a bar when off, on the side the knob left free.
    if (on) {
        p.MoveTo(17, 22);
        p.LineTo(23, 28);
        p.LineTo(33, 15);
    } else {
        p.MoveTo(52, 22);
        p.LineTo(68, 22);
    }
    p.Stroke(white, 4.5);
}

// A switched-off sound's mark: a red bar across its icon, ringed in the outline's colour.
void Slash(Painter& p, double x0, double y0, double x1, double y1) {
    p.MoveTo(x0, y0);
    p.LineTo(x1, y1);
    // The wide dark line under the narrower red one leaves a rim of 1.75 on each side.
    p.StrokeKeep(outline, 8);
    p.Stroke(Hex(0xFF4B4B), 4.5);
}

// A pair of notes; greyed and struck through while the music is off.
void MusicIcon(Painter& p, bool on) {
    p.FitEvenly(48, 48);
    const Color paper = on ? white : Hex(0xB9B4C8);
    p.Polygon({{17, 10}, {40, 5}, {40, 12}, {17, 17}});
    p.FillKeep(paper);
    p.Stroke(outline, 2.4);
    // Both stems form one path and are painted after the beam but before the heads, which cover
    // their feet.
    p.Rect(15, 12, 4, 24);
    p.Rect(38, 8, 4, 24);
    p.FillKeep(paper);
    p.Stroke(outline, 2);
    p.Ellipse(12, 36, 7, 5.5);
    p.Ellipse(35, 32, 7, 5.5);
    p.FillKeep(on ? ArtPalette::gold : Grey(ArtPalette::gold));
    p.Stroke(outline, 2.4);
    if (!on) {
        Slash(p, 6, 6, 42, 42);
    }
}

// A loudspeaker with its waves; greyed, with a cross in place of the waves, while the sound is off.
void SoundIcon(Painter& p, bool on) {
    p.FitEvenly(48, 48);
    p.Polygon({{6, 18}, {15, 18}, {26, 8}, {26, 40}, {15, 30}, {6, 30}});
    p.FillKeep(on ? ArtPalette::gold : Grey(ArtPalette::gold));
    p.Stroke(outline, 2.4);
    if (on) {
        for (const double r : {8.0, 15.0}) {
            // Each wave opens 54 degrees above and below the speaker's axis. The outer one reaches
            // x 42, or 45 with its dark edge, so it stays within the 48 wide drawing.
            p.Arc(27, 24, r, -0.3 * pi, 0.3 * pi);
            p.StrokeKeep(outline, 6);
            p.Stroke(white, 3);
        }
    } else {
        // The two bars cross at 37, 24, in the space the waves take up when the sound is on.
        Slash(p, 31, 16, 43, 32);
        Slash(p, 31, 32, 43, 16);
    }
}

void MailIcon(Painter& p) {
    p.FitEvenly(48, 48);
    p.RoundedRect(4, 10, 40, 28, 4);
    p.FillKeep(white);
    p.Stroke(outline, 2.4);
    // The flap is an open line, so it is stroked only, with no fill.
    p.MoveTo(5, 12);
    p.LineTo(24, 27);
    p.LineTo(43, 12);
    p.Stroke(outline, 2.4);
    // The badge comes last so that it lies over the envelope's corner and the end of the flap.
    p.Circle(39, 12, 6);
    p.FillKeep(Hex(0xFF5A5A));
    p.Stroke(outline, 2);
}

void QuitIcon(Painter& p) {
    p.FitEvenly(48, 48);
    p.RoundedRect(8, 5, 22, 38, 3);
    p.FillKeep(Hex(0xB07A4A));
    p.Stroke(outline, 2.4);
    p.Circle(25, 25, 2);
    p.Fill(ArtPalette::gold);
    // The arrow starts at x 26, inside the door that ends at 30, and is painted after it so that
    // it seems to come out.
    p.Polygon({{26, 20}, {34, 20}, {34, 13}, {45, 24}, {34, 35}, {34, 28}, {26, 28}});
    p.FillKeep(white);
    p.Stroke(outline, 2.2);
}

void ResetIcon(Painter& p) {
    p.FitEvenly(48, 48);
    // The arc runs from -63 to 234 degrees and leaves a gap of 63. It starts near 30, 12, where
    // the arrowhead, painted afterwards, hides its blunt end.
    p.Arc(24, 25, 14, -0.35 * pi, 1.3 * pi);
    p.StrokeKeep(outline, 9);
    p.Stroke(Hex(0xFF7A6B), 5);
    p.Polygon({{30, 4}, {40, 15}, {26, 17}});
    p.FillKeep(Hex(0xFF7A6B));
    p.Stroke(outline, 2.2);
}

// A disk, the sign of a saved game everywhere: a blue body, its metal shutter and its white label.
void SavesIcon(Painter& p) {
    p.FitEvenly(48, 48);
    p.Polygon({{6, 6}, {36, 6}, {42, 12}, {42, 42}, {6, 42}});
    p.FillVerticalKeep(Hex(0x5DB8FF), Hex(0x2F74D8), 6, 42);
    p.Stroke(outline, 2.4);
    p.Rect(14, 6, 18, 12);
    p.FillKeep(Hex(0xDCE3EE));
    p.Stroke(outline, 2);
    p.Rect(25, 9, 4, 6);
    p.Fill(outline);
    p.RoundedRect(11, 25, 26, 14, 2);
    p.FillKeep(white);
    p.Stroke(outline, 2);
    // Two separate lines, the second shorter like the end of a text, share one path and one
    // stroke.
    p.MoveTo(15, 30);
    p.LineTo(33, 30);
    p.MoveTo(15, 34);
    p.LineTo(28, 34);
    p.Stroke(Hex(0xFF7A6B), 1.6);
}

void RateStar(Painter& p) {
    p.FitEvenly(54, 54);
    // The same star 2 units lower serves as the shadow, so it must be painted before the golden
    // one.
    p.Star(27, 29, 25, 11, 5);
    p.Fill(Color{0, 0, 0, 0.25f});
    p.Star(27, 27, 25, 11, 5);
    p.FillVerticalKeep(Hex(0xFFEB7A), ArtPalette::goldDark, 2, 50);
    p.GlossKeep(2, 50, 0.35f);
    p.Stroke(outline, 2.6);
}

void TextField(Painter& p) {
    const double w = p.Width();
    const double h = p.Height();
    const double line = std::max(1.5, std::min(w, h) * 0.03);
    // The box is inset by a full line width while the stroke reaches out by only half of it, so
    // the border is not cut off. A field 60 high gets a line of 1.8, one 40 high the minimum of
    // 1.5.
    p.RoundedRect(line, line, w - 2 * line, h - 2 * line, std::min(w, h) * 0.12);
    p.FillVerticalKeep(Hex(0xE9E2F6), ArtPalette::cream, 0, h);
    p.Stroke(outline, line);
}

bool DrawButton(Painter& p, std::string_view name) {
    // The look is taken before the comparisons, which see the name as TakeLook leaves it.
    const Look look = TakeLook(name);
    if (name == "SettingsButton") {
        SettingsButton(p, look);
    } else if (name == "SettingsRow") {
        ButtonFace(p, {Hex(0x8A74F0), Hex(0x5A40C8)}, look);
    } else if (name == "DangerButton") {
        ButtonFace(p, {Hex(0xFF7A6B), Hex(0xD63031)}, look);
    } else if (name == "TestButton") {
        ButtonFace(p, {Hex(0x9FB3C8), Hex(0x56697F)}, look);
    } else if (name == "SecretDot") {
        SecretDot(p, look);
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool SettingsArt::Draw(Painter& p, std::string_view name) {
    // DrawButton gets its own copy of the name, so the table below is searched with the name as it
    // was given.
    if (DrawButton(p, name)) {
        return true;
    }
    // A picture with an on and an off state has two names here that lead to one painter, so both
    // states keep the same shape. A new picture needs a painter and a row in this table.
    static constexpr ArtRecipe recipes[] = {
        {"SwitchOn", [](Painter& painter) { Switch(painter, true); }},
        {"SwitchOff", [](Painter& painter) { Switch(painter, false); }},
        {"MusicIcon", [](Painter& painter) { MusicIcon(painter, true); }},
        {"MusicIconOff", [](Painter& painter) { MusicIcon(painter, false); }},
        {"SoundIcon", [](Painter& painter) { SoundIcon(painter, true); }},
        {"SoundIconOff", [](Painter& painter) { SoundIcon(painter, false); }},
        {"MailIcon", MailIcon},
        {"QuitIcon", QuitIcon},
        {"ResetIcon", ResetIcon},
        {"SavesIcon", SavesIcon},
        {"RateStar", RateStar},
        {"TextField", TextField},
    };
    return DrawRecipe(p, name, recipes);
}
