#pragma once

#include <map>
#include <string>

// The install attribution service: it attributes installs to campaigns and receives the game's
// in-app events with string parameters.
class AttributionSdk {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~AttributionSdk() = default;
    // The game passes its developer key and no application identifier.
    virtual void Initialise(const std::string& developerKey, const std::string& applicationIdentifier) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const Parameters& parameters) = 0;
    // A line in the service's own log, under a tag.
    virtual void WriteLog(const std::string& tag, const std::string& text) = 0;
    // Reads a payload of one of the service's callbacks (a JSON object) into names and texts; a payload
    // that is no such object gives an empty map.
    virtual Parameters ParsePayload(const std::string& payload) const = 0;
};
