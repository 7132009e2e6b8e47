#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/UrlOpener.h"

// The desktop's URL opener: the system's browser or mail program takes the link. On Unix it runs
// xdg-open itself, without a shell, and reads its exit status, since SDL reports success as soon as the
// opener starts, whether or not anything took the link; elsewhere SDL's answer is all there is.
class SdlUrlOpener : public UrlOpener {
public:
    SdlUrlOpener() = default;
    SdlUrlOpener(const SdlUrlOpener&) = delete;
    SdlUrlOpener& operator=(const SdlUrlOpener&) = delete;
    // Reaps the openers that have ended, and logs what they did.
    ~SdlUrlOpener() override;

    OutcomeQuery OpenUrl(const std::string& url) override;

    // One run of the system's opener for one link.
    struct Run;

private:
    std::vector<std::shared_ptr<Run>> runs;  // asked of by no one, perhaps, but logged when they end
};
