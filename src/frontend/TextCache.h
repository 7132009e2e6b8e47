#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/Vector.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

// Texts as textures, rendered with the DejaVu fonts once for each text, size, weight and colour
// they are shown with (SDL blends a tinted copy several times slower than a plain one); texts not
// shown for a while are let go.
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

    explicit TextCache(SDL_Renderer* renderer);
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
    TTF_Font* Font(int pixelSize, bool bold);
    void CloseFonts();

    SDL_Renderer* renderer;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::unordered_map<std::string, Rendered> texts;
    std::string key;
    std::int64_t frame = 0;
    bool fontMissingReported = false;
};
