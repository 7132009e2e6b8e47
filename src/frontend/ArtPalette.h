#pragma once

#include "frontend/Painter.h"

// The colours the pictures share: one warm outline for every drawing, and the cardboard of the boxes.
struct ArtPalette {
    static constexpr Color outline = Hex(0x3B2A20);
    static constexpr Color cardboard = Hex(0xD99A55);
    static constexpr Color cardboardDark = Hex(0xB0733A);
    static constexpr Color cardboardLight = Hex(0xEDBB7A);
    static constexpr Color tape = Hex(0xF4DC9C);
    static constexpr Color cream = Hex(0xFFF7E0);
    static constexpr Color gold = Hex(0xFFC93C);
    static constexpr Color goldDark = Hex(0xD98E04);
    static constexpr Color steel = Hex(0x8A9BB0);
    static constexpr Color steelDark = Hex(0x56657A);
};
