#include <gtest/gtest.h>

#include "format/ReferenceGeneral.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "format/NiceCurrencyFormat.h"
#include "format/NumberSystem.h"

namespace {

// Restores the decimal separator whatever a test does.
class SeparatorGuard {
public:
    // Remembers the separator in force at construction. The destructor puts it back even when a
    // failed ASSERT leaves the test early.
    SeparatorGuard() : saved(NiceCurrencyFormat::DecimalSeparator()) {}
    ~SeparatorGuard() { NiceCurrencyFormat::SetDecimalSeparator(saved); }
    // Not copyable, since each copy would write the saved separator back at the end of its own
    // life.
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;

private:
    char saved;
};

// ---- A straightforward reference: the table walk written out literally. ----


// .NET's Math.Round(value, digits), MidpointRounding.ToEven.
double ReferenceRound(double value, int digits) {
    // Indexed without a check, so digits must lie within 0 to 15.
    static const double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // From 1e16 on, doubles have no fractional part left, so such values pass unchanged. NaN fails
    // the comparison and passes through as well.
    if (std::fabs(value) < 1e16) {
        value *= powers[digits];
        // Rounds ties to even in the default rounding mode: 2.125 becomes 212.5, then 212, and
        // gives 2.12, while 2.375 becomes 237.5, then 238, and gives 2.38.
        value = std::nearbyint(value);
        value /= powers[digits];
    }
    return value;
}

// Gets a power of ten by parsing its text, which yields the double nearest to it. std::pow does
// not promise that, and an error in the last bit could move a quotient across a rounding boundary.
double ParseOneE(int exponent) {
    const std::string text = "1e" + std::to_string(exponent);
    double power = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), power);
    // from_chars leaves its output untouched when the number is out of range, so an exponent above
    // 308 has to be turned into infinity here.
    if (result.ec != std::errc{}) {
        power = std::numeric_limits<double>::infinity();
    }
    return power;
}

// Rounds first, then picks the suffix from the rounded value, then rounds again for display. The
// order matters: a value that the first rounding lifts to 1000 gets the "K" form. Expects a finite
// value. Infinity would select the top entry, whose power 1e357 is itself infinite, and the
// quotient would be NaN.
std::string ReferenceConvert(double value, int decimals, char separator) {
    NiceCurrencyFormat::FillSuffixTable();
    const auto& table = NiceCurrencyFormat::SuffixTable();
    double r = ReferenceRound(value, decimals);
    const NiceCurrencyFormat::SuffixEntry* found = nullptr;
    for (const auto& entry : table) {
        // The table runs from the highest exponent down, so the first match is the largest fitting
        // suffix. log10 of a negative number is NaN and log10 of zero is minus infinity, so
        // neither matches an entry; nor does anything between 0 and 1. Just below a power of ten
        // log10 may round up to the whole exponent, and the larger suffix is then chosen.
        if (entry.DecimalValue <= std::log10(r)) {
            found = &entry;
            break;
        }
    }
    if (found == nullptr) {
        return ReferenceGeneral(r, separator);
    }
    if (r >= 1000) {
        const double q = r / ParseOneE(found->DecimalValue);
        // The form is chosen before rounding. 9960 gives q = 9.96, which stays in the one-decimal
        // form and becomes "10.0K", not "10K".
        if (q < 10) {
            char buffer[64];
            char* last =
                std::to_chars(buffer, buffer + sizeof buffer, ReferenceRound(q, 1), std::chars_format::fixed, 1).ptr;
            // to_chars writes no terminating zero, so the string is built from the two ends. It
            // also ignores the locale and writes a point, which is then replaced.
            std::string text(buffer, last);
            for (char& c : text) {
                if (c == '.') {
                    c = separator;
                }
            }
            return text + found->SuffixName;
        }
        // No step up to the next suffix after rounding: 999600 gives q = 999.6 and so "1000K".
        return ReferenceGeneral(ReferenceRound(q, 0), separator) + found->SuffixName;
    }
    // Amounts from 10 to below 1000 lose their decimals, with ties to even: 15.5 gives "16" and
    // 14.5 gives "14". Smaller ones keep the decimals of the first rounding.
    if (r >= 10) {
        r = ReferenceRound(r, 0);
    }
    return ReferenceGeneral(r, separator);
}

