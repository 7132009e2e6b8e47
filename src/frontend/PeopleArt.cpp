/*
 * Paints the picture that a name asks for, layer by layer from back to front, so the order of the
 * shapes decides what covers what. Draw turns the name into a row of the look table or a part of
 * the manager. Worker sets up its design area and hands the head to Face and HardHat; WorkerCard
 * paints a background and runs Worker inside it. The manager shares Face but has his own body, cap
 * and arm. The figures change the context's transform and leave it changed, so a caller that draws
 * on has to save and restore it.
 */
#include "frontend/PeopleArt.h"

#include <array>
#include <numbers>

#include "frontend/ArtPalette.h"
#include "frontend/Painter.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr Color outline = ArtPalette::outline;

enum class Feature { None, Moustache, Ponytail, Glasses, Beard, Curls };

// What sets one figure apart from another; the drawing code is the same for each. Face reads the
// skin, hair and feature, the rest is for the body and the hat.
struct WorkerLook {
    Color skin;
    Color hat;
    Color overalls;
    Color shirt;
    Color hair;
    Feature feature;
};

// The position in this table is the digit in the picture's name, so reordering the rows changes
// who appears under a name.
constexpr std::array<WorkerLook, 6> workerLooks{{
    {Hex(0xF6C9A0), Hex(0xFFD23F), Hex(0x3B7DD8), Hex(0xF4F4F4), Hex(0x6B4226), Feature::Moustache},
    {Hex(0xC68642), Hex(0xFF7A3D), Hex(0x2FAE8E), Hex(0xFFE9A8), Hex(0x2B1B10), Feature::Ponytail},
    {Hex(0xFFDBB8), Hex(0x4FC3F7), Hex(0xE5533D), Hex(0xFFFFFF), Hex(0xE0A040), Feature::Glasses},
    {Hex(0x8D5524), Hex(0xFFFFFF), Hex(0x6A4FC9), Hex(0xBFE3FF), Hex(0x1A120C), Feature::Beard},
    {Hex(0xE8B48A), Hex(0x7ED957), Hex(0xF0A030), Hex(0xFFF3F3), Hex(0xB0342A), Feature::Curls},
    {Hex(0xF2D0B5), Hex(0xFF6FA8), Hex(0x4A5A6A), Hex(0xE8F6E8), Hex(0x8A8A8A), Feature::None},
}};

// Sizes are shares of the head's radius r, but line widths are fixed. Ponytail and curls come
// before the head, which hides their inner parts; beard, glasses and moustache lie on top of it.
void Face(Painter& p, double cx, double cy, double r, const WorkerLook& look) {
    if (look.feature == Feature::Ponytail) {
        p.Ellipse(cx + r * 0.95, cy + r * 0.2, r * 0.35, r * 0.7);
        p.FillKeep(look.hair);
        p.Stroke(outline, 1.2);
    }
    if (look.feature == Feature::Curls) {
        // The angle is measured from straight up, and each step adds a circle on both sides: at
        // 0.8 they sit above the middle of the head, at 2.0 below it.
        for (double a = 0.8; a < 2.4; a += 0.4) {
            p.Circle(cx - r * std::numbers::sqrt2 * 0.7 * std::sin(a), cy + r * 0.1 - std::cos(a) * r * 0.4, r * 0.28);
            p.Circle(cx + r * std::numbers::sqrt2 * 0.7 * std::sin(a), cy + r * 0.1 - std::cos(a) * r * 0.4, r * 0.28);
        }
        p.FillKeep(look.hair);
        p.Stroke(outline, 1);
    }
    p.Circle(cx, cy, r);
    // The light centre is up and to the left of the middle, which makes the head look round.
    p.FillRadialKeep(Shade(look.skin, 0.15f), look.skin, cx - r * 0.3, cy - r * 0.3, r * 1.2);
    p.Stroke(outline, 1.6);
    if (look.feature == Feature::Beard) {
        p.MoveTo(cx - r * 0.9, cy + r * 0.05);
        p.CurveTo(cx - r * 0.8, cy + r * 1.15, cx + r * 0.8, cy + r * 1.15, cx + r * 0.9, cy + r * 0.05);
        // The second curve returns higher up than the first, so the beard is a crescent that
        // leaves the middle of the face free.
        p.CurveTo(cx + r * 0.5, cy + r * 0.5, cx - r * 0.5, cy + r * 0.5, cx - r * 0.9, cy + r * 0.05);
        p.FillKeep(look.hair);
        p.Stroke(outline, 1.2);
    }
    p.Circle(cx - r * 0.38, cy + r * 0.02, r * 0.13);
    p.Circle(cx + r * 0.38, cy + r * 0.02, r * 0.13);
    p.Fill(outline);
    p.Circle(cx - r * 0.62, cy + r * 0.38, r * 0.16);
    p.Circle(cx + r * 0.62, cy + r * 0.38, r * 0.16);
    p.Fill(Color{1, 0.45f, 0.45f, 0.45f});
    if (look.feature == Feature::Glasses) {
        p.Circle(cx - r * 0.38, cy + r * 0.02, r * 0.3);
        p.Circle(cx + r * 0.38, cy + r * 0.02, r * 0.3);
        // The move starts a new line for the bridge, so it is not joined to the second rim.
        p.MoveTo(cx - r * 0.08, cy);
        p.LineTo(cx + r * 0.08, cy);
        p.Stroke(outline, 1.2);
    }
    if (look.feature == Feature::Moustache) {
        p.Ellipse(cx - r * 0.2, cy + r * 0.42, r * 0.24, r * 0.12);
        p.Ellipse(cx + r * 0.2, cy + r * 0.42, r * 0.24, r * 0.12);
        p.Fill(look.hair);
    } else {
        // A moustache takes the place of the mouth. With y downwards, these angles run along the
        // lower half of the circle and give a smile.
        p.Arc(cx, cy + r * 0.3, r * 0.3, 0.15 * pi, 0.85 * pi);
        p.Stroke(outline, 1.3);
    }
}

