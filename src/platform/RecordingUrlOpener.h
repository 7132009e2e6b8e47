#pragma once

#include <string>
#include <vector>

#include "platform/UrlOpener.h"

// Opens nothing and remembers every URL, for headless runs and tests.
class RecordingUrlOpener : public UrlOpener {
public:
    void OpenUrl(const std::string& url) override { opened.push_back(url); }

    const std::vector<std::string>& Opened() const { return opened; }

private:
    std::vector<std::string> opened;
};
