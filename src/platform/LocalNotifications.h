#pragma once

#include <string>
#include <vector>

// A reminder for the device to show while the game is away: a title, a text, and how many hours
// after scheduling it is due.
struct Reminder {
    std::string title;
    std::string text;
    int hoursFromNow = 0;
};

// The device's local notifications of this game.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    // Replaces whatever was scheduled before with these reminders.
    virtual void ScheduleAll(const std::vector<Reminder>& reminders) = 0;
    virtual void CancelAll() = 0;
};
