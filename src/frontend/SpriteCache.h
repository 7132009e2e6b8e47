#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Vector.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _cairo_surface cairo_surface_t;

// The game's pictures as textures, each drawn from its recipe once for each pixel size it is
// shown at, so that a frame only copies textures. Pictures not shown for a while are let go.
class SpriteCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false;  // every pixel covers fully: copied without blending
        // The largest rectangle of pixels that cover fully: copied at its own size, it hides what lies under it.
        SDL_Rect opaqueInside{};
        // Every pixel alike (a shade): the texture holds the colour alone, laid over with this cover,
        // and only a strip of textureHeight rows of it, which copies lay down band by band.
        bool uniform = false;
        float uniformCover = 1;
        int textureHeight = 0;
        std::int64_t lastUsedFrame = 0;
    };

    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The picture of that name at that size in pixels (at least 1 × 1), its colours multiplied by
    // the tint. SDL blends a tinted copy several times slower than a plain one, so the tint goes into
    // the pixels; its cover is kept to 32 steps, so that a fade makes no more than 32 pictures.
    const Picture& Get(std::string_view name, int width, int height, Color tint = Colors::White);
    // The same picture with a texture of its whole size, for a shade that is scaled or turned.
    const Picture& GetWhole(std::string_view name, int width, int height);
    // Between these two, pictures asked for and not yet made are only noted (and come back without a
    // texture); the second makes them, drawn side by side on several cores: for a first frame, when
    // every picture is new. Tinted pictures are left to be made when they are asked for.
    void StartGathering();
    void MakeGathered();
    // A tint's cover as it is drawn into pictures.
    static float StepCover(float cover);
    // The part of the picture scaled to width × height, as the software renderer scales it on every
    // copy (several times slower than it copies): made once for each size it is shown at, it is
    // copied unscaled to the same pixels. Null where it cannot be made.
    SDL_Texture* Scaled(const Picture& picture, const SDL_Rect& source, int width, int height);
    // Lets go of the pictures not asked for in the last few seconds of frames.
    void EndFrame();
    std::size_t Size() const { return pictures.size(); }
    // Whether pictures with a cover of their own are kept in textures whose pixels can be read.
    bool StreamsCoverPictures() const { return streamsCoverPictures; }
    // Pixels the kept textures hold.
    std::int64_t TexturePixels() const;
    // Off, shades are kept whole: for checking that their strips change nothing.
    bool keepsShadeStrips = true;

private:
    // A picture noted while gathering.
    struct Request {
        std::string key;
        std::string name;
        int width;
        int height;
        bool whole;
    };
    // A picture's pixels drawn, ready to become a texture.
    struct Drawn {
        cairo_surface_t* surface = nullptr;
        Picture picture;
        bool known = true;  // false: no recipe has the name, a plain tile was drawn
    };

    const Picture& Find(std::string_view name, int width, int height, Color tint, bool whole);
    Picture Make(std::string_view name, int width, int height, Color tint, bool whole);
    // Draws the picture's pixels; touches nothing of the cache's, so that it can run on any thread.
    Drawn DrawPixels(std::string_view name, int width, int height, Color tint, bool whole) const;
    // Makes the drawn pixels a texture and lets them go.
    Picture Upload(std::string_view name, Drawn& drawn);

    struct ScaledKey {
        SDL_Texture* texture;
        SDL_Rect source;
        int width;
        int height;
        bool operator==(const ScaledKey& other) const;
    };
    struct ScaledKeyHash {
        std::size_t operator()(const ScaledKey& scaled) const;
    };
    struct ScaledCopy {
        SDL_Texture* texture = nullptr;
        std::int64_t lastUsedFrame = 0;
    };

    SDL_Renderer* renderer;
    std::unordered_map<std::string, Picture> pictures;
    std::unordered_map<ScaledKey, ScaledCopy, ScaledKeyHash> scaledCopies;
    std::set<std::string, std::less<>> unknownNames;  // reported once each
    std::string key;                                  // reused, so that a look-up allocates nothing
    bool gathering = false;
    std::vector<Request> requests;
    Picture notYetMade;
    std::int64_t frame = 0;
    // SDL pixel formats of the pictures that cover fully and of those with a cover of their own.
    std::uint32_t opaqueFormat;
    std::uint32_t coverFormat;
    bool redFirst = false;  // the target lays red where cairo lays blue
    // Pictures with a cover of their own are kept in streaming textures, whose pixels the drawing
    // blends itself (CoverBlend).
    bool streamsCoverPictures = false;
};
