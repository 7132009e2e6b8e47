/*
 * Converts a calendar moment to fixed-width text and back. Reading goes in stages: length and
 * separators against a shape, then digit fields at fixed offsets, then the calendar and clock
 * ranges, and a failure at one stage ends the parse with nothing.
 */
#include "format/GeneralDateTimeText.h"

#include <chrono>
#include <cstdio>

namespace {

// Reads exactly count decimal digits at text[at].
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        // The direct range test refuses signs and blanks, so "+1" or " 1" is not a two-digit
        // field.
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::string GeneralDateTimeText(const CivilDateTime& moment) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", moment.month, moment.day, moment.year,
                  moment.hour, moment.minute, moment.second);
    return text;
}

std::optional<CivilDateTime> ParseGeneralDateTimeText(std::string_view text) {
    // "MM/dd/yyyy HH:mm:ss"
    constexpr std::string_view shape = "00/00/0000 00:00:00";
    if (text.size() != shape.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < shape.size(); ++i) {
        // A '0' in the shape marks a digit place, left for Digits to check; the other characters
        // must match exactly.
        if (shape[i] != '0' && text[i] != shape[i]) {
            return std::nullopt;
        }
    }
    const auto month = Digits(text, 0, 2);
    const auto day = Digits(text, 3, 2);
    const auto year = Digits(text, 6, 4);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    if (!month || !day || !year || !hour || !minute || !second) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // The calendar type accepts year 0, hence the separate test. 02/29/2023 fails ok(), and a leap
    // second such as 23:59:60 is refused too.
    if (*year < 1 || !date.ok() || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    return CivilDateTime{*year, *month, *day, *hour, *minute, *second};
}
