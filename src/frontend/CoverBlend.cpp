/*
 * Blends 32-bit pixels with their cover in the top byte onto others, aiming for the very bytes
 * SDL's own blit gives. Blend walks the rows, and BlendRow takes each in the widest steps the
 * processor has, then narrower ones, then single pixels, all with the same arithmetic. MatchesSdl
 * runs a test picture through both ways to tell whether a pair of formats comes out identical, and
 * BlendsFromTextures tells whether a renderer's textures can be read directly. Blend itself checks
 * neither, so its caller has to ask first.
 */
#include "frontend/CoverBlend.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// The wide functions are compiled for AVX2 one by one through their target attribute, so the rest
// still runs on processors without it; the choice falls at run time.
#define CRATEWICK_BLENDS_WITH_AVX2 1
#endif

namespace {

// One pixel, cover in the top byte: each byte becomes (source × cover + target × (255 − cover)) / 256
// taken in two halves, the cover's own byte weighed by 255 where the colours are by the cover.
std::uint32_t Mixed(std::uint32_t source, std::uint32_t target) {
    // The two ends need their own exits because the formula divides by 256, not 255: with cover 0
    // a target of 100 would become 100 × 255 / 256 = 99, and a fully covering source would darken
    // in the same way.
    const std::uint32_t cover = source >> 24;
    if (cover == 0) {
        return target;
    }
    if (cover == 255) {
        return source;
    }
    std::uint32_t mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t weight = shift == 24 ? 255 : cover;
        // Each half is cut to a whole number before the sum, and rounding the sum instead would
        // give other bytes. With cover 128, a source of 200 over 100 gives 100 + 49 = 149. The
        // halves never add up to more than 254, so no channel spills into the next.
        const std::uint32_t channel =
            ((((source >> shift) & 0xFF) * weight) >> 8) + ((((target >> shift) & 0xFF) * (255 - cover)) >> 8);
        mixed |= channel << shift;
    }
    return mixed;
}

#if defined(__SSE2__)
// Two pixels widened to 16 bits a byte, mixed as above.
__m128i MixedHalves(__m128i source, __m128i target, __m128i coverLane) {
    // Copies each pixel's cover, its fourth 16-bit lane, over all four of its lanes.
    __m128i cover = _mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3));
    cover = _mm_shufflehi_epi16(cover, _MM_SHUFFLE(3, 3, 3, 3));
    // The cover is at most 255, so OR with 0xFF turns the cover's own lane into 255 and leaves the
    // colour lanes alone; XOR with 0xFF below gives 255 − cover.
    const __m128i weight = _mm_or_si128(cover, coverLane);
    const __m128i rest = _mm_xor_si128(cover, _mm_set1_epi16(0xFF));
    // Products reach at most 255 × 255 = 65025, which fits 16 bits unsigned, so the shift must be
    // the logical one.
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(source, weight), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(target, rest), 8));
}

#if defined(CRATEWICK_BLENDS_WITH_AVX2)
// The same eight pixels at a step, on processors that have the wider registers.
__attribute__((target("avx2"))) __m256i MixedHalves8(__m256i source, __m256i target, __m256i coverLane) {
    __m256i cover = _mm256_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3));
    cover = _mm256_shufflehi_epi16(cover, _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i weight = _mm256_or_si256(cover, coverLane);
    const __m256i rest = _mm256_xor_si256(cover, _mm256_set1_epi16(0xFF));
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(source, weight), 8),
                            _mm256_srli_epi16(_mm256_mullo_epi16(target, rest), 8));
}