// Here cy is not the head's centre: Worker passes 19 for a head at 24, which puts the brim at rows
// 16 to 19, above the eyes.
void HardHat(Painter& p, double cx, double cy, double r, Color hat) {
    p.MoveTo(cx - r * 1.05, cy - r * 0.15);
    p.CurveTo(cx - r * 1.05, cy - r * 1.35, cx + r * 1.05, cy - r * 1.35, cx + r * 1.05, cy - r * 0.15);
    p.Close();
    p.FillVerticalKeep(Shade(hat, 0.3f), hat, cy - r * 1.2, cy - r * 0.15);
    p.Stroke(outline, 1.5);
    p.RoundedRect(cx - r * 1.3, cy - r * 0.3, r * 2.6, r * 0.3, r * 0.15);
    p.FillKeep(Shade(hat, -0.1f));
    p.Stroke(outline, 1.3);
    // The ridge starts 1.15 r above cy while the dome's curve peaks at 1.05 r, so it stands out a
    // little at the top.
    p.RoundedRect(cx - r * 0.15, cy - r * 1.15, r * 0.3, r * 0.9, r * 0.1);
    p.Fill(Shade(hat, 0.45f));
}

void Worker(Painter& p, const WorkerLook& look) {
    p.FitEvenly(46, 92);
    p.Ellipse(23, 89, 16, 3);
    p.Fill(Color{0, 0, 0, 0.25f});
    // The legs span 13 to 21 and 25 to 33, mirrored about the figure's middle at 23; a new x has
    // to keep that balance.
    for (double x : {13.0, 25.0}) {
        p.RoundedRect(x, 60, 8, 26, 3);
        p.FillKeep(Shade(look.overalls, -0.2f));
        p.Stroke(outline, 1.4);
        p.RoundedRect(x - 1.5, 83, 11, 6, 3);
        p.FillKeep(Hex(0x4A3426));
        p.Stroke(outline, 1.2);
    }
    // The arms come before the torso, which covers their inner edges at the shoulders.
    for (double x : {4.0, 35.0}) {
        p.RoundedRect(x, 37, 7, 22, 3.5);
        p.FillKeep(look.shirt);
        p.Stroke(outline, 1.4);
        p.Circle(x + 3.5, 60, 3.6);
        p.FillKeep(look.skin);
        p.Stroke(outline, 1.2);
    }
    p.RoundedRect(10, 35, 26, 30, 6);
    p.FillVerticalKeep(look.shirt, Shade(look.shirt, -0.1f), 35, 65);
    p.Stroke(outline, 1.6);
    p.MoveTo(12, 46);
    p.LineTo(34, 46);
    p.LineTo(34, 63);
    p.CurveTo(34, 66, 32, 68, 29, 68);
    p.LineTo(17, 68);
    p.CurveTo(14, 68, 12, 66, 12, 63);
    p.Close();
    p.FillVerticalKeep(look.overalls, Shade(look.overalls, -0.15f), 46, 68);
    p.Stroke(outline, 1.5);
    // The straps overlap the bib's top edge at row 46, and the buttons drawn later cover their
    // lower ends.
    p.MoveTo(14, 36);
    p.LineTo(15, 47);
    p.MoveTo(32, 36);
    p.LineTo(31, 47);
    p.Stroke(Shade(look.overalls, -0.1f), 2.5);
    p.RoundedRect(18, 50, 10, 7, 2);
    p.FillKeep(Shade(look.overalls, 0.2f));
    p.Stroke(outline, 1);
    p.Circle(15, 47, 1.3);
    p.Circle(31, 47, 1.3);
    p.Fill(ArtPalette::gold);
    // The hat has to follow the face, as it covers the top of the head.
    Face(p, 23, 24, 10, look);
    HardHat(p, 23, 19, 10, look.hat);
}

