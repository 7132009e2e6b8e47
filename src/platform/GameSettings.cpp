/*
 * Turns the settings into JSON text and back by passing a writer or a reader to the same
 * VisitFields list, so both directions agree on every key. Loading starts from the defaults and
 * overlays what the file holds, so a missing file, unreadable text or a single bad value still
 * leaves usable settings. When no file is found, the defaults are written out for the player to
 * edit.
 */
#include "platform/GameSettings.h"

#include <nlohmann/json.hpp>

#include <system_error>
#include <type_traits>

#include "platform/DataFiles.h"
#include "platform/Log.h"

namespace {

using Json = nlohmann::ordered_json;

// Reads each setting the JSON holds; a value of the wrong kind or out of range keeps its default and is
// reported by its place alone: the value may be a secret.
class Reader {
public:
    Reader(const Json& document, std::string file) : json(document), fileName(std::move(file)) {}

    // Takes the settings visited without a range. A number visited that way matches neither branch
    // and stops the build at the assertion.
    template <class Field>
    void operator()(const std::string& place, Field& field) {
        const Json* value = Find(place);
        // An absent key is no mistake: the default stays and nothing is logged.
        if (!value) {
            return;
        }
        if constexpr (std::is_same_v<Field, std::string>) {
            if (value->is_string()) {
                field = value->get<std::string>();
                return;
            }
            Report(place, "text");
        } else {
            static_assert(std::is_same_v<Field, bool>);
            if (value->is_boolean()) {
                field = value->get<bool>();
                return;
            }
            Report(place, "true or false");
        }
    }
    void operator()(const std::string& place, double& field, double lowest, double highest) {
        const Json* value = Find(place);
        if (!value) {
            return;
        }
        // Both bounds are allowed and whole numbers count too. With the range 0 to 1, a fill rate
        // of 1 is taken, while 1.5 is reported and the default 0.9 stays.
        if (value->is_number() && value->get<double>() >= lowest && value->get<double>() <= highest) {
            field = value->get<double>();
            return;
        }
        Report(place, "a number from " + Json(lowest).dump() + " to " + Json(highest).dump());
    }

private:
    // Asking contains first matters because at throws for a missing key. The result points into
    // the document, which must outlive the reader.
    const Json* Find(const std::string& place) const {
        const Json::json_pointer pointer(place);
        return json.contains(pointer) ? &json.at(pointer) : nullptr;
    }
    void Report(const std::string& place, const std::string& kind) const {
        Log::Warning("The setting " + place + " in " + fileName + " must be " + kind + "; its default is used");
    }

    const Json& json;
    std::string fileName;
};

class Writer {
public:
    explicit Writer(Json& document) : json(document) {}

    template <class Field>
    void operator()(const std::string& place, const Field& field) {
        // Indexing by pointer creates the missing parent objects: "/store/address" in an empty
        // document makes "store" first. The ordered JSON type keeps the keys in visiting order.
        json[Json::json_pointer(place)] = field;
    }
    // The range is only checked on reading, so the writer ignores it.
    void operator()(const std::string& place, double field, double, double) { json[Json::json_pointer(place)] = field; }

private:
    Json& json;
};

}  // namespace

std::string GameSettings::ToJsonText() const {
    Json document = Json::object();
    // VisitFields hands out mutable references and is not const, so a const object has to visit a
    // copy.
    GameSettings copy = *this;
    copy.VisitFields(Writer(document));
    return document.dump(2) + "\n";
}

bool GameSettings::FromJsonText(const std::string& text, GameSettings& out, const std::string& fileForLog) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes what it read last, which may be a key: give the place only.
        Log::Warning("The settings file " + fileForLog + " is not JSON (it breaks off at byte " +
                     std::to_string(error.byte) + "); it is left as it is and the default settings are used");
        return false;
    }
    if (!document.is_object()) {
        Log::Warning("The settings file " + fileForLog +
                     " does not hold a JSON object; it is left as it is and the default settings are used");
        return false;
    }
    // Filled separately and assigned at the end, so an early return leaves the caller's settings
    // untouched.
    GameSettings settings;
    settings.VisitFields(Reader(document, fileForLog));
    // The panel has three digit buttons: any other code would lock it for good.
    const std::string& code = settings.testPanelCode;
    // "312213" passes; "31221" fails on length and "312214" on its last digit.
    if (code.size() != 6 || code.find_first_not_of("123") != std::string::npos) {
        Log::Warning("The setting /testPanel/code in " + fileForLog +
                     " must be six digits, each 1, 2 or 3; its default is used");
        settings.testPanelCode = GameSettings().testPanelCode;
    }
    out = settings;
    return true;
}

GameSettings GameSettings::Load(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / fileName;
    GameSettings settings;
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        std::string error;
        if (!DataFiles::WriteAtomically(file, settings.ToJsonText(), error, true)) {
            Log::Warning("Cannot write the default settings to " + file.string() + " (" + error +
                         "); the defaults are used");
        }
        return settings;
    }
    std::string text;
    std::string error;
    if (!DataFiles::Read(file, text, error)) {
        Log::Warning("Cannot read the settings file " + file.string() + " (" + error +
                     "); the default settings are used");
        return settings;
    }
    // The result can be ignored: on failure the settings still hold the defaults and the reason is
    // already logged.
    FromJsonText(text, settings, file.string());
    return settings;
}