// ---- Worked results. ----

struct Worked {
    double value;
    const char* text;
};

// Covers each form once: plain with decimals, whole, one decimal with suffix, whole with suffix,
// and negative, which gets no suffix however large it is.
TEST(NumberSystemOutput, WorkedResults) {
    const Worked cases[] = {
        {0, "0"},          {0.756, "0.76"},   {0.005, "0"},  // the tie goes to the even 0
        {5, "5"},          {2.125, "2.12"},   {2.375, "2.38"},  {9.99, "9.99"},  {15.5, "16"},    {14.5, "14"},
        {999.4, "999"},    {1000, "1.0K"},    {1500, "1.5K"},   {9949, "9.9K"},  {9960, "10.0K"},  // rounds up to 10
                                                                                                   // but keeps the
                                                                                                   // one-decimal form
        {12345, "12K"},    {999600, "1000K"},  // rounds up to 1000 but keeps the suffix
        {1234567, "1.2M"}, {2.5e15, "2.5aa"}, {-5000, "-5000"}, {1e15, "1.0aa"},
    };
    for (const Worked& c : cases) {
        EXPECT_EQ(NumberSystem::Output(c.value), c.text) << "value " << c.value;
    }
}

TEST(NumberSystemOutput, FurtherResults) {
    const Worked cases[] = {
        {1, "1"},
        {9.5, "9.5"},
        {10, "10"},
        {999.5, "1000"},  // r < 1000 has no entry above 0; the whole-number rounding goes to the even 1000
        {0.75, "0.75"},
        {0.1, "0.1"},
        {0.004, "0"},
        {999940, "1000K"},
        {99449, "99K"},
        {99949, "100K"},  // q >= 10: rounded to a whole number
        {1e6, "1.0M"},
        {1e9, "1.0B"},
        {1e12, "1.0T"},
        {9.95e12, "10.0T"},  // q is the double just below 9.95, but q * 10 rounds to 99.5, whose tie goes to 100
        {9.949e12, "9.9T"},
        {2.5e18, "2.5ab"},
        {1e20, "100ab"},
        {1.5e90, "1.5az"},
        {1.5e93, "1.5ba"},
        {1e306, "1.0dt"},
        {1e308, "100dt"},
        {std::numeric_limits<double>::max(), "180dt"},
        {-1234567.891, "-1234567.89"},
        {-0.001, "0"},  // rounds to negative zero, written as 0
        {-0.0, "0"},
        {-1e20, "-1E+20"},
        {-2.5e15, "-2.5E+15"},
        {-123456789012345.67, "-123456789012346"},
        {std::numeric_limits<double>::denorm_min(), "0"},
    };
    for (const Worked& c : cases) {
        EXPECT_EQ(NumberSystem::Output(c.value), c.text) << "value " << c.value;
        // Holds the reference to the same hand-written results, so that the property tests below
        // compare against something checked itself.
        EXPECT_EQ(NumberSystem::Output(c.value), ReferenceConvert(c.value, 2, '.')) << "value " << c.value;
    }
}

