/*
 * Moves settings between a GameSettings object and a JSON file. Both directions go through
 * GameSettings::VisitFields, which hands fields and their JSON pointers to a visitor: Writer puts
 * them into a document, Reader takes them out of one. Load writes the defaults when it finds no
 * file and otherwise reads what is there. A bad value costs only its own setting, while a document
 * that is not a JSON object leaves all of them at their defaults.
 */
#include "store/SettingsFile.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <system_error>
#include <type_traits>

#include "engine/Log.h"
#include "store/DataFiles.h"
#include "store/JsonFile.h"

namespace {

using Json = nlohmann::ordered_json;

void ReportUnreadable(const std::string& file, const std::string& problem) {
    Log::Warning("The settings file " + file + " cannot be read (" + problem +
                 "); it is left as it is and the default settings are used");
}

// Reads each setting the JSON holds; a value of the wrong kind or out of range keeps its default and is
// reported by its place alone: the value may be a secret.
class Reader {
public:
    // Keeps a reference to the document, which must therefore outlive the reader.
    Reader(const Json& document, std::string file) : json(document), fileName(std::move(file)) {}

    template <class Field>
    void operator()(const std::string& place, Field& field) {
        const Json* value = Find(place);
        // An absent setting keeps its default without a warning, so a file may name just a few
        // settings.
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
        // The kind is tested first because get<double> throws on a text or an object. Both bounds
        // are allowed, and an integer such as 1 is accepted too.
        if (value->is_number() && value->get<double>() >= lowest && value->get<double>() <= highest) {
            field = value->get<double>();
            return;
        }
        Report(place, "a number from " + Json(lowest).dump() + " to " + Json(highest).dump());
    }

private:
    const Json* Find(const std::string& place) {
        std::string wrongParent;
        // With a text at /ads, each setting below it comes back null with wrongParent "/ads"; only
        // the first insert into the set succeeds, so one warning stands for them all.
        const Json* value = JsonFile::Find(json, place, wrongParent);
        // A parent of the wrong kind hides every setting under it: it is told once.
        if (!wrongParent.empty() && reportedParents.insert(wrongParent).second) {
            Log::Warning("The setting " + wrongParent + " in " + fileName +
                         " must be an object of settings; the defaults of the settings under it are used");
        }
        return value;
    }
    void Report(const std::string& place, const std::string& kind) const {
        Log::Warning("The setting " + place + " in " + fileName + " must be " + kind + "; its default is used");
    }

    const Json& json;
    std::string fileName;
    std::set<std::string> reportedParents;
};

class Writer {
public:
    explicit Writer(Json& document) : json(document) {}

    template <class Field>
    void operator()(const std::string& place, const Field& field) {
        // Indexing by pointer creates the parents on the way: /testPanel/code in an empty document
        // first makes the object testPanel.
        json[Json::json_pointer(place)] = field;
    }
    // The range matters only in reading; it is accepted here so that the same VisitFields serves
    // both visitors.
    void operator()(const std::string& place, double field, double, double) { json[Json::json_pointer(place)] = field; }

private:
    Json& json;
};

}  // namespace

std::string SettingsFile::ToJsonText(const GameSettings& settings) {
    Json document = Json::object();
    GameSettings copy = settings;
    copy.VisitFields(Writer(document));
    return document.dump(2) + "\n";
}

bool SettingsFile::FromJsonText(const std::string& text, GameSettings& out, const std::string& fileForLog) {
    std::string problem;
    const std::optional<Json> document = JsonFile::Parse(text, problem);
    if (!document) {
        ReportUnreadable(fileForLog, problem);
        return false;
    }
    return FromJson(*document, out, fileForLog);
}

bool SettingsFile::FromJson(const nlohmann::ordered_json& document, GameSettings& out, const std::string& fileForLog) {
    if (!document.is_object()) {
        Log::Warning("The settings file " + fileForLog +
                     " does not hold a JSON object; it is left as it is and the default settings are used");
        return false;
    }
    // Filled apart from out and copied at the end, so a false return leaves out as the caller had
    // it.
    GameSettings settings;
    settings.VisitFields(Reader(document, fileForLog));
    // The panel has three digit buttons: any other code would lock it for good.
    const std::string& code = settings.testPanelCode;
    // The length test also catches an empty code, which the digit test alone would pass. "123123"
    // is kept; "12312" and "123124" are replaced.
    if (code.size() != 6 || code.find_first_not_of("123") != std::string::npos) {
        Log::Warning("The setting /testPanel/code in " + fileForLog +
                     " must be six digits, each 1, 2 or 3; its default is used");
        settings.testPanelCode = GameSettings().testPanelCode;
    }
    out = settings;
    return true;
}

GameSettings SettingsFile::Load(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / fileName;
    GameSettings settings;
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        std::string error;
        // The last argument lets only the owner read the new file, since settings may hold
        // secrets.
        if (!DataFiles::WriteAtomically(file, ToJsonText(settings), error, true)) {
            Log::Warning("Cannot write the default settings to " + file.string() + " (" + error +
                         "); the defaults are used");
        }
        return settings;
    }
    std::string problem;
    if (const std::optional<Json> document = JsonFile::Read(file, problem)) {
        // The result can be ignored: on false, settings still holds the defaults it was built
        // with.
        FromJson(*document, settings, file.string());
    } else {
        ReportUnreadable(file.string(), problem);
    }
    return settings;
}
