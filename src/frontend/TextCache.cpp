/*
 * Renders texts with the DejaVu fonts into textures and keeps them, so that a text shown again
 * with the same look is only looked up. Get builds a key from the text and its look, and on a miss
 * renders through one of two open fonts, fades the pixels and makes the texture. EndFrame moves
 * the frame count that Get stamps on entries and destroys the stale ones, so a result must not be
 * kept across frames without asking again.
 */
#include "frontend/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "frontend/CacheKey.h"
#include "frontend/SpriteCache.h"

namespace {

constexpr const char* regularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Texts change often (coins, countdowns): those unused for two seconds of frames are let go.
constexpr std::int64_t keepFrames = 120;
// Sizes beyond these are not worth a font: nothing that small can be read, nothing that big is drawn.
constexpr int smallestSize = 4;
constexpr int largestSize = 400;

}  // namespace

TextCache::TextCache(SDL_Renderer* target, bool streaming) : renderer(target), streamsTexts(streaming) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Cannot start the font library: ") + TTF_GetError());
    }
}

// The fonts are closed before TTF_Quit, which shuts down the library they belong to. The textures
// belong to the renderer, so the cache must be destroyed before it.
TextCache::~TextCache() {
    for (auto& [text, rendered] : texts) {
        SDL_DestroyTexture(rendered.texture);
    }
    for (const OpenFont* open : {&regular, &boldFace}) {
        if (open->font) {
            TTF_CloseFont(open->font);
        }
    }
    TTF_Quit();
}

// Each face is opened once and then resized to whatever the text at hand needs, so the font
// returned has the right size only until the next call for that face.
TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    OpenFont& open = bold ? boldFace : regular;
    if (!open.font) {
        // After a failed opening no file is tried again, or a missing font would be sought and
        // logged for every text in every frame.
        if (fontMissingReported) {
            return nullptr;
        }
        open.font = TTF_OpenFont(bold ? boldFont : regularFont, pixelSize);
        if (!open.font) {
            fontMissingReported = true;
            Log::Error(std::string("Cannot open the DejaVu font (install fonts-dejavu-core): ") + TTF_GetError());
            return nullptr;
        }
        TTF_SetFontHinting(open.font, TTF_HINTING_LIGHT);
        open.pixelSize = pixelSize;
    }
    if (open.pixelSize != pixelSize) {
        // On failure the noted size stays the old one, so the next call tries again.
        if (TTF_SetFontSize(open.font, pixelSize) != 0) {
            Log::Error("Cannot set the font to " + std::to_string(pixelSize) + " pixels: " + TTF_GetError());
            return nullptr;
        }
        open.pixelSize = pixelSize;
    }
    return open.font;
}

const TextCache::Rendered* TextCache::Get(const std::string& text, int pixelSize, bool bold, Color colour,
                                          int wrapWidth, LineAlign align) {
    if (text.empty()) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, smallestSize, largestSize);
    // Stepping the cover before it enters the key lets near fades share a texture: 0.51 becomes 16
    // of 32 steps, the same as 0.5.
    const float cover = SpriteCache::StepCover(colour.a);
    const auto byte = [](float channel) {
        return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    const SDL_Color ink{byte(colour.r), byte(colour.g), byte(colour.b), 255};
    key.assign(text);
    CacheKey::AppendTail(key, pixelSize, wrapWidth, bold, static_cast<Uint8>(align), ink.r, ink.g, ink.b, byte(cover));
    if (auto found = texts.find(key); found != texts.end()) {
        found->second.lastUsedFrame = frame;
        return &found->second;
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) {
        return nullptr;
    }
    // The font is shared between texts and remembers its alignment, so it is set before each
    // rendering.
    TTF_SetFontWrappedAlign(font, align == LineAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == LineAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* surface = wrapWidth > 0
                               ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ink, static_cast<Uint32>(wrapWidth))
                               : TTF_RenderUTF8_Blended(font, text.c_str(), ink);
    if (!surface) {
        return nullptr;
    }
    // A pixel of cover 200 faded by 0.5 ends at 100 with its colour untouched.
    if (cover < 1 && SDL_LockSurface(surface) == 0) {
        // The fonts' pixels are 32 bits with their cover on top; the fade goes into that cover.
        for (int y = 0; y < surface->h; ++y) {
            auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
            for (int x = 0; x < surface->w; ++x) {
                Uint32 pixel;
                std::memcpy(&pixel, row + x * 4, 4);
                const auto faded = static_cast<Uint32>(std::lround(static_cast<float>(pixel >> 24) * cover));
                pixel = (pixel & 0x00FFFFFF) | (faded << 24);
                std::memcpy(row + x * 4, &pixel, 4);
            }
        }
        SDL_UnlockSurface(surface);
    }
    Rendered rendered;
    if (streamsTexts) {
        rendered.texture =
            SDL_CreateTexture(renderer, surface->format->format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
        if (rendered.texture && SDL_UpdateTexture(rendered.texture, nullptr, surface->pixels, surface->pitch) != 0) {
            SDL_DestroyTexture(rendered.texture);
            rendered.texture = nullptr;
        }
    } else {
        rendered.texture = SDL_CreateTextureFromSurface(renderer, surface);
    }
    rendered.width = surface->w;
    rendered.height = surface->h;
    rendered.lastUsedFrame = frame;
    SDL_FreeSurface(surface);
    // A failure is not kept, so the next Get for this text renders it anew.
    if (!rendered.texture) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
    return &texts.emplace(key, rendered).first->second;
}

void TextCache::EndFrame() {
    ++frame;
    // Sweeping only every 30th frame means an unused text goes 121 to 150 frames after its last
    // use: one used at frame 10 survives the sweep at 120 and goes at 150.
    if (frame % 30 != 0) {
        return;
    }
    std::erase_if(texts, [this](auto& entry) {
        if (frame - entry.second.lastUsedFrame <= keepFrames) {
            return false;
        }
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}
