/*
 * Joins SDL's platform name, uname's answers and two firmware entries into one description; a
 * source that gives nothing only drops its own part.
 */
#include "frontend/DesktopSystemInfo.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <fstream>

namespace {

// A file that cannot be opened gives an empty string.
std::string FirstLineOf(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

}  // namespace

SystemInfo DesktopSystemInfo(const std::string& applicationIdentifier) {
    utsname system{};
    const bool named = uname(&system) == 0;
    std::string operatingSystem = SDL_GetPlatform();
    if (named) {
        operatingSystem += std::string(" ") + system.release;
    }
    std::string model = FirstLineOf("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = FirstLineOf("/sys/devices/virtual/dmi/id/product_name");
    model += (model.empty() || product.empty() ? "" : " ") + product;
    if (model.empty()) {
        // Without maker and product, a machine named x86_64 gives "x86_64 desktop".
        model = named ? std::string(system.machine) + " desktop" : "desktop";
    }
    return {operatingSystem, model, applicationIdentifier};
}
