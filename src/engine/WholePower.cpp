#include "engine/WholePower.h"

#include <cmath>

namespace {

// A number kept as the unevaluated sum of two doubles, about 106 bits of precision: enough that
// rounding the product of a thousand factors to one double gives the nearest double.
struct DoubleDouble {
    double high;
    double low;
};

DoubleDouble QuickTwoSum(double larger, double smaller) {
    const double sum = larger + smaller;
    return {sum, smaller - (sum - larger)};
}

// Veltkamp's split into two halves of 26 bits, whose products are exact. Large values are split at a
// smaller scale so the splitting factor cannot overflow.
void Split(double value, double& high, double& low) {
    constexpr double splitter = 134217729.0;  // 2^27 + 1
    constexpr double large = 0x1p995;
    if (std::fabs(value) > large) {
        const double scaled = value * 0x1p-28;
        const double t = splitter * scaled;
        high = (t - (t - scaled)) * 0x1p28;
    } else {
        const double t = splitter * value;
        high = t - (t - value);
    }
    low = value - high;
}

// Dekker's exact product: a * b = product + error.
DoubleDouble TwoProduct(double a, double b) {
    const double product = a * b;
    double aHigh = 0;
    double aLow = 0;
    double bHigh = 0;
    double bLow = 0;
    Split(a, aHigh, aLow);
    Split(b, bHigh, bLow);
    const double error = ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
    return {product, error};
}

DoubleDouble Multiply(const DoubleDouble& a, const DoubleDouble& b) {
    DoubleDouble product = TwoProduct(a.high, b.high);
    if (!std::isfinite(product.high)) {
        return {product.high, 0};
    }
    product.low += a.high * b.low + a.low * b.high;
    return QuickTwoSum(product.high, product.low);
}

}  // namespace

double WholePower(double base, unsigned exponent) {
    DoubleDouble result{1, 0};
    DoubleDouble square{base, 0};
    while (exponent != 0) {
        if (exponent & 1U) {
            result = Multiply(result, square);
        }
        exponent >>= 1U;
        if (exponent != 0) {
            square = Multiply(square, square);
        }
    }
    return result.high;
}

std::vector<double> WholePowers(double base, unsigned lastExponent) {
    std::vector<double> powers;
    powers.reserve(static_cast<std::size_t>(lastExponent) + 1);
    DoubleDouble power{1, 0};
    const DoubleDouble factor{base, 0};
    powers.push_back(power.high);
    for (unsigned exponent = 1; exponent <= lastExponent; ++exponent) {
        power = Multiply(power, factor);
        powers.push_back(power.high);
    }
    return powers;
}
