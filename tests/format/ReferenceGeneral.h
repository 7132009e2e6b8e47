#pragma once

#include <charconv>
#include <cmath>
#include <string>

// The general 15-digit text of a double written the slow, obvious way, for tests of the fast formatters.
inline std::string ReferenceGeneral(double value, char separator = '.') {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0) {
        return "0";
    }
    char buffer[64];
    char* last = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
    std::string text(buffer, last);
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        } else if (c == '.') {
            c = separator;
        }
    }
    return text;
}
