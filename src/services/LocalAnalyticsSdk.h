#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/AnalyticsSdk.h"

class EventsFile;

// The analytics service of this machine: writes each operation to the events file. An instance is
// named there by its number in the run, never by its key.
class LocalAnalyticsSdk : public AnalyticsSdk {
public:
    explicit LocalAnalyticsSdk(EventsFile& eventsFile);
    ~LocalAnalyticsSdk() override;

    AnalyticsInstance& InstanceFor(const std::string& apiKey) override;

private:
    class Instance;

    EventsFile& events;
    std::map<std::string, std::unique_ptr<Instance>> instances;
};
