/*
 * Formats a moment's local date, time and zone offset into one string of fixed layout.
 */
#include "engine/DateTimeText.h"

#include <cstdio>
#include <cstdlib>

std::string IsoDateTimeText(const LocalDateTime& moment) {
    const CivilDateTime local = moment.LocalCivil();
    // The sign is printed apart, so only the magnitude is split: -12600 s gives 210 minutes, shown
    // as -03:30.
    const int offsetMinutes = std::abs(moment.offsetSeconds) / 60;
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", local.year, local.month, local.day,
                  local.hour, local.minute, local.second, moment.offsetSeconds < 0 ? '-' : '+', offsetMinutes / 60,
                  offsetMinutes % 60);
    return text;
}
