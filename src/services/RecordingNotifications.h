#pragma once

#include <vector>

#include "platform/LocalNotifications.h"

// Shows nothing: keeps what is scheduled now and counts the calls, for headless runs and tests.
class RecordingNotifications : public LocalNotifications {
public:
    void ScheduleAll(const std::vector<Reminder>& reminders) override {
        scheduled = reminders;
        ++scheduleCount;
    }
    void CancelAll() override {
        scheduled.clear();
        ++cancelCount;
    }

    const std::vector<Reminder>& Scheduled() const { return scheduled; }
    int ScheduleCount() const { return scheduleCount; }
    int CancelCount() const { return cancelCount; }

private:
    std::vector<Reminder> scheduled;
    int scheduleCount = 0;
    int cancelCount = 0;
};
