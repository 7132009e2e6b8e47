#pragma once

#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "frontend/DrawCommand.h"

// Where a picture must be drawn again to become the next one. The commands of both pictures are
// paired in order where they are equal; a pixel that only paired commands touch comes out the same
// (every command sets each pixel from the pixel under it alone), so only the commands left unpaired,
// gone or new, mark where to draw again. Their places are gathered on a grid of small tiles into
// rectangles that do not overlap; every scaled or turned command of the next picture that meets one
// lies wholly inside one, since such a copy is sampled afresh where a clip cuts it.
class ChangedRegions {
public:
    static constexpr int tileSize = 8;

    // The rectangles of the output to draw again, from the commands that made the picture before
    // to those of the next one; none when nothing changed.
    const std::vector<SDL_Rect>& Between(std::span<const DrawCommand> before, std::span<const DrawCommand> next,
                                         SDL_Point output);

private:
    // Pairs each next command with an equal one before it, keeping their order; marks the tiles of the rest.
    void PairCommands(std::span<const DrawCommand> before, std::span<const DrawCommand> next);
    void MarkTiles(const SDL_Rect& area);
    void GatherChangedTiles();
    // Makes every scaled or turned command that meets a rectangle lie wholly inside one.
    void KeepSampledCopiesWhole(std::span<const DrawCommand> next);
    // Rectangles side by side along a whole edge become one: each rectangle is drawn with every
    // command that meets it, so fewer of them draw the same pixels in fewer copies.
    void JoinNeighbours();

    int columns = 0;
    int rows = 0;
    SDL_Point size{};
    std::vector<std::pair<std::uint64_t, std::size_t>> beforeByHash;  // sorted: hash, then place
    std::vector<bool> beforePaired;
    std::vector<bool> changed;
    std::vector<SDL_Rect> regions;
    std::vector<SDL_Rect> whole;
    std::vector<SDL_Rect> pieces;
    struct Run {
        int from;
        int to;
        std::size_t region;
    };
    std::vector<Run> above;
    std::vector<Run> here;
};
