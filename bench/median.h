#pragma once
// The medians of two series of alternating runs and their ratio, the way the
// side-by-side benchmarks report them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace bench {

// The middle value; of an even count, the upper of the two middle values.
inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct MedianRatio {
    double measured, base, ratio; // ratio: measured over base
};

// Sets the counters measuredName and baseName to the medians of the two
// series and "ratio" to the first over the second; returns the three.
inline MedianRatio ReportMedianRatio(benchmark::State& state, const char* measuredName,
                                     const std::vector<double>& measured, const char* baseName,
                                     const std::vector<double>& base) {
    const double a = Median(measured), b = Median(base);
    const MedianRatio m{a, b, a / b};
    state.counters[measuredName] = m.measured;
    state.counters[baseName] = m.base;
    state.counters["ratio"] = m.ratio;
    return m;
}

} // namespace bench
