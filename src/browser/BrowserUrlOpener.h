#pragma once

#include <string>

#include "platform/UrlOpener.h"

// Opens a link in a new tab of the browser; a mailto link goes to the mail program the browser
// hands those to. The log says when the browser blocked it.
class BrowserUrlOpener : public UrlOpener {
public:
    OutcomeQuery OpenUrl(const std::string& url) override;
};
