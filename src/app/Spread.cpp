/*
 * Sorts a set of figures and picks three of them by rank, without interpolating between
 * neighbours.
 */
#include "app/Spread.h"

#include <algorithm>
#include <cmath>

Spread Spread::Of(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {Percentile(values, 0.1), Percentile(values, 0.5), Percentile(values, 0.9)};
}

double Spread::Percentile(const std::vector<double>& sorted, double share) {
    if (sorted.empty()) {
        return 0;
    }
    // Seven values give ranks 1, 4 and 7 for the three shares; the clamp keeps share 0 at the
    // first.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}
