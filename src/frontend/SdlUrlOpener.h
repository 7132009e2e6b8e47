#pragma once

#include <string>

#include "platform/UrlOpener.h"

// The desktop's URL opener through SDL: the system's browser or mail program takes the link.
class SdlUrlOpener : public UrlOpener {
public:
    void OpenUrl(const std::string& url) override;
};
