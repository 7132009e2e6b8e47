#pragma once

#include <functional>
#include <string>

// Hands a URL to the device: the browser for a web page, the mail program for a mailto link.
class UrlOpener {
public:
    enum class Outcome { Pending, Opened, Failed };
    // Tells what became of a link handed over: Pending while the system's opener still runs, then
    // Opened or Failed for good. Where the device cannot tell, Opened.
    using OutcomeQuery = std::function<Outcome()>;

    virtual ~UrlOpener() = default;
    virtual OutcomeQuery OpenUrl(const std::string& url) = 0;
};
