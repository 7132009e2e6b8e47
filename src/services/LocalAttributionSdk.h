#pragma once

#include "platform/AttributionSdk.h"

class EventsFile;

// The attribution service of this machine: writes each operation to the events file. The developer
// key is kept by no line.
class LocalAttributionSdk : public AttributionSdk {
public:
    explicit LocalAttributionSdk(EventsFile& eventsFile) : events(eventsFile) {}

    void Initialise(const std::string& developerKey, const std::string& applicationIdentifier) override;
    void Start() override;
    void SendEvent(const std::string& name, const Parameters& parameters) override;
    void WriteLog(const std::string& tag, const std::string& text) override;
    Parameters ParsePayload(const std::string& payload) const override;

private:
    EventsFile& events;
};
