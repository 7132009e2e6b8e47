#include "frontend/SpriteCache.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "frontend/CacheKey.h"
#include "frontend/CoverBlend.h"
#include "frontend/Painter.h"
#include "frontend/SpriteArt.h"

namespace {

// Pictures unused for this many frames (five seconds at 60 frames a second) are let go.
constexpr std::int64_t keepFrames = 300;
constexpr float coverSteps = 32;
// Pictures are made side by side on at most this many cores.
constexpr unsigned mostMakers = 4;
// A shade's texture holds this many of its rows: a full-screen backdrop needs a sixteenth of its memory.
constexpr int shadeStripRows = 64;

// A picture without a recipe: plain, so it is seen and not mistaken for art.
void DrawPlaceholder(Painter& painter) {
    const double inset = std::max(1.0, painter.Min() * 0.04);
    painter.RoundedRect(inset, inset, painter.Width() - 2 * inset, painter.Height() - 2 * inset, painter.Min() * 0.18);
    painter.FillKeep(Hex(0xB8C0CC));
    painter.Stroke(Hex(0x7A8494), inset);
}

// The format of what the renderer draws into. The software renderer draws into the window's
// surface, which in a web page (red first, as the canvas holds its pixels) is not in the format the
// window reports.
Uint32 TargetFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (!window) {
        return SDL_PIXELFORMAT_UNKNOWN;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        if (const SDL_Surface* surface = SDL_GetWindowSurface(window)) {
            return surface->format->format;
        }
    }
    return SDL_GetWindowPixelFormat(window);
}

// Lets go of the entries (pictures or scaled copies) not asked for in the last keepFrames frames.
template <class Entries>
void LetGoOfUnused(Entries& entries, std::int64_t frame) {
    std::erase_if(entries, [frame](auto& entry) {
        if (frame - entry.second.lastUsedFrame <= keepFrames) {
            return false;
        }
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

// The largest rectangle of the pixels that cover fully: for each row, how far up each column covers
// fully, and the largest rectangle standing under those heights.
SDL_Rect LargestOpaqueRectangle(const unsigned char* data, int stride, int width, int height) {
    std::vector<int> heights(static_cast<std::size_t>(width) + 1, 0);  // the last one ends every rectangle
    std::vector<int> rising;  // columns whose heights rise, each the right end of rectangles still growing
    SDL_Rect best{};
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, row + x * 4, 4);
            int& tall = heights[static_cast<std::size_t>(x)];
            tall = pixel >> 24 == 255 ? tall + 1 : 0;
        }
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            const int here = heights[static_cast<std::size_t>(x)];
            while (!rising.empty() && heights[static_cast<std::size_t>(rising.back())] >= here) {
                const int tall = heights[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (tall * (x - left) > best.w * best.h) {
                    best = {left, y - tall + 1, x - left, tall};
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* target) : renderer(target) {
    // Pictures in the target's own order are copied byte for byte by the software renderer, and
    // blended without reordering their colours, which its generic blending does many times slower.
    const Uint32 targetFormat = TargetFormat(renderer);
    redFirst = targetFormat == SDL_PIXELFORMAT_BGR888;
    opaqueFormat = targetFormat == SDL_PIXELFORMAT_RGB888 || redFirst ? targetFormat
                                                                      : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    coverFormat = redFirst ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
    streamsCoverPictures =
        CoverBlend::BlendsFromTextures(renderer) && CoverBlend::MatchesSdl(coverFormat, targetFormat);
}

SpriteCache::~SpriteCache() {
    for (auto& [scaled, copy] : scaledCopies) {
        SDL_DestroyTexture(copy.texture);
    }
    for (auto& [name, picture] : pictures) {
        SDL_DestroyTexture(picture.texture);
    }
}

bool SpriteCache::ScaledKey::operator==(const ScaledKey& other) const {
    return texture == other.texture && SDL_RectEquals(&source, &other.source) && width == other.width &&
           height == other.height;
}

std::size_t SpriteCache::ScaledKeyHash::operator()(const ScaledKey& scaled) const {
    std::size_t hash = std::hash<const void*>()(scaled.texture);
    for (const int value :
         {scaled.source.x, scaled.source.y, scaled.source.w, scaled.source.h, scaled.width, scaled.height}) {
        hash = hash * 31 + static_cast<std::size_t>(value);
    }
    return hash;
}

SDL_Texture* SpriteCache::Scaled(const Picture& picture, const SDL_Rect& source, int width, int height) {
    const ScaledKey wanted{picture.texture, source, width, height};
    if (auto found = scaledCopies.find(wanted); found != scaledCopies.end()) {
        found->second.lastUsedFrame = frame;
        return found->second.texture;
    }
    Uint32 format = 0;
    if (!picture.texture || SDL_QueryTexture(picture.texture, &format, nullptr, nullptr, nullptr) != 0) {
        return nullptr;
    }
    SDL_Texture* scaled = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!scaled) {
        return nullptr;
    }
    // Copied over, not blended, and untinted: the copy of the scaled picture blends and tints it.
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, scaled);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture.texture, 255);
    SDL_RenderCopy(renderer, picture.texture, &source, nullptr);
    SDL_SetRenderTarget(renderer, target);
    scaledCopies.emplace(wanted, ScaledCopy{scaled, frame});
    return scaled;
}

float SpriteCache::StepCover(float cover) {
    return std::round(std::clamp(cover, 0.0f, 1.0f) * coverSteps) / coverSteps;
}

const SpriteCache::Picture& SpriteCache::Get(std::string_view name, int width, int height, Color tint) {
    return Find(name, width, height, tint, false);
}

const SpriteCache::Picture& SpriteCache::GetWhole(std::string_view name, int width, int height) {
    return Find(name, width, height, Colors::White, true);
}

const SpriteCache::Picture& SpriteCache::Find(std::string_view name, int width, int height, Color tint, bool whole) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    tint.a = StepCover(tint.a);
    whole = whole || !keepsShadeStrips;
    // A tint is kept to 255ths: tints alike in those share a picture. An untinted picture's key has
    // no tint in it, and its last byte says so.
    const bool tinted = tint != Colors::White;
    key.assign(name);
    if (tinted) {
        CacheKey::AppendTail(key, std::lround(tint.r * 255), std::lround(tint.g * 255), std::lround(tint.b * 255),
                             std::lround(tint.a * 255));
    }
    CacheKey::AppendTail(key, width, height, whole, tinted);
    auto found = pictures.find(key);
    if (found == pictures.end() && gathering) {
        const bool noted = std::any_of(requests.begin(), requests.end(),
                                       [this](const Request& request) { return request.key == key; });
        if (!tinted && !noted) {
            requests.push_back({key, std::string(name), width, height, whole});
        }
        notYetMade = Picture{};
        notYetMade.width = width;
        notYetMade.height = height;
        notYetMade.textureHeight = height;
        return notYetMade;
    }
    if (found == pictures.end()) {
        found = pictures.emplace(key, Make(name, width, height, tint, whole)).first;
    }
    found->second.lastUsedFrame = frame;
    return found->second;
}

