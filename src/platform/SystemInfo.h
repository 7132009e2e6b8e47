#pragma once

#include <string>

// What the device says about itself and about the game installed on it.
struct SystemInfo {
    std::string operatingSystem;  // name and version
    std::string deviceModel;
    std::string applicationIdentifier;  // the game's package name
};
