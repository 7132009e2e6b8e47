/*
 * Paints house adverts and the controls around them, choosing the picture by sprite name.
 * AdArt::Draw tries the advert prefixes first, then the fixed control names, and last the aliases
 * that SpriteArt paints. The advert layouts call Fit and then work in fixed design units, while
 * the controls measure themselves from the painter's own size. Illustration is shared by the three
 * advert layouts and borrows some game pictures from SpriteArt. Nothing is remembered between
 * calls.
 */
#include "frontend/AdArt.h"

#include <algorithm>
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

// Each house ad's two colours, top to bottom.
struct AdColours {
    std::string_view name;
    Color top;
    Color bottom;
};
// The names are matched exactly against the text after '#' in a sprite name, and Illustration
// compares the same names, so a rename has to be made in both places.
constexpr std::array<AdColours, 4> looks{{
    {"CrateEscape", Hex(0xFFB040), Hex(0xE8432C)},
    {"TurboTrucks", Hex(0x5BD0FF), Hex(0x1E4FD8)},
    {"SkyLift", Hex(0xB07CFF), Hex(0xD0399C)},
    {"BubblePop", Hex(0x3EE8C8), Hex(0x14A05A)},
}};

// The pointer refers into the constant table, so it stays valid for the whole run; null means an
// unknown advert.
const AdColours* LookOf(std::string_view creative) {
    const auto found =
        std::find_if(looks.begin(), looks.end(), [creative](const AdColours& look) { return look.name == creative; });
    return found == looks.end() ? nullptr : &*found;
}

// Another picture of the game, drawn into a rectangle of this one.
void Inset(Painter& p, std::string_view name, double x, double y, double w, double h) {
    // The inner painter draws on the same context, so the shift must be undone by Restore or
    // everything painted afterwards would be displaced.
    p.Save();
    p.Translate(x, y);
    Painter inner(p.Context(), w, h);
    SpriteArt::Draw(inner, name);
    p.Restore();
}

// Rays from a centre, every other one lighter: the cheerful burst behind an advert's picture.
void Sunburst(Painter& p, double cx, double cy, double radius, float alpha) {
    constexpr int rays = 18;
    // Stepping by 2 over 18 slices leaves nine wedges of 20 degrees with equal gaps. They gather
    // in one path, which a single fill then paints.
    for (int i = 0; i < rays; i += 2) {
        const double from = 2 * pi * i / rays;
        const double to = 2 * pi * (i + 1) / rays;
        p.MoveTo(cx, cy);
        p.LineTo(cx + std::cos(from) * radius, cy + std::sin(from) * radius);
        p.LineTo(cx + std::cos(to) * radius, cy + std::sin(to) * radius);
        p.Close();
    }
    p.Fill(Color{1, 1, 1, alpha});
}

void Bubble(Painter& p, double cx, double cy, double r) {
    p.Circle(cx, cy, r);
    p.FillRadialKeep(Color{1, 1, 1, 0.15f}, Color{0.7f, 1, 0.95f, 0.55f}, cx, cy, r);
    p.Stroke(Color{1, 1, 1, 0.9f}, std::max(1.5, r * 0.07));
    p.Ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.25, r * 0.14);
    p.Fill(Color{1, 1, 1, 0.85f});
}

void Tower(Painter& p, double x, double y, double w, double h) {
    const int floors = 7;
    const double floorHeight = h / floors;
    for (int floor = 0; floor < floors; ++floor) {
        const double top = y + floor * floorHeight;
        p.RoundedRect(x, top, w, floorHeight - 3, 4);
        p.FillVerticalKeep(Hex(0xFFF1D6), Hex(0xF6C98A), top, top + floorHeight);
        p.Stroke(outline, 2.5);
        for (int window = 0; window < 3; ++window) {
            p.RoundedRect(x + w * (0.12 + 0.3 * window), top + floorHeight * 0.25, w * 0.18, floorHeight * 0.42, 3);
            // Comparing parities gives a checkerboard: floor 0 has blue, yellow, blue windows and
            // floor 1 yellow, blue, yellow.
            p.Fill(floor % 2 == window % 2 ? Hex(0x6FD6FF) : Hex(0xFFE066));
        }
    }
    // The lift riding up its shaft, with an arrow.
    p.RoundedRect(x + w + 6, y, w * 0.22, h, 5);
    p.FillKeep(Hex(0x56657A));
    p.Stroke(outline, 2.5);
    p.RoundedRect(x + w + 8, y + h * 0.35, w * 0.22 - 4, floorHeight * 0.9, 4);
    p.FillKeep(ArtPalette::gold);
    p.Stroke(outline, 2);
}

