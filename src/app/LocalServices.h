#pragma once

#include <filesystem>
#include <memory>

#include "platform/DeviceServices.h"
#include "platform/LocalNotifications.h"
#include "services/LocalAnalyticsSdk.h"
#include "services/LocalAttributionSdk.h"
#include "store/EventsFile.h"

class Clock;

// The outside services of a run on this machine: the attribution and analytics services write to
// events.jsonl and the reminders go to reminders.json in the data folder; with no folder, to memory.
class LocalServices {
public:
    static constexpr const char* eventsFileName = "events.jsonl";
    static constexpr const char* remindersFileName = "reminders.json";

    // An empty folder keeps everything in memory.
    LocalServices(const Clock& clock, const std::filesystem::path& folder);
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    // The device's services with these in place of its analytics, attribution and notifications.
    DeviceServices With(DeviceServices device);

private:
    EventsFile events;
    LocalAttributionSdk attribution;
    LocalAnalyticsSdk analytics;
    std::unique_ptr<LocalNotifications> notifications;
};
