#include "frontend/AppIcon.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <cstdint>
#include <cstring>

#include "frontend/Painter.h"
#include "frontend/SpriteArt.h"

namespace {

// The icon is designed on a square of this side.
constexpr double side = 100;

// The top bar's colours.
constexpr Color barTop = Hex(0x6A4BE0);
constexpr Color barBottom = Hex(0x3F23A8);
constexpr Color barEdge = Hex(0x1E0F5C);
constexpr Color barStripe = Hex(0xFFB347);

// Draws the named picture of the game over the rectangle, in design units.
void DrawPicture(Painter& p, const char* name, double x, double y, double w, double h) {
    p.Save();
    p.Translate(x, y);
    Painter picture(p.Context(), w, h);
    SpriteArt::Draw(picture, name);
    p.Restore();
}

// The top bar's sparkles, the ground and the truck on it, the truck the given width across.
void Scene(Painter& p, double width) {
    constexpr double sparkles[][3] = {{24, 20, 2.6}, {47, 13, 1.8}, {70, 21, 2.2}, {83, 36, 1.6}, {18, 82, 1.8},
                                      {78, 84, 2.4}};
    for (const auto& sparkle : sparkles) {
        p.Star(sparkle[0], sparkle[1], sparkle[2], sparkle[2] * 0.36, 4);
    }
    p.Fill(Color{1, 1, 1, 0.3f});
    const double x = (side - width) / 2;
    // The truck's picture is 180 × 110, its wheels' feet at 97 of 110.
    const double truckHeight = width * 110 / 180;
    const double truckTop = side / 2 - truckHeight * 0.52;
    const double road = truckTop + truckHeight * 97 / 110;
    p.RoundedRect(x - width * 0.01, road - 1, width * 1.02, width * 0.07, width * 0.035);
    p.Fill(barStripe);
    DrawPicture(p, "Truck", x, truckTop, width, truckHeight);
}

}  // namespace

void AppIcon::Draw(Painter& p, bool maskable) {
    p.Save();
    p.FitEvenly(side, side);
    if (maskable) {
        p.Rect(0, 0, side, side);
        p.FillVertical(barTop, barBottom, 0, side);
        // The safe circle is 80 across: the truck's corners stay inside it.
        Scene(p, 66);
    } else {
        p.RoundedRect(3, 3, side - 6, side - 6, 21);
        p.FillVerticalKeep(barTop, barBottom, 3, side - 3);
        p.GlossKeep(3, side - 3, 0.18f);
        p.Stroke(barEdge, 2.5);
        Scene(p, 84);
    }
    p.Restore();
}

SDL_Surface* AppIcon::Picture(int size, bool maskable) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cairo = cairo_create(surface);
    Painter painter(cairo, size, size);
    Draw(painter, maskable);
    cairo_destroy(cairo);
    cairo_surface_flush(surface);

    // Cairo keeps its colours multiplied by their cover; a PNG or a window's icon keeps them undivided.
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            unsigned char* at = data + static_cast<std::ptrdiff_t>(y) * stride + x * 4;
            std::uint32_t pixel;
            std::memcpy(&pixel, at, 4);
            const std::uint32_t alpha = pixel >> 24;
            if (alpha == 0 || alpha == 255) {
                continue;
            }
            const auto divide = [alpha](std::uint32_t channel) { return (channel * 255 + alpha / 2) / alpha; };
            pixel = (alpha << 24) | (divide((pixel >> 16) & 0xFF) << 16) | (divide((pixel >> 8) & 0xFF) << 8) |
                    divide(pixel & 0xFF);
            std::memcpy(at, &pixel, 4);
        }
    }
    SDL_Surface* borrowed = SDL_CreateRGBSurfaceWithFormatFrom(data, size, size, 32, stride, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* picture = borrowed ? SDL_DuplicateSurface(borrowed) : nullptr;
    SDL_FreeSurface(borrowed);
    cairo_surface_destroy(surface);
    return picture;
}

bool AppIcon::WritePng(const std::filesystem::path& file, int size, bool maskable, std::string& error) {
    SDL_Surface* picture = Picture(size, maskable);
    if (!picture) {
        error = SDL_GetError();
        return false;
    }
    const bool written = IMG_SavePNG(picture, file.string().c_str()) == 0;
    if (!written) {
        error = IMG_GetError();
    }
    SDL_FreeSurface(picture);
    return written;
}
