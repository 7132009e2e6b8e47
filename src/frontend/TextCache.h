#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/Vector.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

// Texts as textures, rendered with the DejaVu fonts once for each text, size, weight and colour
// they are shown with (SDL blends a tinted copy several times slower than a plain one); texts not
// shown for a while are let go. Each weight's font is opened once and set to the size asked for:
// a font open at each size would keep its own copy of the font's tables.
class TextCache {
public:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::int64_t lastUsedFrame = 0;
    };

    // How the lines of a broken text line up.
    enum class LineAlign { Left, Centre, Right };

    // Streaming, the texts are kept in streaming textures, whose pixels the drawing blends itself
    // (CoverBlend): where the picture cache keeps its pictures so.
    TextCache(SDL_Renderer* renderer, bool streaming);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text at a font size in pixels, in a colour whose cover is kept to the picture cache's steps;
    // wrapWidth > 0 breaks lines at that width and lines them up. Null for an empty text or when no
    // font could be opened.
    const Rendered* Get(const std::string& text, int pixelSize, bool bold, Color colour, int wrapWidth = 0,
                        LineAlign align = LineAlign::Left);
    void EndFrame();

private:
    struct OpenFont {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
    };

    TTF_Font* Font(int pixelSize, bool bold);

    SDL_Renderer* renderer;
    OpenFont regular;
    OpenFont boldFace;
    std::unordered_map<std::string, Rendered> texts;
    std::string key;  // reused, so that a look-up allocates nothing
    std::int64_t frame = 0;
    bool fontMissingReported = false;
    bool streamsTexts = false;  // in streaming textures, whose pixels the drawing blends itself
};