// The picture of each house ad, in a rectangle of the design area.
void Illustration(Painter& p, std::string_view creative, double x, double y, double w, double h) {
    if (creative == "CrateEscape") {
        Inset(p, "BoxClosed", x + w * 0.05, y + h * 0.55, w * 0.42, h * 0.4);
        Inset(p, "BoxClosed", x + w * 0.53, y + h * 0.55, w * 0.42, h * 0.4);
        // Painted last so that it overlaps the two lower boxes: it ends at 0.6 of the height and
        // they begin at 0.55.
        Inset(p, "BoxClosed", x + w * 0.29, y + h * 0.2, w * 0.42, h * 0.4);
        p.Star(x + w * 0.8, y + h * 0.18, w * 0.12, w * 0.05, 5);
        p.FillKeep(Hex(0xFFF27A));
        p.Stroke(outline, 3);
    } else if (creative == "TurboTrucks") {
        for (int line = 0; line < 4; ++line) {
            const double ly = y + h * (0.3 + 0.12 * line);
            p.RoundedRect(x, ly, w * (0.22 - 0.04 * line), 8, 4);
            p.Fill(Color{1, 1, 1, 0.85f});
        }
        Inset(p, "Truck", x + w * 0.18, y + h * 0.15, w * 0.82, h * 0.75);
    } else if (creative == "SkyLift") {
        // Tower adds its lift shaft to the right of the width it is given, so it gets only part of
        // the rectangle. With w = 280 the building is 117.6 wide, and the shaft ends about 220
        // from the left edge.
        Tower(p, x + w * 0.25, y, w * 0.42, h);
    } else {
        // Reached by BubblePop and by any name without a branch of its own, so a new entry in
        // looks shows bubbles until it gets one.
        Bubble(p, x + w * 0.3, y + h * 0.55, w * 0.22);
        Bubble(p, x + w * 0.68, y + h * 0.38, w * 0.26);
        Bubble(p, x + w * 0.55, y + h * 0.82, w * 0.12);
        Bubble(p, x + w * 0.15, y + h * 0.2, w * 0.1);
        Bubble(p, x + w * 0.88, y + h * 0.78, w * 0.08);
    }
}

void FullScreenAd(Painter& p, const AdColours& look) {
    p.Fit(480, 854);
    p.Rect(0, 0, 480, 854);
    p.FillVertical(look.top, look.bottom, 0, 854);
    Sunburst(p, 240, 430, 620, 0.12f);
    // A darker band under the headline and the tagline keeps white letters readable on any colour.
    p.Rect(0, 105, 480, 150);
    p.Fill(Color{0, 0, 0, 0.22f});
    p.Circle(240, 420, 165);
    p.Fill(Color{1, 1, 1, 0.22f});
    // This square runs from 100 to 380 across and 280 to 560 down, which centres it on the pale
    // disc at (240, 420).
    Illustration(p, look.name, 100, 280, 280, 280);
    // The call to action, under its label.
    p.RoundedRect(120, 592, 240, 64, 32);
    p.ShadowKeep(4, 4, 0.35f);
    p.FillVerticalKeep(Hex(0xFFF27A), Hex(0xFFB703), 592, 656);
    p.GlossKeep(592, 656, 0.4f);
    p.Stroke(outline, 3.5);
    p.Rect(0, 812, 480, 42);
    p.Fill(Color{0, 0, 0, 0.3f});
}

void Banner(Painter& p, const AdColours& look) {
    p.Fit(472, 50);
    // The one-unit inset leaves room for the outer half of the two-unit stroke, which would
    // otherwise be cut at the edge.
    p.RoundedRect(1, 1, 470, 48, 10);
    p.FillHorizontalKeep(look.top, look.bottom, 0, 472);
    p.Stroke(Color{1, 1, 1, 0.8f}, 2);
    Illustration(p, look.name, 412, 3, 52, 44);
}

void MRec(Painter& p, const AdColours& look) {
    p.Fit(300, 250);
    p.RoundedRect(2, 2, 296, 246, 14);
    p.FillVerticalKeep(look.top, look.bottom, 0, 250);
    p.Stroke(outline, 3);
    p.Save();
    // The outline is laid again as a clip because the burst's radius of 260 reaches past the card,
    // and the dark band has square corners that would show outside the rounded ones.
    p.RoundedRect(2, 2, 296, 246, 14);
    p.Clip();
    Sunburst(p, 150, 80, 260, 0.14f);
    p.Rect(0, 160, 300, 90);
    p.Fill(Color{0, 0, 0, 0.28f});
    p.Unclip();
    p.Restore();
    // Drawn after the clip is gone; it ends at 148, above the dark band that starts at 160.
    Illustration(p, look.name, 80, 18, 140, 130);
}

void AdBadge(Painter& p) {
    p.RoundedRect(1.5, 1.5, p.Width() - 3, p.Height() - 3, p.Height() * 0.3);
    p.FillVerticalKeep(Hex(0xFFF27A), Hex(0xFFC300), 0, p.Height());
    p.Stroke(outline, std::max(1.5, p.Height() * 0.08));
}

