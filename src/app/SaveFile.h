#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "store/MemoryPreferenceStore.h"

// A saved game carried out of the game and back: every key the game keeps, one a line with its kind,
// after a first line that names the format and its version, and before a last line with the CRC-32 of
// everything above it:
//
//   cratewick-save 1
//   int Lvl 12
//   string Save 1500=0=0=1,DELIVERY=0,FLOOR0=3,...
//   checksum 0a1b2c3d
//
// A file to read comes from anywhere: it is read whole only when small, and every key and value is
// checked against what the game keeps before the game is given any of it.
class SaveFile {
public:
    static constexpr std::string_view extension = ".cratewick";
    static constexpr std::string_view format = "cratewick-save";
    static constexpr int version = 1;
    // A saved game takes a few hundred bytes; this leaves it room to grow.
    static constexpr std::size_t maximumBytes = 64 * 1024;
    // The longest text value read back: the "Save" record of 20 floors takes about 400.
    static constexpr std::size_t maximumTextBytes = 4096;

    // The file of the keys given.
    static std::string Write(const PreferenceValues& values);

    struct Opened {
        // The keys, when the file is whole, ours and holds a saved game.
        std::optional<MemoryPreferenceStore> values;
        // Otherwise the one line the player is shown, and what was wrong, for the log.
        std::string refusal;
        std::string why;
    };
    static Opened Read(std::string_view text);
    // The CRC-32 of the text (zip's and zlib's), as 8 lowercase hex digits.
    static std::string Checksum(std::string_view text);
    // A file the player named: too big is refused before it is read.
    static Opened ReadFile(const std::filesystem::path& file);

    // The refusals the player may meet.
    static constexpr const char* notASave = "That file is not a Cratewick save.";
    static constexpr const char* newerSave = "That save is from a newer Cratewick.";
    static constexpr const char* tooBig = "That file is too big for a save.";
    static constexpr const char* cutShort = "That save file is cut short.";
    static constexpr const char* damaged = "That save file is damaged.";
    static constexpr const char* noGame = "That save holds no game yet.";
    static constexpr const char* unreadable = "That file cannot be read.";
};
