#include "frontend/CoverBlend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface MakeSurface(int width, int height, Uint32 format) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), &SDL_FreeSurface);
}

std::uint32_t* Row(SDL_Surface& surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
}

// Our blender is used only for the pairs of formats where it gives SDL's pixels; on this machine it
// must give them for the formats the window uses, or the window falls back to SDL's slower blending.
TEST(CoverBlend, MatchesSdlForTheWindowsFormats) {
    EXPECT_TRUE(CoverBlend::MatchesSdl(SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888));
    EXPECT_TRUE(CoverBlend::MatchesSdl(SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_BGR888));
    // A cover in the low byte is not what it blends.
    EXPECT_FALSE(CoverBlend::MatchesSdl(SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_RGB888));
}

// Rows of every width round the four pixels it takes at a step, cut out of bigger pictures at odd
// places: each pixel as SDL's blended copy leaves it, and none outside the rectangle touched.
TEST(CoverBlend, BlendsEveryWidthAndPlaceAsSdl) {
    std::uint32_t seed = 7;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 1;
    };
    for (const int width : {1, 2, 3, 4, 5, 7, 8, 9, 13, 31}) {
        const int height = 5;
        Surface source = MakeSurface(40, 9, SDL_PIXELFORMAT_ARGB8888);
        Surface bySdl = MakeSurface(50, 12, SDL_PIXELFORMAT_RGB888);
        Surface byUs = MakeSurface(50, 12, SDL_PIXELFORMAT_RGB888);
        ASSERT_TRUE(source && bySdl && byUs);
        for (int y = 0; y < source->h; ++y) {
            for (int x = 0; x < source->w; ++x) {
                const std::uint32_t cover = x % 5 == 0 ? 0 : x % 5 == 1 ? 255 : next() % 256;
                Row(*source, y)[x] = (next() & 0xFFFFFF) | cover << 24;
            }
        }
        for (int y = 0; y < bySdl->h; ++y) {
            for (int x = 0; x < bySdl->w; ++x) {
                Row(*bySdl, y)[x] = Row(*byUs, y)[x] = next();
            }
        }
        SDL_Rect from{3, 2, width, height};
        SDL_Rect onto{5, 4, width, height};
        SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_BLEND);
        ASSERT_EQ(SDL_BlitSurface(source.get(), &from, bySdl.get(), &onto), 0);
        CoverBlend::Blend(Row(*source, from.y) + from.x, source->pitch, Row(*byUs, onto.y) + onto.x, byUs->pitch, width,
                          height);
        for (int y = 0; y < bySdl->h; ++y) {
            ASSERT_EQ(std::memcmp(Row(*bySdl, y), Row(*byUs, y), static_cast<std::size_t>(bySdl->w) * 4), 0)
                << "width " << width << ", row " << y;
        }
    }
}

}  // namespace