// The shade multiplies only the disc's dark colour, not its opacity: 1 gives (0.05, 0.05, 0.1) and
// 3 gives the lighter (0.15, 0.15, 0.3) of the pressed state.
void AdClose(Painter& p, float shade) {
    const double r = p.Min() / 2 - 2;
    const double c = p.Min() / 2;
    p.Circle(c, c, r);
    p.FillKeep(Color{0.05f * shade, 0.05f * shade, 0.1f * shade, 0.72f});
    p.Stroke(Color{1, 1, 1, 0.9f}, std::max(2.0, r * 0.1));
    const double arm = r * 0.42;
    // Both arms of the cross go into one path, so one stroke draws them.
    p.MoveTo(c - arm, c - arm);
    p.LineTo(c + arm, c + arm);
    p.MoveTo(c + arm, c - arm);
    p.LineTo(c - arm, c + arm);
    p.Stroke(Color{1, 1, 1, 1}, std::max(3.0, r * 0.2));
}

void CountdownRing(Painter& p) {
    const double r = p.Min() / 2 - 2;
    const double c = p.Min() / 2;
    p.Circle(c, c, r);
    p.FillKeep(Color{0.05f, 0.05f, 0.1f, 0.6f});
    p.Stroke(Color{1, 1, 1, 0.75f}, std::max(2.0, r * 0.12));
}

void ProgressBack(Painter& p) {
    p.RoundedRect(1, 1, p.Width() - 2, p.Height() - 2, p.Height() / 2);
    p.FillKeep(Color{0, 0, 0, 0.45f});
    p.Stroke(Color{1, 1, 1, 0.85f}, 2);
}

void ProgressFill(Painter& p) {
    // Inset by 3 where ProgressBack is inset by 1, so at equal sizes the back's white edge stays
    // visible around the bar. The bar is painted at full length; no progress value enters here.
    p.RoundedRect(3, 3, p.Width() - 6, p.Height() - 6, (p.Height() - 6) / 2);
    p.FillHorizontalKeep(Hex(0xFFF27A), Hex(0xFF8A00), 0, p.Width());
    p.GlossKeep(3, p.Height() - 3, 0.4f);
    // Fully transparent, so it adds no colour; it finishes the path that the Keep calls leave in
    // place.
    p.Fill(Color{0, 0, 0, 0});
}

// The consent form's and the warning's buttons and card look like the game's own.
bool DrawAsInterface(Painter& p, std::string_view name) {
    struct Alias {
        std::string_view ours;
        std::string_view interface;
    };
    static constexpr Alias aliases[] = {
        {"AdCard", "PanelCard"},       {"AdShade", "PanelShade"},
        {"AdKeepButton", "BuyButton"}, {"AdLeaveButton", "UpgradeButton"},
        {"AdNoButton", "NavButton"},
    };
    for (const Alias& alias : aliases) {
        if (name.starts_with(alias.ours)) {
            // Whatever follows the alias is carried over, so a state suffix survives:
            // "AdNoButtonPressed" is looked up as "NavButtonPressed". SpriteArt's answer for that
            // name becomes the result.
            const std::string look = std::string(alias.interface) + std::string(name.substr(alias.ours.size()));
            return SpriteArt::Draw(p, look);
        }
    }
    return false;
}

}  // namespace

bool AdArt::Draw(Painter& p, std::string_view name) {
    // The three layouts share one signature, which lets the loop hold them as function pointers
    // beside their prefixes. "HouseBanner#SkyLift" calls Banner with SkyLift's colours.
    for (const auto& [prefix, draw] :
         {std::pair{std::string_view("HouseAd#"), &FullScreenAd}, std::pair{std::string_view("HouseBanner#"), &Banner},
          std::pair{std::string_view("HouseMRec#"), &MRec}}) {
        if (name.starts_with(prefix)) {
            const AdColours* look = LookOf(name.substr(prefix.size()));
            if (look) {
                draw(p, *look);
            }
            // An unknown advert returns false at once with nothing painted, without trying the
            // control names below.
            return look != nullptr;
        }
    }
    if (name == "AdBadge") {
        AdBadge(p);
    } else if (name == "AdClose" || name == "AdCloseDisabled") {
        AdClose(p, 1);
    } else if (name == "AdClosePressed") {
        AdClose(p, 3);
    } else if (name == "AdCountdownRing") {
        CountdownRing(p);
    } else if (name == "AdProgressBack") {
        ProgressBack(p);
    } else if (name == "AdProgressFill") {
        ProgressFill(p);
    } else if (name == "AdBannerBack") {
        p.Rect(0, 0, p.Width(), p.Height());
        p.Fill(Color{1, 1, 1, 1});
    } else {
        return DrawAsInterface(p, name);
    }
    return true;
}
