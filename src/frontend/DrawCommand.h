#pragma once

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <optional>

struct SDL_Texture;

// One copy of a texture (or one fill of a colour) into the picture, with everything that decides
// its pixels: two equal commands drawn over equal pixels leave equal pixels.
struct DrawCommand {
    SDL_Texture* texture = nullptr;  // null for a fill
    SDL_Rect source{};
    SDL_Rect destination{};
    bool blended = true;
    SDL_Color tint{};  // a fill's colour
    double angle = 0;
    SDL_Point pivot{};
    std::optional<SDL_Rect> clip;
    // The pixels it may change, within the output: its destination (turned, where it turns) cut to its clip.
    SDL_Rect footprint{};
    // The pixels it sets to its own whatever lay under them, which hides everything drawn there before.
    SDL_Rect cover{};

    // Drawn the same pixel for pixel when cut anywhere by a clip: a fill, or an upright copy at its
    // own size. A scaled or turned copy samples its texture afresh where it is cut.
    bool CutsExactly() const {
        return !texture || (angle == 0 && source.w == destination.w && source.h == destination.h);
    }

    bool operator==(const DrawCommand& other) const;
};