std::int64_t SpriteCache::TexturePixels() const {
    std::int64_t total = 0;
    for (const auto& [name, picture] : pictures) {
        total += std::int64_t{picture.width} * picture.textureHeight;
    }
    for (const auto& [scaled, copy] : scaledCopies) {
        total += std::int64_t{scaled.width} * scaled.height;
    }
    return total;
}

void SpriteCache::EndFrame() {
    ++frame;
    if (frame % 60 != 0) {
        return;
    }
    LetGoOfUnused(scaledCopies, frame);
    // A scaled copy is asked for only after its picture, so a picture let go has lost its scaled copies
    // already: its texture's address may come back for another picture.
    LetGoOfUnused(pictures, frame);
}

void SpriteCache::StartGathering() {
    gathering = true;
    requests.clear();
}

void SpriteCache::MakeGathered() {
    gathering = false;
    const std::size_t count = requests.size();
    const auto pixelsOf = [this](std::size_t i) { return std::int64_t{requests[i].width} * requests[i].height; };
    // Pictures being drawn hold their pixels until they are textures: no more at once than twice the
    // biggest one, so that two big ones (the sky, a backdrop) are drawn side by side while the peak of
    // memory stays where making them one by one puts it (the textures made so far, one picture's pixels
    // and a copy); with only the biggest one's worth the big pictures were drawn one after another.
    std::int64_t budget = 0;
    for (std::size_t i = 0; i < count; ++i) {
        budget = std::max(budget, 2 * pixelsOf(i));
    }
    std::vector<Drawn> drawn(count);
    std::vector<bool> done(count, false);
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0;
    std::int64_t held = 0;
    const auto drawNext = [&](std::unique_lock<std::mutex>& lock) {
        const std::size_t i = next++;
        held += pixelsOf(i);
        lock.unlock();
        Drawn pixels =
            DrawPixels(requests[i].name, requests[i].width, requests[i].height, Colors::White, requests[i].whole);
        lock.lock();
        drawn[i] = pixels;
        done[i] = true;
        changed.notify_all();
    };
    const auto maker = [&] {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [&] { return next == count || held == 0 || held + pixelsOf(next) <= budget; });
            if (next == count) {
                return;
            }
            drawNext(lock);
        }
    };
    std::vector<std::thread> makers;
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, mostMakers);
    for (unsigned i = 0; i < cores && i < count; ++i) {
        try {
            makers.emplace_back(maker);
        } catch (const std::system_error&) {
            break;  // no threads here (a page without them): this thread draws them all
        }
    }
    // This thread makes the textures in order, as each picture is drawn, drawing itself when no one else can.
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_lock lock(mutex);
        if (makers.empty()) {
            while (!done[i]) {
                drawNext(lock);
            }
        }
        changed.wait(lock, [&] { return done[i]; });
        Drawn pixels = drawn[i];
        lock.unlock();
        pictures.emplace(requests[i].key, Upload(requests[i].name, pixels)).first->second.lastUsedFrame = frame;
        lock.lock();
        held -= pixelsOf(i);
        changed.notify_all();
    }
    for (std::thread& making : makers) {
        making.join();
    }
    requests.clear();
}

