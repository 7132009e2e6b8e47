#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/GameSettings.h"

// The data folder's `settings.json`: the settings a player or a tester may change, read and written by the
// list of GameSettings::VisitFields.
class SettingsFile {
public:
    static constexpr const char* fileName = "settings.json";

    // The settings of the data folder's file. A missing file is created with the defaults; a file that
    // cannot be read is left untouched, the log says why (never what it holds) and the defaults are used;
    // a value of the wrong kind or out of range is reported and replaced by its default.
    static GameSettings Load(const std::filesystem::path& folder);
    // The file's text for these settings.
    static std::string ToJsonText(const GameSettings& settings);
    // The settings a JSON text gives, the defaults where it gives none; false when it is no JSON object.
    static bool FromJsonText(const std::string& text, GameSettings& out, const std::string& fileForLog);

private:
    static bool FromJson(const nlohmann::ordered_json& document, GameSettings& out, const std::string& fileForLog);
};
