#include "browser/BrowserUrlOpener.h"

#include "platform/Log.h"

// In web/library.js: whether the browser opened the link.
extern "C" int cratewick_open_url(const char* url);

void BrowserUrlOpener::OpenUrl(const std::string& url) {
    // The link itself carries what the player writes to us: the log keeps only its kind.
    const std::string scheme = url.substr(0, url.find(':'));
    if (!cratewick_open_url(url.c_str())) {
        Log::Warning("The browser did not open the " + scheme + " link (pop-ups blocked for this page?)");
        return;
    }
    Log::Info("Handed a " + scheme + " link to the browser");
}