// Blends as many whole groups of eight as fit and returns the number of pixels done; the caller
// finishes the rest. It may run only where hasAvx2 is true.
__attribute__((target("avx2"))) int BlendRowWide(const std::uint32_t* source, std::uint32_t* target, int width) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi32(255);
    const __m256i coverLane = _mm256_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i from = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x));
        const __m256i covers = _mm256_srli_epi32(from, 24);
        const __m256i none = _mm256_cmpeq_epi32(covers, zero);
        // Eight pixels with no cover leave the target as it is, without even reading it.
        if (_mm256_movemask_epi8(none) == -1) {
            continue;
        }
        const __m256i whole = _mm256_cmpeq_epi32(covers, full);
        __m256i* at = reinterpret_cast<__m256i*>(target + x);
        // Eight fully covering pixels are copied straight over.
        if (_mm256_movemask_epi8(whole) == -1) {
            _mm256_storeu_si256(at, from);
            continue;
        }
        const __m256i onto = _mm256_loadu_si256(at);
        // Unpacking and packing both work within each 128-bit half, so the pixels come back in
        // their original order.
        const __m256i mixed = _mm256_packus_epi16(
            MixedHalves8(_mm256_unpacklo_epi8(from, zero), _mm256_unpacklo_epi8(onto, zero), coverLane),
            MixedHalves8(_mm256_unpackhi_epi8(from, zero), _mm256_unpackhi_epi8(onto, zero), coverLane));
        // In a mixed group the pixels of cover 0 and 255 are put back exactly, as the early exits
        // in Mixed do.
        _mm256_storeu_si256(at, _mm256_blendv_epi8(_mm256_blendv_epi8(mixed, onto, none), from, whole));
    }
    return x;
}

bool HasAvx2() {
    __builtin_cpu_init();  // asked before main, when the processor's features may not be read yet
    return __builtin_cpu_supports("avx2");
}

// Until this is set during start-up it reads as false, so an earlier blend takes the narrower path
// and gives the same pixels.
const bool hasAvx2 = HasAvx2();
#endif

void BlendRow(const std::uint32_t* source, std::uint32_t* target, int width) {
#if defined(CRATEWICK_BLENDS_WITH_AVX2)
    if (hasAvx2) {
        // A row of 15 pixels goes as 8 here, 4 in the next loop and 3 one by one.
        const int done = BlendRowWide(source, target, width);
        source += done;
        target += done;
        width -= done;
    }
#endif
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi32(255);
    const __m128i coverLane = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
        const __m128i covers = _mm_srli_epi32(from, 24);
        const __m128i none = _mm_cmpeq_epi32(covers, zero);
        if (_mm_movemask_epi8(none) == 0xFFFF) {
            continue;
        }
        const __m128i whole = _mm_cmpeq_epi32(covers, full);
        __m128i* at = reinterpret_cast<__m128i*>(target + x);
        if (_mm_movemask_epi8(whole) == 0xFFFF) {
            _mm_storeu_si128(at, from);
            continue;
        }
        const __m128i onto = _mm_loadu_si128(at);
        const __m128i mixed =
            _mm_packus_epi16(MixedHalves(_mm_unpacklo_epi8(from, zero), _mm_unpacklo_epi8(onto, zero), coverLane),
                             MixedHalves(_mm_unpackhi_epi8(from, zero), _mm_unpackhi_epi8(onto, zero), coverLane));
        // SSE2 has no instruction to choose by mask, so the choice is made with AND, ANDNOT and
        // OR: first the target where cover is 0, then the source where it is 255.
        const __m128i kept = _mm_or_si128(_mm_and_si128(none, onto), _mm_andnot_si128(none, mixed));
        _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(whole, from), _mm_andnot_si128(whole, kept)));
    }
    for (; x < width; ++x) {
        target[x] = Mixed(source[x], target[x]);
    }
}
#else
void BlendRow(const std::uint32_t* source, std::uint32_t* target, int width) {
    for (int x = 0; x < width; ++x) {
        target[x] = Mixed(source[x], target[x]);
    }
}
#endif

