#pragma once

#include <vector>

// base raised to a whole exponent, correctly rounded: the double nearest to the exact power. The
// standard pow of each C library rounds a few results differently (by one unit in the last digit), so
// the game's tables use these routines wherever they are built.
double WholePower(double base, unsigned exponent);

// base^0 to base^lastExponent, each the same double as WholePower(base, exponent): every power is the
// one before times base, carried to about 106 bits from step to step, so a whole series costs one
// exact product a power instead of a dozen for squaring each exponent anew.
std::vector<double> WholePowers(double base, unsigned lastExponent);
