#pragma once

#include <vector>

// How a figure spreads over many runs: its 10th, 50th and 90th percentile. A run that never got there
// (a floor it never opened) counts as infinitely late, so a percentile that falls among such runs is
// infinite: the median time to a floor that fewer than half the runs opened is not known.
struct Spread {
    double p10 = 0;
    double p50 = 0;
    double p90 = 0;

    // The percentiles of the values by nearest rank, so that each is the figure of one of the runs (a
    // whole number of floors, a moment a floor opened); all 0 for no values.
    static Spread Of(std::vector<double> values);
    // One percentile (share from 0 to 1) of values sorted from the smallest: the smallest value that at
    // least that share of the values are not above.
    static double Percentile(const std::vector<double>& sorted, double share);
};
