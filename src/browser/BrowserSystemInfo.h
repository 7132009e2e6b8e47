#pragma once

#include <string>

#include "platform/SystemInfo.h"

// What the browser tells of the device: its platform, and itself as the device the game runs on.
SystemInfo BrowserSystemInfo(const std::string& applicationIdentifier);
