#include "format/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

namespace {

// kPow10Int[i] = 10^i for i = 0..15.
constexpr auto kPow10Int = [] {
    std::array<std::uint64_t, 16> powers{};
    std::uint64_t power = 1;
    for (auto& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

constexpr double kFifteenDigitLimit = 1e15;  // exact in a double

char* WriteLiteral(char* first, const char* text) {
    const std::size_t length = std::strlen(text);
    std::memcpy(first, text, length);
    return first + length;
}

// The largest double written with 15 significant digits, "1.79769313486232E+308", is a little above the
// largest double itself; it reads back as the largest double, so that a saved maximum is not lost.
constexpr long double kLargestDoubleText = 1.79769313486232e308L;

// A number text that std::from_chars found outside the range of a double: read it wider to tell the two
// sides apart. Below the double range it reads as the nearest double, zero or a subnormal (as .NET's parse
// does); above the largest
// double it does not parse, except for the 15-digit text of the largest double.
bool ReadOutOfRange(const char* begin, const char* end, double& out) {
    long double wide = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, wide, std::chars_format::general);
    if (ec != std::errc{} || ptr != end || !std::isfinite(wide)) {
        return false;
    }
    const long double magnitude = std::fabs(wide);
    if (magnitude < 1) {
        out = static_cast<double>(wide);  // zero or a subnormal
        return true;
    }
    if (magnitude <= kLargestDoubleText) {
        out = std::copysign(std::numeric_limits<double>::max(), static_cast<double>(wide));
        return true;
    }
    return false;
}

bool IsAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

char* WriteGeneralNumberText(char* first, double value, char decimalSeparator) {
    if (std::isnan(value)) {
        return WriteLiteral(first, "NaN");
    }
    if (std::isinf(value)) {
        return WriteLiteral(first, value > 0 ? "Infinity" : "-Infinity");
    }
    if (value == 0) {  // also negative zero
        *first = '0';
        return first + 1;
    }
    const double magnitude = std::fabs(value);
    if (magnitude < kFifteenDigitLimit && std::trunc(value) == value) {
        // A whole number of at most 15 digits: its decimal digits are its G15 form.
        return std::to_chars(first, first + kGeneralNumberTextCapacity, static_cast<std::int64_t>(value)).ptr;
    }
    // General case: printf's "%.15g" (which std::to_chars reproduces, correctly rounded) uses fixed notation
    // exactly when .NET's G15 does (rounded exponent from -4 to 14), trims trailing zeros the same way and
    // writes at least two exponent digits; only the exponent letter and the separator differ.
    char* const last =
        std::to_chars(first, first + kGeneralNumberTextCapacity, value, std::chars_format::general, 15).ptr;
    for (char* p = first; p != last; ++p) {
        if (*p == 'e') {
            *p = 'E';
        } else if (*p == '.') {
            *p = decimalSeparator;
        }
    }
    return last;
}

char* WriteScaledDecimal(char* first, double scaled, int decimals, char decimalSeparator) {
    if (decimals < 0 || decimals > 15) {
        return nullptr;
    }
    const double magnitude = std::fabs(scaled);
    if (!(magnitude < kFifteenDigitLimit) || std::trunc(magnitude) != magnitude) {
        return nullptr;  // also NaN
    }
    std::uint64_t digits = static_cast<std::uint64_t>(magnitude);
    if (digits == 0) {
        *first = '0';
        return first + 1;
    }
    if (decimals > 4 && digits * kPow10Int[4] < kPow10Int[decimals]) {
        return nullptr;  // below 1e-4: exponent form
    }
    // The value is the decimal digits / 10^decimals, of at most 15 significant digits, and the double
    // scaled / 10^decimals is the double nearest to it; G15 gives that decimal back with zeros trimmed.
    while (decimals > 0 && digits % 10 == 0) {
        digits /= 10;
        --decimals;
    }
    char* p = first;
    if (scaled < 0) {
        *p++ = '-';
    }
    char buffer[24];
    char* const bufferEnd = std::to_chars(buffer, buffer + sizeof buffer, digits).ptr;
    const int count = static_cast<int>(bufferEnd - buffer);
    if (decimals == 0) {
        std::memcpy(p, buffer, static_cast<std::size_t>(count));
        return p + count;
    }
    if (count > decimals) {
        const int whole = count - decimals;
        std::memcpy(p, buffer, static_cast<std::size_t>(whole));
        p += whole;
        *p++ = decimalSeparator;
        std::memcpy(p, buffer + whole, static_cast<std::size_t>(decimals));
        return p + decimals;
    }
    *p++ = '0';
    *p++ = decimalSeparator;
    for (int i = count; i < decimals; ++i) {
        *p++ = '0';
    }
    std::memcpy(p, buffer, static_cast<std::size_t>(count));
    return p + count;
}

std::string GeneralNumberText(double value, char decimalSeparator) {
    char buffer[kGeneralNumberTextCapacity];
    char* const last = WriteGeneralNumberText(buffer, value, decimalSeparator);
    return std::string(buffer, static_cast<std::size_t>(last - buffer));
}

std::string RoundTripNumberText(double value) {
    char buffer[kGeneralNumberTextCapacity];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool ParseFiniteNumber(std::string_view text, double& out) {
    if (text.empty()) {
        return false;
    }
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    double value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range && ptr == end) {
        return ReadOutOfRange(begin, end, out);
    }
    if (ec != std::errc{} || ptr != end || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

std::string_view StoredNumberDigits(std::string_view text) {
    while (!text.empty() && IsAsciiSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsAsciiSpace(text.back())) {
        text.remove_suffix(1);
    }
    if (text.size() >= 2 && text[0] == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

bool ParseStoredNumber(std::string_view text, double& out) {
    if (ParseFiniteNumber(StoredNumberDigits(text), out)) {
        return true;
    }
    out = 0;
    return false;
}

double ParseStoredNumberOrZero(std::string_view text) {
    double value = 0;
    ParseStoredNumber(text, value);
    return value;
}
