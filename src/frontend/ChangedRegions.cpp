/*
 * Works out which rectangles of the output must be drawn again, by comparing the draw commands of
 * two frames. Between runs four steps whose order matters: pairing equal commands and marking the
 * tiles of the rest, turning tiles into rectangles, widening these round copies that cannot be cut
 * exactly, and joining neighbours. The steps hand their results on in member buffers that are used
 * again at each call, so the returned list is valid only until the next Between.
 */
#include "frontend/ChangedRegions.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "frontend/RectCutting.h"

namespace {

using RectCutting::Contains;
using RectCutting::Subtract;

// Depends on the order of the values, so swapping two fields gives another hash.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
    return hash * 0xBF58476D1CE4E5B9ULL;
}

// Equal commands must hash alike, or they would never be paired. The reverse is not needed:
// PairCommands compares the commands themselves, so a clash of hashes costs time but not
// correctness.
std::uint64_t Hash(const DrawCommand& command) {
    std::uint64_t hash = Mix(0, reinterpret_cast<std::uintptr_t>(command.texture));
    for (const SDL_Rect* rect : {&command.source, &command.destination}) {
        // The step through 32 unsigned bits keeps a negative y from spreading its sign over x: (1,
        // -1) becomes 0x00000001FFFFFFFF.
        hash = Mix(hash, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(rect->x)) << 32) |
                             static_cast<std::uint32_t>(rect->y));
        hash = Mix(hash, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(rect->w)) << 32) |
                             static_cast<std::uint32_t>(rect->h));
    }
    std::uint32_t tint = 0;
    std::memcpy(&tint, &command.tint, sizeof tint);
    // Plus nought, so that a turn of -0 hashes as 0 does, to which it is equal.
    return Mix(Mix(hash, tint), std::bit_cast<std::uint64_t>(command.angle + 0.0));
}

}  // namespace

const std::vector<SDL_Rect>& ChangedRegions::Between(std::span<const DrawCommand> before,
                                                     std::span<const DrawCommand> next, SDL_Point output) {
    size = output;
    // Rounded up, so a part tile at the right or bottom edge still gets a column or row.
    columns = (output.x + tileSize - 1) / tileSize;
    rows = (output.y + tileSize - 1) / tileSize;
    changed.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), false);
    PairCommands(before, next);
    GatherChangedTiles();
    KeepSampledCopiesWhole(next);
    JoinNeighbours();
    return regions;
}

// Commands left without a partner mark their footprint, in the old frame because something
// vanished there and in the new because something appeared. With A B C before and A C D next, A
// and C pair, while B and D are marked.
void ChangedRegions::PairCommands(std::span<const DrawCommand> before, std::span<const DrawCommand> next) {
    beforeByHash.resize(before.size());
    for (std::size_t j = 0; j < before.size(); ++j) {
        beforeByHash[j] = {Hash(before[j]), j};
    }
    // Pairs sort by hash and then by index, so equal commands stand in drawing order.
    std::sort(beforeByHash.begin(), beforeByHash.end());
    beforePaired.assign(before.size(), false);
    // Each next command pairs with the first equal one after the last pair, keeping the order: a
    // few commands come or go between frames (however many boxes ride the lift), most stay.
    std::size_t from = 0;
    for (const DrawCommand& command : next) {
        const std::uint64_t hash = Hash(command);
        // Finds the first entry with this hash at or after index from; the loop then steps past
        // entries that merely share the hash.
        auto candidate = std::lower_bound(beforeByHash.begin(), beforeByHash.end(), std::pair{hash, from});
        while (candidate != beforeByHash.end() && candidate->first == hash && !(before[candidate->second] == command)) {
            ++candidate;
        }
        if (candidate == beforeByHash.end() || candidate->first != hash) {
            MarkTiles(command.footprint);
            continue;
        }
        beforePaired[candidate->second] = true;
        // Later commands may pair only further on. If A B becomes B A, B pairs and A is marked in
        // both frames, as a change of order can change what covers what.
        from = candidate->second + 1;
    }
    for (std::size_t j = 0; j < before.size(); ++j) {
        if (!beforePaired[j]) {
            MarkTiles(before[j].footprint);
        }
    }
}

void ChangedRegions::MarkTiles(const SDL_Rect& area) {
    if (area.w <= 0 || area.h <= 0) {
        return;
    }
    // The last pixel is x + w - 1, so an area exactly one tile wide, starting on a tile's edge,
    // marks one column. Both ends are held to the grid.
    const int lastColumn = std::min(columns - 1, (area.x + area.w - 1) / tileSize);
    const int lastRow = std::min(rows - 1, (area.y + area.h - 1) / tileSize);
    for (int row = std::max(0, area.y / tileSize); row <= lastRow; ++row) {
        const std::size_t rowStart = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns);
        for (int column = std::max(0, area.x / tileSize); column <= lastColumn; ++column) {
            changed[rowStart + static_cast<std::size_t>(column)] = true;
        }
    }
}

