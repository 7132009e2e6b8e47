#pragma once

#include <string>
#include <vector>

// One instance of the analytics service, for one API key.
class AnalyticsInstance {
public:
    virtual ~AnalyticsInstance() = default;
    // Lets the service collect these device parameters.
    virtual void OptIn(const std::vector<std::string>& parameters) = 0;
    virtual void Connect() = 0;
    virtual void SendEvent(const std::string& name) = 0;
};

// The analytics service: started with an API key, it receives named events.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;
    // The same key always gives the same instance.
    virtual AnalyticsInstance& InstanceFor(const std::string& apiKey) = 0;
};
