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

// Runs base and then measured, runs times over, adding each one's time to
// its series; a negative time is a failed run, which skips the benchmark
// with the failure's text and returns false.
template <class Base, class Measured>
bool RunAlternating(benchmark::State& state, int runs, Base base, Measured measured,
                    std::vector<double>& bases, std::vector<double>& measureds, const char* failure) {
    for (int i = 0; i < runs; ++i) {
        const double b = base();
        const double m = measured();
        if (b < 0 || m < 0) {
            state.SkipWithError(failure);
            return false;
        }
        bases.push_back(b);
        measureds.push_back(m);
    }
    return true;
}

} // namespace bench