SpriteCache::Picture SpriteCache::Make(std::string_view name, int width, int height, Color tint, bool whole) {
    Drawn drawn = DrawPixels(name, width, height, tint, whole);
    return Upload(name, drawn);
}

SpriteCache::Drawn SpriteCache::DrawPixels(std::string_view name, int width, int height, Color tint, bool whole) const {
    Drawn drawn;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    Painter painter(cairo, width, height);
    if (!SpriteArt::Draw(painter, name)) {
        drawn.known = false;
        DrawPlaceholder(painter);
    }
    cairo_destroy(cairo);
    cairo_surface_flush(surface);

    // Cairo keeps its colours multiplied by their cover; SDL blends them undivided.
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const bool tinted = tint != Colors::White;
    const auto scale = [](std::uint32_t channel, float by) {
        return static_cast<std::uint32_t>(std::lround(static_cast<float>(channel) * by));
    };
    bool opaque = true;
    bool uniform = true;
    std::uint32_t first = 0;
    std::memcpy(&first, data, 4);
    // Art is drawn in runs of one colour: a pixel like the one before it is converted as that one was.
    std::uint32_t lastDrawn = 0;
    std::uint32_t lastConverted = 0;
    bool converted = false;
    for (int y = 0; y < height; ++y) {
        auto* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, row + x * 4, 4);
            uniform = uniform && pixel == first;
            if (converted && pixel == lastDrawn) {
                std::memcpy(row + x * 4, &lastConverted, 4);
                continue;
            }
            lastDrawn = pixel;
            const std::uint32_t alpha = pixel >> 24;
            if (alpha != 255) {
                opaque = false;
                if (alpha != 0) {
                    const auto divide = [alpha](std::uint32_t channel) { return (channel * 255 + alpha / 2) / alpha; };
                    pixel = (alpha << 24) | (divide((pixel >> 16) & 0xFF) << 16) | (divide((pixel >> 8) & 0xFF) << 8) |
                            divide(pixel & 0xFF);
                }
            }
            if (tinted) {
                pixel = (scale(pixel >> 24, tint.a) << 24) | (scale((pixel >> 16) & 0xFF, tint.r) << 16) |
                        (scale((pixel >> 8) & 0xFF, tint.g) << 8) | scale(pixel & 0xFF, tint.b);
            }
            if (redFirst) {
                pixel = (pixel & 0xFF00FF00) | ((pixel >> 16) & 0xFF) | ((pixel & 0xFF) << 16);
            }
            lastConverted = pixel;
            converted = true;
            std::memcpy(row + x * 4, &pixel, 4);
        }
    }
    Picture& picture = drawn.picture;
    picture.width = width;
    picture.height = height;
    opaque = opaque && tint.a >= 1;
    picture.opaque = opaque;
    // The conversion keeps every pixel's cover where the tint takes none of it.
    if (opaque) {
        picture.opaqueInside = {0, 0, width, height};
    } else if (!uniform && tint.a >= 1) {
        picture.opaqueInside = LargestOpaqueRectangle(data, stride, width, height);
    }
    picture.uniform = uniform;
    picture.uniformCover = static_cast<float>(first >> 24) / 255 * tint.a;
    picture.textureHeight = uniform && !whole ? std::min(height, shadeStripRows) : height;
    drawn.surface = surface;
    return drawn;
}

SpriteCache::Picture SpriteCache::Upload(std::string_view name, Drawn& drawn) {
    if (!drawn.known && unknownNames.emplace(name).second) {
        Log::Warning("No picture is drawn for the name \"" + std::string(name) + "\": it shows as a plain tile");
    }
    Picture picture = drawn.picture;
    cairo_surface_t* surface = drawn.surface;
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo's pixels share the formats' layout: blue, green, red, then cover (or nothing), or with red
    // and blue swapped above for a red-first target. A shade's texture keeps only its colour: laid
    // over with one cover, SDL blends it far faster than it blends a texture's own cover pixel by pixel.
    const bool covers = !picture.opaque && !picture.uniform;
    picture.texture =
        SDL_CreateTexture(renderer, covers ? coverFormat : opaqueFormat,
                          covers && streamsCoverPictures ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                          picture.width, picture.textureHeight);
    if (picture.texture) {
        SDL_UpdateTexture(picture.texture, nullptr, data, stride);
    } else {
        Log::Error("Cannot make a texture of " + std::to_string(picture.width) + " x " +
                   std::to_string(picture.textureHeight) + " pixels: " + SDL_GetError());
    }
    cairo_surface_destroy(surface);
    drawn.surface = nullptr;
    return picture;
}