void WorkerCard(Painter& p, const WorkerLook& look) {
    p.FitEvenly(120, 120);
    p.RoundedRect(4, 4, 112, 112, 16);
    p.ShadowKeep(3, 2, 0.35f);
    p.FillVerticalKeep(Shade(look.hat, 0.55f), Shade(look.hat, 0.1f), 4, 116);
    p.Stroke(outline, 3);
    // Stroke has cleared the path, so the card's shape is built again to serve as the clip.
    p.RoundedRect(4, 4, 112, 112, 16);
    p.Clip();
    p.Circle(60, 60, 70);
    p.FillRadialKeep(Color{1, 1, 1, 0.45f}, Color{1, 1, 1, 0}, 60, 40, 70);
    // This transparent fill adds no colour; it clears the circle, which would otherwise be filled
    // along with the worker's first shape.
    p.Fill(Color{0, 0, 0, 0});
    // Half of the enlarged width is 46 * 1.4 / 2 = 46 * 0.7, which centres the figure on 60. Its
    // height of 128.8 runs past the card's edge at 116, so the clip cuts it off above the boots.
    p.Translate(60 - 46 * 0.7, 10);
    p.Scale(1.4, 1.4);
    // This size equals Worker's design area, so its fit changes nothing and the scale above
    // decides. The shared context keeps the clip in force.
    Painter figure(p.Context(), 46, 92);
    Worker(figure, look);
    // Also takes back the move and scale above, as they came after Clip.
    p.Unclip();
}

// ---- The manager, facing the truck, his right arm a separate part so he can wave.

constexpr Color managerSkin = Hex(0xF1C27D);
constexpr Color managerShirt = Hex(0x4C8BF5);

// The area is stretched to the painter's size, so Manager has to pass the arm's share of the whole
// picture to keep its proportions.
void ManagerArm(Painter& p) {
    p.Fit(10, 27);
    p.RoundedRect(1.5, 0.5, 7, 20, 3.5);
    p.FillKeep(managerShirt);
    p.Stroke(outline, 1.3);
    p.Circle(5, 22, 4);
    p.FillKeep(managerSkin);
    p.Stroke(outline, 1.2);
}

