#pragma once

#include <string>

#include "platform/SystemInfo.h"

// What this desktop says of itself: the system's name and kernel release, and the machine's maker and
// model where the firmware tells them.
SystemInfo DesktopSystemInfo(const std::string& applicationIdentifier);
