#pragma once

#include <SDL_stdinc.h>

struct SDL_Renderer;

// Blends a picture with a cover of its own onto 32-bit pixels at its own size, with the arithmetic
// of SDL's software blender for such pictures (a pixel that covers fully is copied, one that covers
// nothing is left out, the rest are mixed by their cover), eight pixels at a step on processors with
// AVX2, four with SSE2 and one by one elsewhere (the page), where SDL's takes one. Used only where a check of a few thousand pixels finds its results to be SDL's, bit for bit,
// for the pair of formats: another SDL or another machine may blend otherwise.
class CoverBlend {
public:
    // Whether Blend gives the pixels SDL's blended copy gives from the one format onto the other.
    static bool MatchesSdl(Uint32 sourceFormat, Uint32 targetFormat);
    // Whether the renderer draws into pixels that can be blended onto here (the software renderer's
    // window) and hands out the pixels of its streaming textures as they are when one is locked:
    // then pictures with a cover of their own can be blended here, straight from their textures.
    static bool BlendsFromTextures(SDL_Renderer* renderer);
    // Blends width × height pixels; pitches in bytes.
    static void Blend(const void* source, int sourcePitch, void* target, int targetPitch, int width, int height);
};
