#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Reads the JSON files of the data folder, which a player or a tester may have edited by hand. Every
// error of the JSON library (bad syntax, a number beyond a double, ...) is caught and told by its place:
// the JSON pointer of the value being read and the byte where reading stopped, never what the file holds,
// which may be a secret.
class JsonFile {
public:
    using Json = nlohmann::ordered_json;

    // The document the text holds; nothing when it holds none, with why: "it breaks off at byte 12,
    // in /ads/mediation", "the number at /x/0 (byte 6) is beyond what the game can hold".
    static std::optional<Json> Parse(std::string_view text, std::string& problem);
    // The document in the file; nothing, with why, when the file cannot be read or holds no JSON (a
    // folder in its place is named as a folder).
    static std::optional<Json> Read(const std::filesystem::path& file, std::string& problem);

    // The value at a JSON pointer of the document: nothing when it is absent. A step under a parent that
    // is no object (a text where settings were due) is absent too, and wrongParent is then set to the
    // parent's place, so that the caller can report it.
    static const Json* Find(const Json& document, std::string_view place, std::string& wrongParent);
};
