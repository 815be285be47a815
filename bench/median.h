#pragma once
// The medians of two series of alternating runs and their ratio, the way the
// side-by-side benchmarks report them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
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

// Runs first and then second, runs times over, adding each one's time to
// its series; a negative time is a failed run, which skips the benchmark
// with the failure's text and returns false.
template <class First, class Second>
bool RunAlternating(benchmark::State& state, int runs, First first, Second second,
                    std::vector<double>& firsts, std::vector<double>& seconds, const char* failure) {
    for (int i = 0; i < runs; ++i) {
        const double a = first();
        const double b = second();
        if (a < 0 || b < 0) {
            state.SkipWithError(failure);
            return false;
        }
        firsts.push_back(a);
        seconds.push_back(b);
    }
    return true;
}

// One side-by-side benchmark: base and then measured in turn, runs times in
// each of the state's iterations, reported as their medians and ratio;
// nothing when a run failed.
template <class Base, class Measured>
std::optional<MedianRatio> CompareInTurn(benchmark::State& state, int runs, const char* baseName, Base base,
                                         const char* measuredName, Measured measured, const char* failure) {
    std::vector<double> bases, measureds;
    for (auto _ : state)
        if (!RunAlternating(state, runs, base, measured, bases, measureds, failure)) return std::nullopt;
    return ReportMedianRatio(state, measuredName, measureds, baseName, bases);
}

} // namespace bench
