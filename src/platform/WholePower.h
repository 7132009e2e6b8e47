#pragma once

// base raised to a whole exponent, correctly rounded: the double nearest to the exact power. The
// standard pow of each C library rounds a few results differently (by one unit in the last digit), so
// the game's tables use this one routine wherever they are built.
double WholePower(double base, unsigned exponent);
