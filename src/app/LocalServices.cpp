#include "app/LocalServices.h"

#include "services/RecordingNotifications.h"
#include "store/ReminderFile.h"

LocalServices::LocalServices(const Clock& clock, const std::filesystem::path& folder)
    : events(clock, folder.empty() ? std::filesystem::path() : folder / eventsFileName),
      attribution(events),
      analytics(events) {
    if (folder.empty()) {
        notifications = std::make_unique<RecordingNotifications>();
    } else {
        notifications = std::make_unique<ReminderFile>(clock, folder / remindersFileName);
    }
}

// The pointers put in lead into this object, so it must outlive whatever uses the result.
DeviceServices LocalServices::With(DeviceServices device) {
    device.attribution = &attribution;
    device.analytics = &analytics;
    device.notifications = notifications.get();
    return device;
}