void ManagerBody(Painter& p) {
    p.Fit(44, 84);
    p.Ellipse(22, 81, 16, 3);
    p.Fill(Color{0, 0, 0, 0.25f});
    for (double x : {12.0, 23.0}) {
        p.RoundedRect(x, 56, 9, 24, 3);
        p.FillKeep(Hex(0x2E3A59));
        p.Stroke(outline, 1.4);
        p.RoundedRect(x - 1, 77, 11, 5, 2.5);
        p.FillKeep(Hex(0x3A2A20));
        p.Stroke(outline, 1.1);
    }
    p.RoundedRect(10, 32, 24, 28, 6);
    p.FillVerticalKeep(managerShirt, Shade(managerShirt, -0.15f), 32, 60);
    p.Stroke(outline, 1.6);
    // The safety vest with its bright stripes.
    p.MoveTo(11, 36);
    p.LineTo(18, 33);
    // The neckline dips to this point and leaves the shirt visible above it.
    p.LineTo(22, 44);
    p.LineTo(26, 33);
    p.LineTo(33, 36);
    p.LineTo(33, 58);
    p.LineTo(11, 58);
    p.Close();
    p.FillKeep(Hex(0xFF8A1F));
    p.Stroke(outline, 1.3);
    p.Rect(11, 48, 22, 3);
    p.Fill(Hex(0xF5F5F5));
    // The left arm holds a clipboard.
    p.RoundedRect(3, 36, 7, 17, 3.5);
    p.FillKeep(managerShirt);
    p.Stroke(outline, 1.3);
    p.RoundedRect(1, 46, 13, 16, 2);
    p.FillKeep(Hex(0xB5835A));
    p.Stroke(outline, 1.3);
    p.Rect(3, 49, 9, 11);
    p.Fill(Hex(0xFFFFFF));
    p.MoveTo(4.5, 52);
    p.LineTo(10.5, 52);
    p.MoveTo(4.5, 55);
    p.LineTo(10.5, 55);
    p.Stroke(Hex(0x9AA6B4), 0.8);
    // The hand comes after the board and paper so that it seems to hold them.
    p.Circle(7, 50, 3);
    p.FillKeep(managerSkin);
    p.Stroke(outline, 1.1);
    // The head under a cap.
    const WorkerLook face{managerSkin, Hex(0xE53935), managerShirt, managerShirt, Hex(0x4A3020), Feature::Moustache};
    // The look's hat colour is not used by Face; the cap below brings its own reds.
    Face(p, 22, 21, 10, face);
    p.MoveTo(12, 18);
    p.CurveTo(12, 6, 32, 6, 32, 18);
    p.Close();
    p.FillVerticalKeep(Hex(0xFF5A4E), Hex(0xD32F2F), 8, 18);
    p.Stroke(outline, 1.4);
    p.MoveTo(30, 15);
    p.CurveTo(36, 15, 40, 16, 40, 18.5);
    p.LineTo(28, 18.5);
    p.Close();
    p.FillKeep(Hex(0xB71C1C));
    p.Stroke(outline, 1.2);
}

void Manager(Painter& p) {
    // ManagerBody scales the context to its design area, which has to be undone because the arm is
    // placed in picture pixels.
    p.Save();
    ManagerBody(p);
    p.Restore();
    const double sx = p.Width() / 44;
    const double sy = p.Height() / 84;
    // The arm's 10 by 27 area is centred on (34.8, 45.4) of the body's design. In an 88 by 168
    // picture both factors are 2, so its corner lands at (59.6, 63.8) and it measures 20 by 54.
    p.Translate((34.8 - 5) * sx, (45.4 - 13.5) * sy);
    Painter arm(p.Context(), 10 * sx, 27 * sy);
    ManagerArm(arm);
}

}  // namespace

bool PeopleArt::Draw(Painter& p, std::string_view name) {
    // Accepts the prefix plus exactly one digit within the table: "Worker3" gives 3, "Worker6"
    // gives -1. "WorkerCard2" is too long for the prefix "Worker", so the two checks below cannot
    // be confused.
    const auto indexAfter = [name](std::string_view prefix) {
        if (!name.starts_with(prefix) || name.size() != prefix.size() + 1) {
            return -1;
        }
        const char digit = name.back();
        return digit >= '0' && digit < '0' + static_cast<int>(workerLooks.size()) ? digit - '0' : -1;
    };
    if (const int worker = indexAfter("Worker"); worker >= 0) {
        Worker(p, workerLooks[static_cast<std::size_t>(worker)]);
        return true;
    }
    if (const int card = indexAfter("WorkerCard"); card >= 0) {
        WorkerCard(p, workerLooks[static_cast<std::size_t>(card)]);
        return true;
    }
    if (name == "Manager") {
        Manager(p);
    } else if (name == "Manager#Body") {
        ManagerBody(p);
    } else if (name == "Manager#Arm") {
        ManagerArm(p);
    } else {
        // An unknown name, including a worker's digit out of range, ends here with nothing drawn.
        return false;
    }
    return true;
}
