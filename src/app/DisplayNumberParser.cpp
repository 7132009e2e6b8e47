/*
 * Splits a shown amount into a number and a suffix, reads the number and multiplies it by the
 * power of ten the formatter's own suffix table holds for that suffix. A part that cannot be read
 * makes the whole result nothing.
 */
#include "app/DisplayNumberParser.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "format/NiceCurrencyFormat.h"
#include "format/NumberText.h"

namespace {

bool IsSuffixLetter(char c) {
    return (c >= 'a' && c <= 'z') || c == 'K' || c == 'M' || c == 'B' || c == 'T';
}

// The power of ten a suffix stands for, as the formatter reads it: the double of "1e" + exponent.
std::optional<double> SuffixPower(std::string_view suffix) {
    NiceCurrencyFormat::FillSuffixTable();
    const auto& table = NiceCurrencyFormat::SuffixTable();
    const auto entry = std::find_if(table.begin(), table.end(), [suffix](const NiceCurrencyFormat::SuffixEntry& e) {
        return e.SuffixName == suffix;
    });
    if (entry == table.end()) {
        return std::nullopt;
    }
    // Reading "1e15" as text gives the double nearest to that power, with no rounding added by
    // repeated multiplication. An exponent beyond the range of double is reported as an error and
    // gives nothing.
    const std::string text = "1e" + std::to_string(entry->DecimalValue);
    double power = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), power);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return power;
}

}  // namespace

std::optional<double> DisplayNumberParser::Parse(std::string_view text) {
    // Both infinities are matched whole before the split, which would take the small letters of
    // "Infinity" for a suffix.
    if (text == "Infinity") {
        return std::numeric_limits<double>::infinity();
    }
    if (text == "-Infinity") {
        return -std::numeric_limits<double>::infinity();
    }
    // Walks back from the end: "2.5aa" stops at length 3, leaving "2.5" and "aa", while "1.5E+20"
    // ends in a digit and has no suffix.
    std::size_t numberLength = text.size();
    while (numberLength > 0 && IsSuffixLetter(text[numberLength - 1])) {
        --numberLength;
    }
    const std::string_view suffix = text.substr(numberLength);
    // The mantissa is written with the user's decimal separator; the reading wants a full stop.
    std::string mantissaText(text.substr(0, numberLength));
    std::replace(mantissaText.begin(), mantissaText.end(), NiceCurrencyFormat::DecimalSeparator(), '.');
    double mantissa = 0;
    if (!ParseFiniteNumber(mantissaText, mantissa)) {
        return std::nullopt;
    }
    if (suffix.empty()) {
        return mantissa;
    }
    const std::optional<double> power = SuffixPower(suffix);
    if (!power) {
        return std::nullopt;
    }
    return mantissa * *power;
}
