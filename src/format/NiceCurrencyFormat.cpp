#include "format/NiceCurrencyFormat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "format/NumberText.h"

std::vector<NiceCurrencyFormat::SuffixEntry> NiceCurrencyFormat::suffixTable;
std::array<double, NiceCurrencyFormat::kSuffixCount> NiceCurrencyFormat::suffixPowers{};
char NiceCurrencyFormat::decimalSeparator = '.';

namespace {

constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// .NET's Math.Round(value, decimals) with ties to even (std::rint in the default rounding mode, which the
// game never changes): values of magnitude 1e16 or more (and NaN,
// infinities) are left as they are. Returns the scaled whole number through scaled when it rounded.
double RoundToDecimals(double value, int decimals, double& scaled, bool& isScaled) {
    if (std::fabs(value) < 1e16) {
        const double power = kPow10[decimals];
        scaled = std::rint(value * power);
        isScaled = true;
        return scaled / power;
    }
    isScaled = false;
    return value;
}

// The default text form of r = scaled / 10^decimals (when isScaled) or of r itself.
std::string DefaultText(double r, double scaled, bool isScaled, int decimals, char separator) {
    char buffer[kGeneralNumberTextCapacity];
    char* last = isScaled ? WriteScaledDecimal(buffer, scaled, decimals, separator) : nullptr;
    if (last == nullptr) {
        last = WriteGeneralNumberText(buffer, r, separator);
    }
    return std::string(buffer, static_cast<std::size_t>(last - buffer));
}

// The default text form of a rounded whole number, followed by the suffix.
std::string WholeWithSuffix(double whole, const std::string& suffix, char separator) {
    char buffer[kGeneralNumberTextCapacity + 8];
    char* last = WriteScaledDecimal(buffer, whole, 0, separator);
    if (last == nullptr) {
        last = WriteGeneralNumberText(buffer, whole, separator);
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(last - buffer) + suffix.size());
    text.append(buffer, static_cast<std::size_t>(last - buffer));
    text.append(suffix);
    return text;
}

}  // namespace

void NiceCurrencyFormat::FillSuffixTable() {
    if (!suffixTable.empty()) {
        return;
    }
    std::vector<SuffixEntry> table;
    table.reserve(kSuffixCount);
    // Two-letter codes upward from 15: "aa".."az", "ba".."bz", "ca".."cz", "da".."dt", "ea".."eq".
    std::vector<SuffixEntry> upward;
    int exponent = 15;
    for (char first = 'a'; first <= 'e'; ++first) {
        const char lastSecond = first == 'd' ? 't' : (first == 'e' ? 'q' : 'z');
        for (char second = 'a'; second <= lastSecond; ++second) {
            upward.push_back({exponent, std::string{first, second}});
            exponent += 3;
        }
    }
    table.assign(upward.rbegin(), upward.rend());
    table.push_back({12, "T"});
    table.push_back({9, "B"});
    table.push_back({6, "M"});
    table.push_back({3, "K"});
    table.push_back({0, ""});

    for (std::size_t i = 0; i < table.size(); ++i) {
        // The power is the double read from "1e" + exponent; beyond the double range the read
        // overflows to infinity.
        const std::string text = "1e" + std::to_string(table[i].DecimalValue);
        double power = std::numeric_limits<double>::infinity();
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), power);
        if (ec != std::errc{}) {
            power = std::numeric_limits<double>::infinity();
        }
        suffixPowers[i] = power;
    }
    suffixTable = std::move(table);
}

std::string NiceCurrencyFormat::ConvertToString(double value, int decimals) {
    FillSuffixTable();
    if (decimals < 0 || decimals > 15) {
        throw std::out_of_range("NiceCurrencyFormat::ConvertToString: decimals must be 0..15, not " +
                                std::to_string(decimals));
    }
    const char separator = decimalSeparator;

    // Step 2.
    double scaled = 0;
    bool isScaled = false;
    const double r = RoundToDecimals(value, decimals, scaled, isScaled);

    // Below 1000 the entry found in step 3 does not matter: r <= 0, NaN and 0 < r < 1 have none (step 4,
    // the default text form), 1 <= r < 10 gets the default text form in step 6 as well, and 10 <= r < 1000
    // (log10 at least 1) is rounded to a whole number in step 6. So log10 is only needed from 1000 up.
    if (!(r >= 10)) {
        return DefaultText(r, scaled, isScaled, decimals, separator);
    }
    if (r < 1000) {
        return WholeWithSuffix(std::rint(r), std::string{}, separator);
    }
    if (std::isinf(r)) {
        return "Infinity";
    }

    // Step 3: the first entry (descending) whose DecimalValue <= log10(r). The table holds every multiple
    // of 3 from 357 down to 0, so that entry is the largest multiple of 3 not above log10(r): computed
    // directly from the same log10 value that the walk compares against, hence the very same entry.
    const double logarithm = std::log10(r);
    const int floorLog = logarithm >= kTopDecimalValue ? kTopDecimalValue : static_cast<int>(logarithm);
    const int entryValue = floorLog - floorLog % 3;
    const std::size_t index = static_cast<std::size_t>((kTopDecimalValue - entryValue) / 3);

    // Step 5 (r >= 1000).
    const double q = r / suffixPowers[index];
    const std::string& suffix = suffixTable[index].SuffixName;
    if (q < 10) {
        // Round(q, 1), written with exactly one decimal digit: tenths is a whole number of at most 100.
        const double tenths = std::rint(q * 10);
        const int t = static_cast<int>(tenths);
        std::string text;
        text.reserve(5 + suffix.size());
        if (t >= 100) {
            text.push_back('1');
            text.push_back('0');
        } else {
            text.push_back(static_cast<char>('0' + t / 10));
        }
        text.push_back(separator);
        text.push_back(static_cast<char>('0' + t % 10));
        text.append(suffix);
        return text;
    }
    return WholeWithSuffix(std::rint(q), suffix, separator);
}
