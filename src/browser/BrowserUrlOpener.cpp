#include "browser/BrowserUrlOpener.h"

#include "engine/Log.h"

// In web/library.js: whether the browser opened the link.
extern "C" int cratewick_open_url(const char* url);

UrlOpener::OutcomeQuery BrowserUrlOpener::OpenUrl(const std::string& url) {
    // The link itself carries what the player writes to us: the log keeps only its kind.
    const std::string scheme = url.substr(0, url.find(':'));
    // A page learns only whether the browser opened a tab, never whether a mail program took a link.
    Outcome outcome = Outcome::Opened;
    if (!cratewick_open_url(url.c_str())) {
        Log::Warning("The browser did not open the " + scheme + " link (pop-ups blocked for this page?)");
        outcome = Outcome::Failed;
    } else {
        Log::Info("Handed a " + scheme + " link to the browser");
    }
    return [outcome] { return outcome; };
}
