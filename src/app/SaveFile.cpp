/*
 * Turns the game's preference values into one checked text file and back. Write puts down the
 * header and a line for each key, then the Checksum of the text so far. Read undoes this in a
 * fixed order: size, header, checksum, then line after line, and last whether they amount to a
 * saved game, so that a later step can lean on what the earlier ones proved. The first failure
 * ends the read through Refused, which carries words for the player, a reason for the log and no
 * values. ReadFile fetches a bounded number of bytes and leaves the judging to Read.
 */
#include "app/SaveFile.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "app/SaveSummary.h"
#include "format/NumberText.h"
#include "persistence/SavedKeys.h"

namespace {

constexpr std::string_view checksumTag = "checksum ";

// Write and KindNamed both take their words from here, so the written and the accepted names
// cannot drift apart. A changed word makes files already written unreadable under the same
// version.
std::string_view KindName(SavedKeys::Kind kind) {
    switch (kind) {
        case SavedKeys::Kind::String:
            return "string";
        case SavedKeys::Kind::Int:
            return "int";
        case SavedKeys::Kind::Float:
            return "float";
    }
    return "";
}

// Tries each kind's own name, so a new kind must join this list as well as KindName, or its lines
// are written but not read back.
std::optional<SavedKeys::Kind> KindNamed(std::string_view name) {
    for (const SavedKeys::Kind kind : {SavedKeys::Kind::String, SavedKeys::Kind::Int, SavedKeys::Kind::Float}) {
        if (KindName(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

// Printable ASCII only: the game writes nothing else, and a line holds no line break.
bool PlainText(std::string_view text) {
    for (const char c : text) {
        // A byte of 0x80 or more fails whether char is signed (below the space) or unsigned (above
        // the tilde).
        if (c < ' ' || c > '~') {
            return false;
        }
    }
    return true;
}

// The value of one line, checked for its kind; nothing when it is not one.
std::optional<PreferenceValue> ValueOf(SavedKeys::Kind kind, std::string_view text) {
    switch (kind) {
        case SavedKeys::Kind::String:
            if (text.size() > SaveFile::maximumTextBytes || !PlainText(text)) {
                return std::nullopt;
            }
            return std::string(text);
        case SavedKeys::Kind::Int: {
            int value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The whole text must be used up: "12x" stops early, "+12" and " 12" do not start a
            // number for from_chars, and 99999999999 is out of range for a 32-bit int.
            if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
                return std::nullopt;
            }
            return value;
        }
        case SavedKeys::Kind::Float: {
            double value = 0;
            // The range is checked while the value is still a double, because converting one
            // beyond float's range is undefined behaviour. The limit lies just under the largest
            // float, about 3.4028e38.
            if (!ParseFiniteNumber(text, value) || value > 3.4e38 || value < -3.4e38) {
                return std::nullopt;
            }
            return static_cast<float>(value);
        }
    }
    return std::nullopt;
}

SaveFile::Opened Refused(const char* refusal, std::string why) {
    return {std::nullopt, refusal, std::move(why)};
}

}  // namespace

std::string SaveFile::Checksum(std::string_view text) {
    // The CRC-32 of zlib and of the file tools, bit by bit: zlib's own cannot be linked into the page,
    // whose FreeType carries a copy of zlib under the same names.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : text) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction makes a mask without a branch: a low bit of 1 gives all ones and
            // lets the polynomial through, a low bit of 0 gives 0 and leaves just the shift.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    char hex[16];
    // The zero padding keeps the width at 8 digits, which Read relies on when it measures the
    // checksum line.
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(crc ^ 0xFFFFFFFFu));
    return hex;
}

std::string SaveFile::Write(const PreferenceValues& values) {
    std::string text = std::string(format) + " " + std::to_string(version) + "\n";
    for (const auto& [key, value] : values) {
        std::string shown;
        SavedKeys::Kind kind = SavedKeys::Kind::String;
        if (const auto* textValue = std::get_if<std::string>(&value)) {
            shown = *textValue;
        } else if (const auto* whole = std::get_if<int>(&value)) {
            kind = SavedKeys::Kind::Int;
            shown = std::to_string(*whole);
        } else {
            kind = SavedKeys::Kind::Float;
            shown = StoredNumberText(std::get<float>(value));
        }
        // Read splits at the first two spaces, so a key must hold none, while the value may.
        text += std::string(KindName(kind)) + " " + key + " " + shown + "\n";
    }
    // The sum is worked out before anything is appended, so it covers the text up to and including
    // the line break before the checksum line. Read sums exactly the same stretch.
    text += std::string(checksumTag) + Checksum(text) + "\n";
    return text;
}

SaveFile::Opened SaveFile::Read(std::string_view text) {
    // Comes first, so that the work and memory of the later steps are bounded by maximumBytes.
    if (text.size() > maximumBytes) {
        return Refused(tooBig, std::to_string(text.size()) + " bytes, more than " + std::to_string(maximumBytes));
    }
    const std::string expectedHeader = std::string(format) + " " + std::to_string(version);
    const std::size_t headerEnd = text.find('\n');
    const std::string_view header = text.substr(0, headerEnd);
    if (header != expectedHeader) {
        // The format name with its space, "cratewick-save ". With "cratewick-save 2" as the
        // header, rest is "2", which is above version 1 and gives newerSave instead of notASave.
        const std::string_view ours = std::string_view(expectedHeader).substr(0, format.size() + 1);
        int otherVersion = 0;
        // The smaller of the two sizes keeps substr from throwing when the header is shorter than
        // the expected start.
        const std::string_view rest = header.substr(std::min(header.size(), ours.size()));
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), otherVersion);
        if (header.starts_with(ours) && error == std::errc() && end == rest.data() + rest.size() &&
            otherVersion > version) {
            return Refused(newerSave, "format version " + std::string(rest));
        }
        // Without a line break, a beginning of our own header such as "cratewick-sa" counts as a
        // cut file. An empty text begins every header, so it is left out and falls to notASave.
        if (headerEnd == std::string_view::npos && std::string_view(expectedHeader).starts_with(header) &&
            !header.empty()) {
            return Refused(cutShort, "it ends in its first line");
        }
        return Refused(notASave, "its first line is not \"" + expectedHeader + "\"");
    }
    // The last line, whole, holds the checksum of all before it.
    if (!text.ends_with('\n')) {
        return Refused(cutShort, "its last line is not whole");
    }
    // The search starts before the final line break and so finds the one ahead of the last line.
    // When the header is the only line there is none, npos + 1 wraps to 0, and the test against
    // headerEnd refuses the file.
    const std::size_t lastLine = text.rfind('\n', text.size() - 2) + 1;
    const std::string_view checksumLine = text.substr(lastLine, text.size() - 1 - lastLine);
    if (lastLine <= headerEnd || !checksumLine.starts_with(checksumTag) ||
        checksumLine.size() != checksumTag.size() + 8) {
        return Refused(cutShort, "it has no checksum at its end");
    }
    if (checksumLine.substr(checksumTag.size()) != Checksum(text.substr(0, lastLine))) {
        return Refused(damaged, "its checksum does not match what it holds");
    }

