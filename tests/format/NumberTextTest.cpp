/*
 * Checks how doubles are written to text with 15 significant digits and read back, as the saved
 * game needs it. Tables of pairs fix the forms in both directions, random values compare the fast
 * writing paths with a reference formatter, and a round trip joins writer and reader. Reading
 * comes in two kinds: one forgiving towards spaces and a plus sign that gives zero on failure, and
 * a strict one that leaves its output alone. The last tests change the process-wide C and C++
 * locales and put them back, since the texts must not depend on them.
 */
#include <gtest/gtest.h>

#include "format/ReferenceGeneral.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <locale>
#include <random>
#include <string>

#include "engine/CommaLocale.h"
#include "format/NumberText.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();


// A value and its text. The table of the writing test goes from value to text, that of the reading
// test from text to value.
struct Stored {
    double value;
    const char* text;
};

// The exponent form starts at 1E+15 and below 0.0001, and its exponent has at least two digits.
// Rounding to 15 digits comes first, which turns 0.1 + 0.2 into "0.3". Negative zero loses its
// sign.
TEST(StoredNumberText, FormsOfTheSavedGame) {
    const Stored cases[] = {
        {150, "150"},
        {2.5, "2.5"},
        {0.75, "0.75"},
        {1.2345678901234567e20, "1.23456789012346E+20"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.000099999, "9.9999E-05"},
        {-5000, "-5000"},
        {-2.5, "-2.5"},
        {-1.5e20, "-1.5E+20"},
        {-1e-7, "-1E-07"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"},  // rounds to 16 digits: exponent form
        {123456789012345.6, "123456789012346"},
        {12345678901234.5, "12345678901234.5"},
        {1234567.5, "1234567.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {1e100, "1E+100"},
        {1e-100, "1E-100"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {0, "0"},
        {-0.0, "0"},
        {kInfinity, "Infinity"},
        {-kInfinity, "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const Stored& c : cases) {
        EXPECT_EQ(StoredNumberText(c.value), c.text) << "value " << c.value;
        // With the default separator the general form must equal the stored form.
        EXPECT_EQ(GeneralNumberText(c.value), c.text) << "value " << c.value;
    }
}

TEST(GeneralNumberText, OtherSeparator) {
    EXPECT_EQ(GeneralNumberText(2.5, ','), "2,5");
    EXPECT_EQ(GeneralNumberText(1.2345678901234567e20, ','), "1,23456789012346E+20");
    EXPECT_EQ(GeneralNumberText(150, ','), "150");
}

TEST(GeneralNumberText, FastPathsMatchTheGeneralFormatter) {
    std::mt19937_64 random(99);
    std::uniform_int_distribution<std::int64_t> whole(-999999999999999, 999999999999999);
    std::uniform_int_distribution<int> decimalsDistribution(0, 15);
    // All of these are exact doubles, so dividing a whole number by one of them below rounds only
    // once.
    const double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t bits = random();
        double arbitrary;
        std::memcpy(&arbitrary, &bits, sizeof arbitrary);
        // Not filtered for finite values, so infinities and NaNs are compared too.
        ASSERT_EQ(GeneralNumberText(arbitrary), ReferenceGeneral(arbitrary)) << std::hexfloat << arbitrary;

        // Whole numbers up to 15 digits, sometimes short ones.
        std::int64_t n = whole(random);
        if (i % 2 == 0) {
            // Shortens the number by up to 15 digits. Dividing by 1e15 always leaves 0, so zero is
            // covered as well.
            n /= static_cast<std::int64_t>(powers[decimalsDistribution(random)]);
        }
        // Exact, because fifteen digits stay below 2^53, about 9.007e15.
        const double scaled = static_cast<double>(n);
        ASSERT_EQ(GeneralNumberText(scaled), ReferenceGeneral(scaled)) << n;

        const int decimals = decimalsDistribution(random);
        const double value = scaled / powers[decimals];
        char buffer[kGeneralNumberTextCapacity];
        const char separator = i % 3 == 0 ? ',' : '.';
        char* last = WriteScaledDecimal(buffer, scaled, decimals, separator);
        // The arguments here are whole, below 1e15 and with at most 15 decimals, so null is
        // allowed for one reason only: a non-zero result below 0.0001, which needs the exponent
        // form. Zero itself must be written.
        if (last != nullptr) {
            ASSERT_EQ(std::string(buffer, last), ReferenceGeneral(value, separator)) << n << " / 1e" << decimals;
        } else {
            ASSERT_NE(value, 0);
            ASSERT_LT(std::fabs(value), 1e-4) << n << " / 1e" << decimals;
        }
    }
}

TEST(GeneralNumberText, ScaledFastPathRefusesWhatItCannotWrite) {
    char buffer[kGeneralNumberTextCapacity];
    // Refused in turn: a sixteenth digit, a value that is not whole, a result in exponent form,
    // too many decimals, and values that are not finite. Null tells the caller to use another way
    // of writing.
    EXPECT_EQ(WriteScaledDecimal(buffer, 1e15, 0), nullptr);
    EXPECT_EQ(WriteScaledDecimal(buffer, 1.5, 1), nullptr);
    EXPECT_EQ(WriteScaledDecimal(buffer, 1, 5), nullptr);  // 1E-05
    EXPECT_EQ(WriteScaledDecimal(buffer, 1, 16), nullptr);
    EXPECT_EQ(WriteScaledDecimal(buffer, std::numeric_limits<double>::quiet_NaN(), 2), nullptr);
    EXPECT_EQ(WriteScaledDecimal(buffer, kInfinity, 2), nullptr);
    // 10 / 1e5 is exactly the smallest size still written without an exponent. The trailing zero
    // of the scaled number is dropped.
    char* last = WriteScaledDecimal(buffer, 10, 5);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(std::string(buffer, last), "0.0001");
    last = WriteScaledDecimal(buffer, -5, 2);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(std::string(buffer, last), "-0.05");
    last = WriteScaledDecimal(buffer, -0.0, 2);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(std::string(buffer, last), "0");
}

// Besides the stored forms this accepts surrounding spaces, a leading plus, a small e and a
// missing digit on one side of the point. The text of the largest double is special: rounding to
// 15 digits put it above the double range, yet it must read as that double. Values too small for a
// double read as zero and count as success.
TEST(ParseStoredNumber, ReadsTheStoredForms) {
    const Stored cases[] = {
        {150, "150"},
        {2.5, "2.5"},
        {1.23456789012346e20, "1.23456789012346E+20"},
        {1e-5, "1E-05"},
        {1e-5, "1e-05"},
        {0.0001, "0.0001"},
        {-5000, "-5000"},
        {-2.5, "-2.5"},
        {1e15, "1E+15"},
        {123456789012345, "123456789012345"},
        {0.5, ".5"},
        {1, "1."},
        {2.5, " 2.5 "},
        {2.5, "+2.5"},
        {4.94065645841247e-324, "4.94065645841247E-324"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},  // the stored largest double
        {-std::numeric_limits<double>::max(), "-1.79769313486232E+308"},
        {0, "1e-400"},  // below the double range
        {0, "-1e-400"},
        {std::numeric_limits<double>::denorm_min(), "4e-324"},
    };
    for (const Stored& c : cases) {
        // Starts at -1, which no entry expects, so a result that was never written shows up.
        double value = -1;
        EXPECT_TRUE(ParseStoredNumber(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(ParseStoredNumberOrZero(c.text), c.value) << c.text;
    }
}

// Texts that are rejected as a whole, even if they begin with a valid number, as "1.5K" and
// "1.2.3" do. Beyond the double range only the stored text of the largest double is accepted: one
// unit more in its last digit, 1.79769313486233E+308, fails.
TEST(ParseStoredNumber, GarbageReadsAsZero) {
    const char* garbage[] = {"",
                             " ",
                             "abc",
                             "1,5",
                             "1 000",
                             "nan",
                             "NaN",
                             "-nan",
                             "inf",
                             "-inf",
                             "Infinity",
                             "-Infinity",
                             "infinity",
                             "1e999",
                             "-1e999",
                             "1e309",
                             "1.79769313486233E+308",
                             "1e",
                             "--1",
                             "+-1",
                             "++1",
                             "0x10",
                             "1.2.3",
                             "1e5.5",
                             "- 1",
                             "1-",
                             "1.5K",
                             "E5",
                             ".",
                             "+",
                             "-"};
    for (const char* text : garbage) {
        double value = 42;
        EXPECT_FALSE(ParseStoredNumber(text, value)) << text;
        // The 42 must be overwritten: on failure this parser sets zero, unlike ParseFiniteNumber
        // below.
        EXPECT_EQ(value, 0) << text;
        const double orZero = ParseStoredNumberOrZero(text);
        EXPECT_EQ(orZero, 0) << text;
        EXPECT_TRUE(std::isfinite(orZero)) << text;
    }
}

// No spaces, no plus sign, no infinity and no overflow. One variable serves all the failing calls,
// so a single check at the end shows that none of them wrote to it.
TEST(ParseFiniteNumber, IsStrict) {
    double value = 42;
    EXPECT_FALSE(ParseFiniteNumber(" 2.5", value));
    EXPECT_FALSE(ParseFiniteNumber("2.5 ", value));
    EXPECT_FALSE(ParseFiniteNumber("+2.5", value));
    EXPECT_FALSE(ParseFiniteNumber("inf", value));
    EXPECT_FALSE(ParseFiniteNumber("1e999", value));
    EXPECT_FALSE(ParseFiniteNumber("", value));
    EXPECT_EQ(value, 42) << "left unchanged on failure";
    EXPECT_TRUE(ParseFiniteNumber("-2.5e15", value));
    EXPECT_EQ(value, -2.5e15);
}

TEST(ParseStoredNumber, RoundTrips) {
    std::mt19937_64 random(12345);
    for (int i = 0; i < 100000; ++i) {
        std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string text = StoredNumberText(value);
        double back = 42;
        ASSERT_TRUE(ParseStoredNumber(text, back)) << text;
        // Fifteen digits: the value comes back within half a unit of the 15th digit (plus the rounding of
        // the read) ...
        ASSERT_LE(std::fabs(back - value), std::fabs(value) * 5.3e-15) << text;
        // ... and its text is the same again (a 15-digit decimal survives the round trip).
        ASSERT_EQ(StoredNumberText(back), text) << text;
    }
    // Texts of at most 15 significant digits come back exactly.
    for (const char* text : {"150", "2.5", "0.1", "123456789012345", "1E+15", "1.23456789012346E+20", "1E-05"}) {
        // The opposite direction: starts from the text, where the loop above started from the
        // value.
        EXPECT_EQ(StoredNumberText(ParseStoredNumberOrZero(text)), text);
    }
}

TEST(NumberText, DoesNotDependOnTheProcessLocale) {
    const CommaLocale comma;
    // Such a C locale need not be installed on the machine, so its absence skips the test instead
    // of failing it.
    if (!comma.Failure().empty()) {
        GTEST_SKIP() << "no locale with a decimal comma: " << comma.Failure();
    }
    const char* saved = std::setlocale(LC_ALL, nullptr);
    // Copied into a string at once, because a later setlocale call may overwrite the text that the
    // returned pointer refers to.
    const std::string savedName = saved != nullptr ? saved : "C";
    ASSERT_NE(std::setlocale(LC_ALL, CommaLocale::name), nullptr);
    // Makes sure the comma is really in force. Otherwise the checks below would pass without
    // testing anything.
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    EXPECT_EQ(GeneralNumberText(2.5), "2.5");
    EXPECT_EQ(GeneralNumberText(1.2345678901234567e20), "1.23456789012346E+20");
    EXPECT_EQ(ParseStoredNumberOrZero("2.5"), 2.5);
    // A reader that followed the locale would accept this as 2.5.
    EXPECT_EQ(ParseStoredNumberOrZero("2,5"), 0);
    // The C locale belongs to the whole process, so it is set back for the tests that run after
    // this one.
    std::setlocale(LC_ALL, savedName.c_str());
}

// A C++ global locale with a decimal comma (always available, unlike the C locales above).
struct CommaPunctuation : std::numpunct<char> {
    // The hook that C++ streams ask for the decimal point. A writer or reader built on a stream
    // with the global locale would pick up the comma here.
    char do_decimal_point() const override { return ','; }
};

TEST(NumberText, DoesNotDependOnTheGlobalCppLocale) {
    // The new locale owns the facet and deletes it with its last copy, so no delete is needed.
    // global() returns the previous locale, which is kept for the restore at the end.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPunctuation));
    EXPECT_EQ(GeneralNumberText(2.5), "2.5");
    EXPECT_EQ(GeneralNumberText(0.0001), "0.0001");
    EXPECT_EQ(ParseStoredNumberOrZero("2.5"), 2.5);
    EXPECT_EQ(ParseStoredNumberOrZero("2,5"), 0);
    std::locale::global(saved);
}

}  // namespace
