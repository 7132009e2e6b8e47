/*
 * Writes icons as PNG files into a temporary folder, reads them back through SDL_image and judges
 * the decoded pixels. Read turns a file into a ReadIcon of ARGB values, and Alpha and Brightest
 * take those values apart for the checks. The same test runs at a small and a large size, and a
 * separate one covers a path that cannot be written.
 */
#include "frontend/AppIcon.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "store/TemporaryDirectory.h"

namespace {

// The icon's pixels as a PNG reader sees them, in SDL's ARGB8888.
struct ReadIcon {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    // Rows lie end to end without padding, so at width 48 the pixel (3, 2) is at index 99. Nothing
    // checks the range here; the callers assert the size first.
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

ReadIcon Read(const std::filesystem::path& file) {
    ReadIcon icon;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        // ADD_FAILURE does not stop the test, but the empty icon has width 0, so the caller's size
        // assertion ends it before a pixel is read.
        ADD_FAILURE() << "cannot read " << file << ": " << IMG_GetError();
        return icon;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    icon.width = argb->w;
    icon.height = argb->h;
    for (int y = 0; y < argb->h; ++y) {
        // The pitch counts bytes and may be more than four per pixel of width, so each row is
        // found by a byte offset and only its w pixels are copied.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * argb->pitch);
        icon.pixels.insert(icon.pixels.end(), row, row + argb->w);
    }
    SDL_FreeSurface(argb);
    return icon;
}

int Alpha(std::uint32_t pixel) { return static_cast<int>(pixel >> 24); }
int Brightest(std::uint32_t pixel) {
    // The largest of the three colour channels, so a saturated purple counts as bright: 0xFF2010A0
    // gives 0xA0, or 160.
    return static_cast<int>(std::max({(pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF}));
}

class AppIconTest : public testing::TestWithParam<int> {};

// The plain icon is a tile on a clear ground; the maskable one covers its whole square, and what a
// round mask cuts away (outside the middle circle four fifths across) is only the purple ground and
// its sparkles, never the truck's dark outline.
TEST_P(AppIconTest, PlainTileAndMaskableSquareKeepTheTruckInside) {
    const int size = GetParam();
    TemporaryDirectory folder;
    std::string error;
    ASSERT_TRUE(AppIcon::WritePng(folder.Path() / "plain.png", size, false, error)) << error;
    ASSERT_TRUE(AppIcon::WritePng(folder.Path() / "maskable.png", size, true, error)) << error;

    const ReadIcon plain = Read(folder.Path() / "plain.png");
    ASSERT_EQ(plain.width, size);
    ASSERT_EQ(plain.height, size);
    EXPECT_EQ(Alpha(plain.At(0, 0)), 0);
    EXPECT_EQ(Alpha(plain.At(size - 1, size - 1)), 0);
    EXPECT_EQ(Alpha(plain.At(size / 2, size / 2)), 255);
    // A tenth of the way down the middle column, row 4 of 48 or row 51 of 512, must already be on
    // the tile.
    EXPECT_EQ(Alpha(plain.At(size / 2, size / 10)), 255);

    const ReadIcon maskable = Read(folder.Path() / "maskable.png");
    ASSERT_EQ(maskable.width, size);
    ASSERT_EQ(maskable.height, size);
    const double centre = size / 2.0;
    // The radius, half of the four fifths: 19.2 pixels at size 48.
    const double safe = size * 0.4;
    int outside = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::uint32_t pixel = maskable.At(x, y);
            ASSERT_EQ(Alpha(pixel), 255) << x << ", " << y;
            // The half moves from a pixel's corner to its middle, which keeps the test
            // symmetrical: at size 48 the first and last columns lie 23.5 either side of the
            // centre.
            const double dx = x + 0.5 - centre;
            const double dy = y + 0.5 - centre;
            if (dx * dx + dy * dy > safe * safe) {
                ++outside;
                EXPECT_GE(Brightest(pixel), 0x90) << "a dark pixel outside the safe circle at " << x << ", " << y;
            }
        }
    }
    // The circle covers about half the square, so far more than a tenth lies outside it; this
    // shows that the brightness check did run on many pixels.
    EXPECT_GT(outside, size * size / 10);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AppIconTest, testing::Values(48, 512));

TEST(AppIconFile, AFolderThatIsNotThereIsAnErrorNotACrash) {
    TemporaryDirectory folder;
    std::string error;
    EXPECT_FALSE(AppIcon::WritePng(folder.Path() / "missing" / "icon.png", 48, false, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