void ChangedRegions::GatherChangedTiles() {
    regions.clear();
    above.clear();
    // Runs of changed tiles in a row; a run with the same columns as one in the row above lengthens its rectangle.
    for (int row = 0; row < rows; ++row) {
        here.clear();
        const std::size_t rowStart = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns);
        for (int column = 0; column < columns;) {
            if (!changed[rowStart + static_cast<std::size_t>(column)]) {
                ++column;
                continue;
            }
            const int from = column;
            while (column < columns && changed[rowStart + static_cast<std::size_t>(column)]) {
                ++column;
            }
            const auto same = std::find_if(above.begin(), above.end(),
                                           [&](const Run& run) { return run.from == from && run.to == column; });
            const int top = row * tileSize;
            // The last row may reach past the output, so its height is cut; the width is cut
            // likewise below.
            const int height = std::min(tileSize, size.y - top);
            if (same != above.end()) {
                regions[same->region].h += height;
                here.push_back({from, column, same->region});
            } else {
                const int left = from * tileSize;
                regions.push_back({left, top, std::min(column * tileSize, size.x) - left, height});
                // Runs keep the region's index rather than a pointer, since push_back may move the
                // regions.
                here.push_back({from, column, regions.size() - 1});
            }
        }
        above.swap(here);
    }
}

void ChangedRegions::KeepSampledCopiesWhole(std::span<const DrawCommand> next) {
    // Rectangles that each hold whole the scaled and turned copies they meet; they grow into one
    // another where such copies overlap.
    whole.clear();
    bool grew = true;
    // A rectangle added in one pass can touch copies passed over earlier, so passes repeat until
    // one adds nothing. This ends, because each addition holds a copy that no rectangle held whole
    // before.
    while (grew) {
        grew = false;
        for (const DrawCommand& command : next) {
            const SDL_Rect& area = command.footprint;
            if (command.CutsExactly() || area.w <= 0 || area.h <= 0) {
                continue;
            }
            const auto meets = [&](const SDL_Rect& rect) { return SDL_HasIntersection(&rect, &area); };
            if (std::any_of(whole.begin(), whole.end(), [&](const SDL_Rect& rect) { return Contains(rect, area); }) ||
                (std::none_of(regions.begin(), regions.end(), meets) &&
                 std::none_of(whole.begin(), whole.end(), meets))) {
                continue;
            }
            SDL_Rect grown = area;
            // A union may reach rectangles the smaller one missed, so absorbing repeats until none
            // meets it. The whole rectangles therefore never overlap.
            for (bool absorbed = true; absorbed;) {
                absorbed = false;
                std::erase_if(whole, [&](const SDL_Rect& rect) {
                    if (!SDL_HasIntersection(&rect, &grown)) {
                        return false;
                    }
                    SDL_UnionRect(&rect, &grown, &grown);
                    absorbed = true;
                    return true;
                });
            }
            whole.push_back(grown);
            grew = true;
        }
    }
    // The plain rectangles keep only what lies outside the whole ones.
    for (const SDL_Rect& hole : whole) {
        pieces.clear();
        for (const SDL_Rect& region : regions) {
            Subtract(region, hole, [this](const SDL_Rect& piece) { pieces.push_back(piece); });
        }
        regions.swap(pieces);
    }
    regions.insert(regions.end(), whole.begin(), whole.end());
}

// Joins only rectangles that share a full side, so the union covers no extra pixels: {0, 0, 32,
// 32} and {32, 0, 32, 32} become {0, 0, 64, 32}. A join can make a new match with an earlier one,
// hence the outer loop.
void ChangedRegions::JoinNeighbours() {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            for (std::size_t j = i + 1; j < regions.size(); ++j) {
                SDL_Rect& a = regions[i];
                const SDL_Rect& b = regions[j];
                const bool besides = a.y == b.y && a.h == b.h && (a.x + a.w == b.x || b.x + b.w == a.x);
                const bool stacked = a.x == b.x && a.w == b.w && (a.y + a.h == b.y || b.y + b.h == a.y);
                if (besides || stacked) {
                    SDL_UnionRect(&a, &b, &a);
                    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    // The erase moved the next rectangle into place j, so j steps back to look at
                    // it.
                    --j;
                }
            }
        }
    }
}
