#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/DeviceServices.h"
#include "services/LocalAnalyticsSdk.h"
#include "services/LocalAttributionSdk.h"
#include "store/DataFiles.h"
#include "store/EventsFile.h"
#include "store/TemporaryDirectory.h"

// The local attribution and analytics services writing events.jsonl in a folder of their own, and that
// file read back, for a game whose device they are put on.
class RecordedEvents {
public:
    explicit RecordedEvents(const Clock& clock) : events(clock, path) {}

    void PutOn(DeviceServices& device) {
        device.attribution = &attribution;
        device.analytics = &analytics;
    }

    // Every line of events.jsonl, the previous file's first.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        for (const std::string& line : DataFiles::ReadLines(path)) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }
    // The lines of one service's operation.
    std::vector<nlohmann::json> Lines(const std::string& service, const std::string& operation) const {
        std::vector<nlohmann::json> found;
        for (const nlohmann::json& line : Lines()) {
            if (line["service"] == service && line["operation"] == operation) {
                found.push_back(line);
            }
        }
        return found;
    }
    // The names of the events sent to one service, in order.
    std::vector<std::string> EventNames(const std::string& service) const {
        std::vector<std::string> names;
        for (const nlohmann::json& line : Lines(service, "event")) {
            names.push_back(line["name"]);
        }
        return names;
    }
    std::string Text() const {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    TemporaryDirectory folder;
    std::filesystem::path path = folder.Path() / "events.jsonl";
    EventsFile events;
    LocalAttributionSdk attribution{events};
    LocalAnalyticsSdk analytics{events};
};
