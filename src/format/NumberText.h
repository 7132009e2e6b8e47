#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The default text form of a double (labels) and the stored-number text (the saved game).
//
// The form is .NET's "G15": the general format with at most 15 significant digits (correctly rounded) and
// no trailing zeros; exponent form when the rounded decimal exponent is 15 or more or below -4, written as
// the mantissa, "E", a sign and at least two exponent digits:
//   150, 2.5, 0.0001, -5000, 123456789012345, 1E+15, 1.23456789012346E+20, 1E-05.
// Non-finite values are written "Infinity", "-Infinity" and "NaN"; negative zero is written "0" (the .NET
// Framework / Mono behaviour of "G15"; a "-0" on a label or in the save would serve nobody).
//
// Nothing here looks at the process locale: formatting uses std::to_chars, parsing std::from_chars.

// A buffer of this many chars holds any text written by WriteGeneralNumberText or WriteScaledDecimal.
inline constexpr std::size_t kGeneralNumberTextCapacity = 32;

// Writes the default text form of value at first, with decimalSeparator in place of the full stop;
// returns one past the last char written (no terminating NUL).
char* WriteGeneralNumberText(char* first, double value, char decimalSeparator = '.');

// Fast path for values of the form scaled / 10^decimals, where scaled is a whole number (as produced by the
// display rounding): writes exactly what WriteGeneralNumberText(scaled / 10^decimals) writes, without
// going through the general formatter. Returns nullptr, writing nothing, when the fast path does not apply
// (|scaled| >= 10^15, a nonzero result below 1e-4, decimals outside 0..15 or scaled not whole); the caller
// then uses WriteGeneralNumberText.
char* WriteScaledDecimal(char* first, double scaled, int decimals, char decimalSeparator = '.');

std::string GeneralNumberText(double value, char decimalSeparator = '.');

// The shortest text that reads back to the same double ("0.1", "1e+20", "inf"): the form of the
// command line's tables, summaries and CSV files, which are read by programs rather than players.
std::string RoundTripNumberText(double value);

// The stored form of a double in the saved state: the default text form with a full stop.
inline std::string StoredNumberText(double value) {
    return GeneralNumberText(value, '.');
}

// Strict reading: the whole text must be a decimal number in the C locale (full stop, optional leading '-',
// optional exponent) whose value is a finite double. "nan", "inf", "Infinity" and "1e999" (overflow) do not
// parse; no whitespace, no '+' sign, no group separators. Two edges are read as .NET reads them: a value
// below the double range ("1e-400") reads as 0, and "1.79769313486232E+308", the 15-digit text of the
// largest double (a little above it), reads as the largest double. On failure out is left unchanged.
bool ParseFiniteNumber(std::string_view text, double& out);

// A stored number's text without what reading it skips: surrounding ASCII whitespace and one leading '+'.
std::string_view StoredNumberDigits(std::string_view text);

// Reading of a stored number: as ParseFiniteNumber, but also accepts
// surrounding ASCII whitespace and one leading '+', as .NET's invariant double parse does. On failure out
// is set to 0 and false is returned; never yields NaN or infinity.
bool ParseStoredNumber(std::string_view text, double& out);

// A stored number that does not parse reads as 0.
double ParseStoredNumberOrZero(std::string_view text);