TEST(NumberSystemOutput, NonFiniteAmounts) {
    // Tested apart from the reference, which takes finite values only.
    EXPECT_EQ(NumberSystem::Output(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(NumberSystem::Output(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(NumberSystem::Output(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(NiceCurrencyFormatConvert, OtherDecimals) {
    EXPECT_EQ(NiceCurrencyFormat::ConvertToString(2.125, 0), "2");
    EXPECT_EQ(NiceCurrencyFormat::ConvertToString(2.5, 0), "2");
    EXPECT_EQ(NiceCurrencyFormat::ConvertToString(0.123456, 4), "0.1235");
    // The value survives rounding to five decimals, but the general number form switches to an
    // exponent below 0.0001.
    EXPECT_EQ(NiceCurrencyFormat::ConvertToString(0.00001, 5), "1E-05");
    // The number of decimals governs only the first rounding. The form with a suffix keeps its one
    // decimal even when 0 is asked for.
    EXPECT_EQ(NiceCurrencyFormat::ConvertToString(1500, 0), "1.5K");
    // The accepted range is 0 to 15, the same as the reference's table of powers.
    EXPECT_THROW(NiceCurrencyFormat::ConvertToString(1, -1), std::out_of_range);
    EXPECT_THROW(NiceCurrencyFormat::ConvertToString(1, 16), std::out_of_range);
}

TEST(NiceCurrencyFormatConvert, UsesTheCultureSeparator) {
    SeparatorGuard guard;
    NiceCurrencyFormat::SetDecimalSeparator(',');
    EXPECT_EQ(NumberSystem::Output(1500), "1,5K");
    EXPECT_EQ(NumberSystem::Output(2.125), "2,12");
    EXPECT_EQ(NumberSystem::Output(0.756), "0,76");
    // With no fractional digits there is no separator to replace. The next line has one, and there
    // it changes inside the exponent form too.
    EXPECT_EQ(NumberSystem::Output(-1e20), "-1E+20");
    EXPECT_EQ(NumberSystem::Output(-2.5e15), "-2,5E+15");
    EXPECT_EQ(NumberSystem::Output(12345), "12K");
}

// ---- The suffix table. ----

TEST(NiceCurrencyFormatTable, Shape) {
    NiceCurrencyFormat::FillSuffixTable();
    const auto& table = NiceCurrencyFormat::SuffixTable();
    // One empty suffix, four single letters, 26 codes each for a, b and c, 20 for d and 17 for e:
    // 1 + 4 + 78 + 20 + 17 = 120.
    ASSERT_EQ(table.size(), 120u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Exponents fall in steps of 3 from 357 to 357 - 3 * 119 = 0. The walk in ReferenceConvert
        // needs this descending order.
        EXPECT_EQ(table[i].DecimalValue, 357 - 3 * static_cast<int>(i)) << "entry " << i;
    }
    EXPECT_EQ(table.front().SuffixName, "eq");
    EXPECT_EQ(table.back().DecimalValue, 0);
    EXPECT_EQ(table.back().SuffixName, "");

    auto nameAt = [&](int exponent) {
        for (const auto& entry : table) {
            if (entry.DecimalValue == exponent) {
                return entry.SuffixName;
            }
        }
        // Differs from the empty suffix of exponent 0, so a missing entry cannot pass for that
        // one.
        return std::string("<none>");
    };
    EXPECT_EQ(nameAt(3), "K");
    EXPECT_EQ(nameAt(6), "M");
    EXPECT_EQ(nameAt(9), "B");
    EXPECT_EQ(nameAt(12), "T");
    EXPECT_EQ(nameAt(15), "aa");
    EXPECT_EQ(nameAt(90), "az");
    EXPECT_EQ(nameAt(93), "ba");
    EXPECT_EQ(nameAt(168), "bz");
    EXPECT_EQ(nameAt(171), "ca");
    EXPECT_EQ(nameAt(246), "cz");
    EXPECT_EQ(nameAt(249), "da");
    EXPECT_EQ(nameAt(306), "dt");  // no "du" .. "dz":
    EXPECT_EQ(nameAt(309), "ea");
    EXPECT_EQ(nameAt(357), "eq");

    // Every two-letter code is distinct and in order going upward.
    std::string previous;
    // Walks from the small exponents up and skips five entries: the empty suffix, K, M, B and T.
    // The first one compared is "aa", which is greater than the empty start value.
    for (auto it = table.rbegin() + 5; it != table.rend(); ++it) {
        ASSERT_EQ(it->SuffixName.size(), 2u);
        EXPECT_LT(previous, it->SuffixName);
        previous = it->SuffixName;
    }
}

// ReferenceConvert calls the fill for every value it converts, so a repeated call must not append
// the entries again.
TEST(NiceCurrencyFormatTable, FillTwiceChangesNothing) {
    NiceCurrencyFormat::FillSuffixTable();
    const auto before = NiceCurrencyFormat::SuffixTable().size();
    NiceCurrencyFormat::FillSuffixTable();
    EXPECT_EQ(NiceCurrencyFormat::SuffixTable().size(), before);
}

// ---- Property test: the fast selection against the literal walk. ----

std::vector<double> PropertyValues() {
    std::vector<double> values;
    // A fixed seed, so that a rerun of the same build meets the same values and a reported
    // mismatch can be repeated.
    std::mt19937_64 random(20240611);
    // Arbitrary finite bit patterns: every exponent and sign.
    for (int i = 0; i < 40000; ++i) {
        std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        // Bit patterns with all exponent bits set are infinities or NaNs and are dropped, so
        // slightly fewer than 40000 values remain.
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }
    // Log-uniform amounts from 1e-6 to the top of the double range, a tenth negative.
    std::uniform_real_distribution<double> exponent(-6, 308.25);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 60000; ++i) {
        // The upper exponent 308.25 gives about 1.78e308, just under the largest double.
        double value = std::pow(10.0, exponent(random));
        if (unit(random) < 0.1) {
            value = -value;
        }
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }
    // Amounts with few digits (prices, ties at every rounding step): n / 1000 and n * 10^k / 1000.
    std::uniform_int_distribution<int> small(0, 2000000);
    std::uniform_int_distribution<int> power(0, 300);
    for (int i = 0; i < 40000; ++i) {
        const double n = small(random);
        values.push_back(n / 1000);
        // At most 2000 * 1e300, so this needs no check for overflow.
        values.push_back(n / 1000 * ParseOneE(power(random)));
        // Steps of 0.005, so odd n fall on or next to a tie at two decimals. n = 0 adds a negative
        // zero.
        values.push_back(-n / 200);
    }
    // Around every power of ten and every rounding boundary of the mantissa, a few ulps either way.
    std::uniform_real_distribution<double> nearBoundary(-1e-13, 1e-13);
    const double mantissas[] = {1, 0.9995, 0.99995, 9.95, 9.995, 9.9995, 0.99949, 1.05, 2.25, 99.95, 999.5, 9.999};
    for (int k = -6; k <= 308; ++k) {
        for (double mantissa : mantissas) {
            double base = mantissa * ParseOneE(k);
            // At the top of the range the larger mantissas overflow, for example 9.95 * 1e308.
            if (!std::isfinite(base)) {
                continue;
            }
            // Each base is taken itself and with its three neighbours on either side. The steps
            // upward cannot reach infinity, as the largest finite base is 1.05e308.
            double up = base;
            double down = base;
            for (int step = 0; step < 4; ++step) {
                values.push_back(up);
                values.push_back(down);
                up = std::nextafter(up, std::numeric_limits<double>::infinity());
                down = std::nextafter(down, 0.0);
            }
            // Further out, where log10 itself may round onto or off the boundary (some hundred ulps).
            for (int step = 0; step < 12; ++step) {
                const double nearby = base * (1 + nearBoundary(random));
                if (std::isfinite(nearby)) {
                    values.push_back(nearby);
                }
            }
        }
    }
    return values;
}

TEST(NiceCurrencyFormatProperty, FastPathMatchesTheTableWalkForTwoDecimals) {
    const std::vector<double> values = PropertyValues();
    int mismatches = 0;
    for (const double value : values) {
        const std::string fast = NumberSystem::Output(value);
        const std::string reference = ReferenceConvert(value, 2, '.');
        // The count goes up for each mismatch, but only the first 20 are printed. Hexfloat shows
        // the exact bits, which the short decimal form would hide.
        if (fast != reference && ++mismatches <= 20) {
            ADD_FAILURE() << "value " << std::hexfloat << value << std::defaultfloat << " (" << value << "): fast \""
                          << fast << "\", walk \"" << reference << "\"";
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << values.size() << " values";
}

TEST(NiceCurrencyFormatProperty, FastPathMatchesTheTableWalkForEveryDecimalsAndSeparator) {
    SeparatorGuard guard;
    const std::vector<double> values = PropertyValues();
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> decimalsDistribution(0, 15);
    int mismatches = 0;
    // An odd step makes i alternate between even and odd, so the separator picked from its parity
    // changes on every pass. With an even step it would stay a comma throughout.
    for (std::size_t i = 0; i < values.size(); i += 3) {
        const int decimals = decimalsDistribution(random);
        const char separator = (i % 2 == 0) ? ',' : '.';
        NiceCurrencyFormat::SetDecimalSeparator(separator);
        const std::string fast = NiceCurrencyFormat::ConvertToString(values[i], decimals);
        const std::string reference = ReferenceConvert(values[i], decimals, separator);
        if (fast != reference && ++mismatches <= 20) {
            ADD_FAILURE() << "value " << std::hexfloat << values[i] << std::defaultfloat << " (" << values[i]
                          << "), decimals " << decimals << ": fast \"" << fast << "\", walk \"" << reference << "\"";
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
