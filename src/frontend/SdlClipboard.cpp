/*
 * Passes text between the game and the desktop's clipboard through SDL; a write that fails is
 * logged and otherwise ignored.
 */
#include "frontend/SdlClipboard.h"

#include <SDL.h>

#include "engine/Log.h"

std::string SdlClipboard::GetText() const {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    // The text belongs to the caller and must go back through SDL's own free, after the copy.
    SDL_free(text);
    return copy;
}

void SdlClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("Cannot set the clipboard: ") + SDL_GetError());
    }
}