    MemoryPreferenceStore values;
    int lineNumber = 1;
    for (std::size_t at = headerEnd + 1; at < lastLine;) {
        const std::size_t end = text.find('\n', at);
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        const std::size_t kindEnd = line.find(' ');
        // In "string Save 1500=0" the spaces are at 6 and 11. A missing first space is passed on
        // as it is, since npos + 1 would wrap to 0 and search from the start again.
        const std::size_t keyEnd = kindEnd == std::string_view::npos ? kindEnd : line.find(' ', kindEnd + 1);
        if (keyEnd == std::string_view::npos) {
            return Refused(damaged, where + "not a kind, a key and a value");
        }
        const std::string_view kindName = line.substr(0, kindEnd);
        const std::string key(line.substr(kindEnd + 1, keyEnd - kindEnd - 1));
        const std::optional<SavedKeys::Kind> kind = KindNamed(kindName);
        const std::optional<SavedKeys::Kind> kept = SavedKeys::KindOf(key);
        // Text from the file is repeated in a reason only when it is printable, so control bytes
        // do not reach the log.
        if (!kept) {
            return Refused(damaged, where + "the game keeps no key \"" + (PlainText(key) ? key : "?") + "\"");
        }
        // An unknown kind name is an empty optional and differs from kept, so past this test kind
        // holds a value and may be dereferenced.
        if (kind != kept) {
            return Refused(damaged, where + "\"" + key + "\" is kept as " + std::string(KindName(*kept)) + ", not " +
                                        (PlainText(kindName) ? std::string(kindName) : "?"));
        }
        if (values.HasKey(key)) {
            return Refused(damaged, where + "\"" + key + "\" a second time");
        }
        std::optional<PreferenceValue> value = ValueOf(*kind, line.substr(keyEnd + 1));
        if (!value) {
            return Refused(damaged, where + "the value of \"" + key + "\" is not one the game writes");
        }
        values.Set(key, std::move(*value));
    }
    if (!SaveSummary::Of(values)) {
        return Refused(noGame, "its \"Save\" record is empty or does not read");
    }
    return {std::move(values), "", ""};
}

SaveFile::Opened SaveFile::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Refused(unreadable, "cannot open " + file.string());
    }
    // One byte more than a save may take tells a file too big from one just big enough.
    std::string text(maximumBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end and fail flags but not bad, so it is no error
    // here; gcount then tells how much of the buffer is real.
    if (in.bad()) {
        return Refused(unreadable, "cannot read " + file.string());
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    return Read(text);
}
