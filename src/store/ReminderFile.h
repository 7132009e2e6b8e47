#pragma once

#include <filesystem>
#include <vector>

#include "platform/LocalNotifications.h"

class Clock;

// The desktop's reminders: a desktop has no notification service the game can count on, so the
// schedule is kept in a JSON file (reminders.json in the data folder) for whatever shows them. Each
// reminder has its title, text and due moment in local time; cancelling leaves an empty list. The
// file is replaced whole, never left half written.
class ReminderFile : public LocalNotifications {
public:
    ReminderFile(const Clock& clock, std::filesystem::path path);

    void ScheduleAll(const std::vector<Reminder>& reminders) override;
    void CancelAll() override;

private:
    void Write(const std::vector<Reminder>& reminders);

    const Clock& clock;
    std::filesystem::path path;
};