// A picture of every cover in many colours, over a background of many colours.
bool CheckAgainstSdl(Uint32 sourceFormat, Uint32 targetFormat) {
    constexpr int side = 67;  // not a multiple of four: the last pixels of a row go one by one
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, sourceFormat);
    SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, targetFormat);
    SDL_Surface* byUs = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, targetFormat);
    bool same = false;
    if (source && bySdl && byUs && source->format->BytesPerPixel == 4 && bySdl->format->BytesPerPixel == 4) {
        std::uint32_t seed = 12345;
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return seed;
        };
        for (int y = 0; y < side; ++y) {
            auto* from = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(source->pixels) + y * source->pitch);
            auto* onto = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(bySdl->pixels) + y * bySdl->pitch);
            for (int x = 0; x < side; ++x) {
                // Runs of one cover as well as single pixels, every cover from 0 to 255.
                const std::uint32_t cover = (y % 3 == 0) ? static_cast<std::uint32_t>(y * side + x) % 256
                                                         : (y % 3 == 1 ? (x / 4 % 2) * 255 : next() % 256);
                from[x] = (next() & 0x00FFFFFF) | (cover << 24);
                onto[x] = next();
            }
        }
        // Both targets must start out equal. Rows are copied one at a time because a surface's
        // pitch may exceed its width in bytes.
        for (int y = 0; y < side; ++y) {
            std::memcpy(static_cast<Uint8*>(byUs->pixels) + y * byUs->pitch,
                        static_cast<Uint8*>(bySdl->pixels) + y * bySdl->pitch, side * 4);
        }
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(source, nullptr, bySdl, nullptr);
        CoverBlend::Blend(source->pixels, source->pitch, byUs->pixels, byUs->pitch, side, side);
        same = true;
        for (int y = 0; y < side && same; ++y) {
            same = std::memcmp(static_cast<Uint8*>(byUs->pixels) + y * byUs->pitch,
                               static_cast<Uint8*>(bySdl->pixels) + y * bySdl->pitch, side * 4) == 0;
        }
    }
    SDL_FreeSurface(source);
    SDL_FreeSurface(bySdl);
    SDL_FreeSurface(byUs);
    return same;
}

}  // namespace

bool CoverBlend::MatchesSdl(Uint32 sourceFormat, Uint32 targetFormat) {
    // Only pictures with their cover in the top byte are blended here.
    if (sourceFormat != SDL_PIXELFORMAT_ARGB8888 && sourceFormat != SDL_PIXELFORMAT_ABGR8888) {
        return false;
    }
    // The test runs once for each pair of formats and its answer is kept. The target's format is
    // not filtered above: if SDL has to reorder channels for it, the comparison itself comes out
    // false.
    static std::map<std::pair<Uint32, Uint32>, bool> checked;
    const auto [found, added] = checked.try_emplace({sourceFormat, targetFormat}, false);
    if (added) {
        found->second = CheckAgainstSdl(sourceFormat, targetFormat);
    }
    return found->second;
}

bool CoverBlend::BlendsFromTextures(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Any renderer but the software one is turned down at once.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) {
        return false;
    }
    // A locked texture's pixels are only promised for writing: look that these come back as written.
    const std::uint32_t written[4] = {0x80FF0000, 0xFF00FF00, 0x000000FF, 0x12345678};
    SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 2, 2);
    bool readable = false;
    void* pixels = nullptr;
    int pitch = 0;
    if (probe && SDL_UpdateTexture(probe, nullptr, written, 8) == 0 &&
        SDL_LockTexture(probe, nullptr, &pixels, &pitch) == 0) {
        // The two rows are compared separately, since the locked pitch may be larger than the 8
        // bytes written for each.
        readable = std::memcmp(pixels, written, 8) == 0 &&
                   std::memcmp(static_cast<Uint8*>(pixels) + pitch, written + 2, 8) == 0;
        SDL_UnlockTexture(probe);
    }
    SDL_DestroyTexture(probe);
    return readable;
}

// Pitches are in bytes and the width in pixels. A width or height of 0 does nothing.
void CoverBlend::Blend(const void* source, int sourcePitch, void* target, int targetPitch, int width, int height) {
    for (int y = 0; y < height; ++y) {
        BlendRow(reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(source) + y * sourcePitch),
                 reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target) + y * targetPitch), width);
    }
}
