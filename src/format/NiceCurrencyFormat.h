#pragma once

#include <array>
#include <string>
#include <vector>

// The short text of an amount: 1500 -> "1.5K", 2.5e15 -> "2.5aa", -5000 -> "-5000".
// Its operations are static and need no instance.
//
// Main thread only: the fill-once suffix table and the decimal separator are not guarded.
class NiceCurrencyFormat {
public:
    struct SuffixEntry {
        int DecimalValue;        // the power of ten that the suffix stands for
        std::string SuffixName;  // the suffix text
    };

    static constexpr int kSuffixCount = 120;
    static constexpr int kTopDecimalValue = 357;

    // Fills the suffix table if it is empty (120 entries, descending: "eq" at 357 ... "aa" at 15, "T", "B",
    // "M", "K", and "" at 0); does nothing otherwise. Called at the start of every ConvertToString.
    static void FillSuffixTable();

    // The suffix table as it is now: empty before the first fill.
    static const std::vector<SuffixEntry>& SuffixTable() { return suffixTable; }

    // Rounds, picks the suffix and writes the mantissa. decimals must be 0..15 (as for .NET's Math.Round), else std::out_of_range.
    // Every finite value gives exactly the result of walking the table from the top (the entry
    // is picked from log10 directly instead of by up to 120 comparisons). +Infinity gives "Infinity" (a
    // walk would divide infinity by the unrepresentable 1e357); -Infinity and NaN have no table
    // entry and give "-Infinity" and "NaN".
    static std::string ConvertToString(double value, int decimals);

    // The current culture's decimal separator used by the texts above; '.' unless set.
    static char DecimalSeparator() { return decimalSeparator; }
    static void SetDecimalSeparator(char separator) { decimalSeparator = separator; }

private:
    static std::vector<SuffixEntry> suffixTable;
    // suffixPowers[i] is the double read from "1e" + suffixTable[i].DecimalValue (infinity above 1e308).
    static std::array<double, kSuffixCount> suffixPowers;
    static char decimalSeparator;
};
