// The median of timings: what the benchmarks report, so that one slow repeat (another
// program taking the CPU) does not move the figure.
#pragma once

#include <algorithm>
#include <vector>

inline double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}
