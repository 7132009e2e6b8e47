#include "store/JsonFile.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "store/DataFiles.h"

namespace {

using Json = JsonFile::Json;

// A key as a step of a JSON pointer, escaped so that nothing in it can break the log's line: "~" and "/"
// as the pointer's own escapes, the rest as JSON writes it. A very long key is cut short.
std::string Step(const std::string& key) {
    constexpr std::size_t longest = 64;
    std::string escaped;
    for (const char c : key.substr(0, longest)) {
        escaped += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
    }
    std::string written = Json(escaped).dump(-1, ' ', false, Json::error_handler_t::replace);
    written = written.substr(1, written.size() - 2);
    return key.size() > longest ? written + "..." : written;
}

// Follows the parser through the document, keeping only the place it is at, so that an error can be told
// by the place of the value it stopped in rather than by what it read there.
class PlaceTracker : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Scalar(); }
    bool boolean(bool) override { return Scalar(); }
    bool number_integer(number_integer_t) override { return Scalar(); }
    bool number_unsigned(number_unsigned_t) override { return Scalar(); }
    bool number_float(number_float_t, const string_t&) override { return Scalar(); }
    bool string(string_t&) override { return Scalar(); }
    bool binary(binary_t&) override { return Scalar(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool start_array(std::size_t) override { return Open(true); }
    bool key(string_t& name) override {
        levels.back().key = name;
        levels.back().keyTaken = false;
        return true;
    }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
        stoppedAt = position;
        // A number too large for a double (the library's error 406) is found in the place of a value:
        // its key was taken.
        const bool inValue = error.id == 406;
        if (inValue && !levels.empty()) {
            levels.back().keyTaken = true;
        }
        numberTooLarge = inValue;
        return false;
    }

    std::string Place() const {
        std::string place;
        for (const Level& level : levels) {
            if (level.array) {
                place += "/" + std::to_string(level.count);
            } else if (level.keyTaken) {
                place += "/" + Step(level.key);
            }
        }
        return place.empty() ? "/" : place;
    }

    std::size_t stoppedAt = 0;
    bool numberTooLarge = false;

private:
    // A container being read: an array counts its elements; an object knows the key being read, once the
    // parser has gone past it to its value (until then the text in key position may be anything).
    struct Level {
        bool array = false;
        std::size_t count = 0;
        std::string key;
        bool keyTaken = false;
    };

    void ValueBegins() {
        if (!levels.empty() && !levels.back().array) {
            levels.back().keyTaken = true;
        }
    }
    void ValueEnds() {
        if (levels.empty()) {
            return;
        }
        Level& parent = levels.back();
        if (parent.array) {
            ++parent.count;
        } else {
            parent.keyTaken = false;
        }
    }
    bool Scalar() {
        ValueBegins();
        ValueEnds();
        return true;
    }
    bool Open(bool array) {
        ValueBegins();
        levels.push_back({array, 0, "", false});
        return true;
    }
    bool Close() {
        levels.pop_back();
        ValueEnds();
        return true;
    }

    std::vector<Level> levels;
};

}  // namespace

std::optional<Json> JsonFile::Parse(std::string_view text, std::string& problem) {
    try {
        PlaceTracker tracker;
        if (!Json::sax_parse(text, &tracker)) {
            // Counted from 1; a text that ends too soon breaks off at its last byte.
            const std::string byte = std::to_string(std::min(tracker.stoppedAt, text.size()));
            problem = tracker.numberTooLarge
                          ? "the number at " + tracker.Place() + " (byte " + byte + ") is beyond what the game can hold"
                          : "it breaks off at byte " + byte + ", in " + tracker.Place();
            return std::nullopt;
        }
        Json document = Json::parse(text, nullptr, false);
        if (document.is_discarded()) {
            problem = "it is not JSON";
            return std::nullopt;
        }
        return document;
    } catch (const Json::exception& error) {
        // The library's own message may quote what it read: only its number is told.
        problem = "it cannot be read as JSON (error " + std::to_string(error.id) + ")";
        return std::nullopt;
    }
}

std::optional<Json> JsonFile::Read(const std::filesystem::path& file, std::string& problem) {
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored)) {
        problem = "it is a folder, not a file";
        return std::nullopt;
    }
    std::string text;
    if (std::string error; !DataFiles::Read(file, text, error)) {
        problem = "it cannot be read: " + error;
        return std::nullopt;
    }
    return Parse(text, problem);
}

const Json* JsonFile::Find(const Json& document, std::string_view place, std::string& wrongParent) {
    // The places asked for are the game's own: plain keys, none holding "~" or "/".
    const Json* value = &document;
    std::string reached;
    for (std::size_t start = 1; start <= place.size();) {
        const std::size_t end = std::min(place.find('/', start), place.size());
        if (!value->is_object()) {
            wrongParent = reached.empty() ? "/" : reached;
            return nullptr;
        }
        const std::string key(place.substr(start, end - start));
        const auto member = value->find(key);
        if (member == value->end()) {
            return nullptr;
        }
        value = &*member;
        reached += "/" + key;
        start = end + 1;
    }
    return value;
}
