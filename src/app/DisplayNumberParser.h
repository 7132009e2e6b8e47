#pragma once

#include <optional>
#include <string_view>

// Reads back the short text in which the game shows an amount ("1.5K" -> 1500, "2.5aa" -> 2.5e15,
// "-5000", "1.5E+20"), so that whoever watches the screen can compare amounts. The text gives the
// amount only to the precision shown: "1.2M" reads as 1200000 whatever it was made from.
class DisplayNumberParser {
public:
    // The amount, or nothing when the text is no amount the formatter writes.
    static std::optional<double> Parse(std::string_view text);
};
