// Writes the game's icons for the desktop and the page into a folder, at build time:
// cratewick-SIZE.png and cratewick-maskable-SIZE.png for each size asked for.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "frontend/AppIcon.h"

// Returns 2 for wrong arguments and 1 when the folder or an icon can't be written. Sizes are
// checked one at a time as the loop reaches them, so icons for earlier sizes are already on disk
// when a later one is refused.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: cratewick_make_icons FOLDER SIZE...\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code created;
    std::filesystem::create_directories(folder, created);
    if (created) {
        std::cerr << "cratewick_make_icons: cannot make " << folder << ": " << created.message() << "\n";
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const std::string_view text = argv[i];
        int size = 0;
        const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), size);
        // Parsing must consume the whole argument: 64px stops at the p and is refused, as is a
        // number too large for an int.
        if (failed != std::errc() || end != text.data() + text.size() || size < 16 || size > 4096) {
            std::cerr << "cratewick_make_icons: a size is a number of pixels from 16 to 4096, not " << text << "\n";
            return 2;
        }
        for (const bool maskable : {false, true}) {
            // The name takes the argument as typed, so 064 gives cratewick-064.png with 64 pixels.
            const auto file = folder / ((maskable ? "cratewick-maskable-" : "cratewick-") + std::string(text) + ".png");
            std::string error;
            if (!AppIcon::WritePng(file, size, maskable, error)) {
                std::cerr << "cratewick_make_icons: cannot write " << file << ": " << error << "\n";
                return 1;
            }
        }
    }
    return 0;
}
