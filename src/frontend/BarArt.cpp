#include "frontend/BarArt.h"

#include <cmath>

#include "frontend/Painter.h"

namespace {

void TopBar(Painter& p) {
    p.Fit(480, 80);
    p.Rect(0, 0, 480, 72);
    p.FillVertical(Hex(0x6A4BE0), Hex(0x3F23A8), 0, 72);
    p.Rect(0, 68, 480, 12);
    p.FillVertical(Hex(0x2C1680), Hex(0x1E0F5C), 68, 80);
    p.Rect(0, 74, 480, 2);
    p.Fill(Hex(0xFFB347));
    p.Rect(0, 0, 480, 2);
    p.Fill(Color{1, 1, 1, 0.2f});
    for (int i = 0; i < 9; ++i) {
        p.Star(40 + i * 52.0, 12 + std::fmod(i * 23.0, 46), 2.2, 0.8, 4);
    }
    p.Fill(Color{1, 1, 1, 0.18f});
}

// Over the top bar, up to the screen's top edge where a notch's layout leaves room: the bar's colours
// reach up into the night of the phone's status bar.
void TopBarRoof(Painter& p) {
    const double w = p.Width();
    const double h = p.Height();
    p.Rect(0, 0, w, h);
    p.FillVertical(Hex(0x2C1680), Hex(0x6A4BE0), 0, h);
    for (int i = 0; i < 9; ++i) {
        p.Star(w * (0.06 + i * 0.11), h * (0.2 + std::fmod(i * 0.37, 0.6)), 2.2, 0.8, 4);
    }
    p.Fill(Color{1, 1, 1, 0.16f});
}

// A dark hollow in the top bar that holds a figure.
void Pocket(Painter& p) {
    const double h = p.Height();
    p.RoundedRect(0, 0, p.Width(), h, h * 0.28);
    p.FillVerticalKeep(Color{0.06f, 0.02f, 0.22f, 0.42f}, Color{0.08f, 0.03f, 0.25f, 0.26f}, 0, h);
    p.Stroke(Color{1, 1, 1, 0.1f}, 1.5);
}

// Under the top bar: a deep band with a soft light along its top, so that the booster buttons stand out.
void BoosterStrip(Painter& p) {
    p.Fit(480, 76);
    p.Rect(0, 0, 480, 76);
    p.FillVertical(Hex(0x251357), Hex(0x3A2284), 0, 76);
    p.Rect(0, 0, 480, 6);
    p.FillVertical(Color{0, 0, 0, 0.35f}, Color{0, 0, 0, 0}, 0, 6);
    for (int i = 0; i < 12; ++i) {
        p.Star(20 + i * 40.0, 14 + std::fmod(i * 31.0, 50), 1.8, 0.7, 4);
    }
    p.Fill(Color{1, 1, 1, 0.14f});
    p.Rect(0, 72, 480, 4);
    p.FillVertical(Hex(0xFFB347), Hex(0xC9731C), 72, 76);
}

// The foot of the screen: the street's kerb in the dark, where a banner may show.
void BannerStrip(Painter& p) {
    p.Fit(480, 56);
    p.Rect(0, 0, 480, 56);
    p.FillVertical(Hex(0x2A2440), Hex(0x17132A), 0, 56);
    p.Rect(0, 0, 480, 4);
    p.FillVertical(Hex(0xFFB347), Hex(0xC9731C), 0, 4);
    p.Rect(0, 4, 480, 5);
    p.FillVertical(Color{0, 0, 0, 0.35f}, Color{0, 0, 0, 0}, 4, 9);
}

// The shadow a band casts on what slides under it: dark at the band, gone a few pixels away.
void Shadow(Painter& p, bool below) {
    const double h = p.Height();
    p.Rect(0, 0, p.Width(), h);
    const Color dark{0.05f, 0.02f, 0.12f, 0.45f};
    const Color none{0.05f, 0.02f, 0.12f, 0};
    if (below) {
        p.FillVertical(dark, none, 0, h);
    } else {
        p.FillVertical(none, dark, 0, h);
    }
}

void ShadowBelow(Painter& p) {
    Shadow(p, true);
}

void ShadowAbove(Painter& p) {
    Shadow(p, false);
}

}  // namespace

bool BarArt::Draw(Painter& p, std::string_view name) {
    struct Recipe {
        std::string_view name;
        void (*draw)(Painter&);
    };
    static constexpr Recipe recipes[] = {
        {"TopBar", TopBar},           {"TopBarRoof", TopBarRoof},
        {"Pocket", Pocket},           {"BoosterStrip", BoosterStrip},
        {"BannerStrip", BannerStrip}, {"ShadowBelow", ShadowBelow},
        {"ShadowAbove", ShadowAbove},
    };
    for (const Recipe& recipe : recipes) {
        if (recipe.name == name) {
            recipe.draw(p);
            return true;
        }
    }
    return false;
}
