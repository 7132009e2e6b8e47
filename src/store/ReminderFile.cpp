/*
 * Turns reminders given in hours from now into a JSON schedule with local due times, written to a
 * ".new" file that is then renamed over the last one. Scheduling and cancelling share Write, so
 * each call replaces the whole list rather than adding to it.
 */
#include "store/ReminderFile.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/DateTimeText.h"
#include "engine/Log.h"
#include "platform/Clock.h"

ReminderFile::ReminderFile(const Clock& deviceClock, std::filesystem::path file)
    : clock(deviceClock), path(std::move(file)) {}

void ReminderFile::ScheduleAll(const std::vector<Reminder>& reminders) {
    Write(reminders);
}

void ReminderFile::CancelAll() {
    Write({});
}

void ReminderFile::Write(const std::vector<Reminder>& reminders) {
    const LocalDateTime now = clock.Now();
    nlohmann::json list = nlohmann::json::array();
    for (const Reminder& reminder : reminders) {
        const std::int64_t dueTicks =
            now.utcTicks + std::int64_t{reminder.hoursFromNow} * 3600 * LocalDateTime::TicksPerSecond;
        // Uses the offset in force at the due moment: 24 hours after 18:00, over a night when
        // clocks go forward an hour, is 19:00.
        const LocalDateTime due{dueTicks, clock.OffsetAt(dueTicks)};
        list.push_back({{"title", reminder.title}, {"text", reminder.text}, {"due", IsoDateTimeText(due)}});
    }
    const nlohmann::json schedule{{"scheduledAt", IsoDateTimeText(now)}, {"reminders", list}};

    std::filesystem::path written = path;
    written += ".new";
    {
        // The block closes the stream before the rename; a failed write returns early and leaves
        // the old schedule in place.
        std::ofstream out(written, std::ios::trunc | std::ios::binary);
        out << schedule.dump(2) << '\n';
        out.flush();
        if (!out) {
            Log::Warning("Cannot write the reminders file " + written.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(written, path, error);
    if (error) {
        Log::Warning("Cannot replace the reminders file " + path.string() + ": " + error.message());
    }
}
