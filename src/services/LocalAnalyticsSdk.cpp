/*
 * Writes analytics calls to the events file, one line each. InstanceFor makes an instance the
 * first time a key is seen and returns that same one afterwards, and its calls all go through
 * Write.
 */
#include "services/LocalAnalyticsSdk.h"

#include "store/EventsFile.h"

class LocalAnalyticsSdk::Instance : public AnalyticsInstance {
public:
    Instance(EventsFile& eventsFile, int instanceNumber) : events(eventsFile), number(instanceNumber) {}

    void OptIn(const std::vector<std::string>& parameters) override { Write("optIn", {{"parameters", parameters}}); }
    void Connect() override { Write("connect", nullptr); }
    void SendEvent(const std::string& name) override { Write("event", {{"name", name}}); }
    void Write(const char* operation, nlohmann::ordered_json details) {
        nlohmann::ordered_json line{{"service", "analytics"}, {"operation", operation}, {"instance", number}};
        // Connect passes null and so adds no fields of its own.
        if (details.is_object()) {
            line.update(details);
        }
        events.Append(std::move(line));
    }

private:
    EventsFile& events;
    int number;
};

LocalAnalyticsSdk::LocalAnalyticsSdk(EventsFile& eventsFile) : events(eventsFile) {}

// Defined here because destroying the map needs the full Instance type.
LocalAnalyticsSdk::~LocalAnalyticsSdk() = default;

AnalyticsInstance& LocalAnalyticsSdk::InstanceFor(const std::string& apiKey) {
    auto& instance = instances[apiKey];
    if (!instance) {
        // The lookup above has already added the empty entry, so the first key gets number 1.
        instance = std::make_unique<Instance>(events, static_cast<int>(instances.size()));
        instance->Write("instance", nullptr);
    }
    return *instance;
}
