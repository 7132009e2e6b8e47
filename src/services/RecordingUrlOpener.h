#pragma once

#include <string>
#include <vector>

#include "platform/UrlOpener.h"

// Opens nothing and remembers every URL, for headless runs and tests, which may say what the
// device makes of them.
class RecordingUrlOpener : public UrlOpener {
public:
    Outcome outcome = Outcome::Opened;

    OutcomeQuery OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return [told = outcome] { return told; };
    }

    const std::vector<std::string>& Opened() const { return opened; }

private:
    std::vector<std::string> opened;
};
