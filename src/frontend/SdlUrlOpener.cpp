#include "frontend/SdlUrlOpener.h"

#include <SDL.h>

#include "platform/Log.h"

void SdlUrlOpener::OpenUrl(const std::string& url) {
    // The link itself carries what the player writes to us: the log keeps only its kind.
    const std::string scheme = url.substr(0, url.find(':'));
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Nothing on this system opens " + scheme + " links: " + SDL_GetError());
        return;
    }
    Log::Info("Handed a " + scheme + " link to the system");
}
