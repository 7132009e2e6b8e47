#pragma once

#include <string>

// The formatter of every amount shown.
class NumberSystem {
public:
    // ConvertToString(value, 2) of NiceCurrencyFormat: 1500 -> "1.5K", 0.756 -> "0.76".
    static std::string Output(double value);
    // A plain number in the default text form (at most 15 significant digits, no trailing zeros) with the
    // culture's decimal separator, as the truck's countdown shows it: "4.5".
    static std::string Plain(double value);
};
