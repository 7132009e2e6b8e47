#pragma once

#include <string>

// Hands a URL to the device: the browser for a web page, the mail program for a mailto link. Nothing
// tells the game whether anything took it.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void OpenUrl(const std::string& url) = 0;
};
