#pragma once

#include <string>

// The formatter of every amount shown.
class NumberSystem {
public:
    // ConvertToString(value, 2) of NiceCurrencyFormat: 1500 -> "1.5K", 0.756 -> "0.76".
    static std::string Output(double value);
};
