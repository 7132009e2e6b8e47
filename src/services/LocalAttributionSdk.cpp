/*
 * Records attribution calls as entries in the events file, and turns a JSON payload into named
 * text values.
 */
#include "services/LocalAttributionSdk.h"

#include "store/EventsFile.h"

// The unnamed first argument is not written to the file.
void LocalAttributionSdk::Initialise(const std::string&, const std::string& applicationIdentifier) {
    events.Append({{"service", "attribution"}, {"operation", "initialise"}, {"application", applicationIdentifier}});
}

void LocalAttributionSdk::Start() {
    events.Append({{"service", "attribution"}, {"operation", "start"}});
}

void LocalAttributionSdk::SendEvent(const std::string& name, const Parameters& parameters) {
    events.Append({{"service", "attribution"}, {"operation", "event"}, {"name", name}, {"parameters", parameters}});
}

void LocalAttributionSdk::WriteLog(const std::string& tag, const std::string& text) {
    events.Append({{"service", "attribution"}, {"operation", "log"}, {"tag", tag}, {"text", text}});
}

AttributionSdk::Parameters LocalAttributionSdk::ParsePayload(const std::string& payload) const {
    Parameters parsed;
    // Parsing without exceptions: malformed text yields a value that is not an object, so the
    // result is empty.
    const nlohmann::json object = nlohmann::json::parse(payload, nullptr, false);
    if (!object.is_object()) {
        return parsed;
    }
    for (const auto& [name, value] : object.items()) {
        // Strings lose their quotes and other values keep their JSON form: {"a":"x","b":2} gives x
        // and 2.
        parsed[name] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return parsed;
}
