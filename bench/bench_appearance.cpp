// Language switch and theme application on the largest house (15 customer
// requirements, 20 technical requirements, two competitors, 190 roof labels).
// Goal: each under one 60 Hz frame (16.7 ms).
#include "appearance/language.h"
#include "appearance/themes.h"
#include "core/globals.h"
#include "core/main_window.h"
#include "platform/controls.h"
#include "platform/runtime.h"

#include "bench/bench_support.h"
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

void LanguageSwitch(benchmark::State& state) {
    bool english = core::IsEnglish();
    for (auto _ : state) {
        english = !english;
        english ? appearance::SwitchToEnglish() : appearance::SwitchToChinese();
        platform::RunQueuedRoutines();
    }
}
BENCHMARK(LanguageSwitch)->Unit(benchmark::kMillisecond);

void ApplyTheme(benchmark::State& state) {
    int round = 0;
    for (auto _ : state) {
        // Alternate the background so every write changes a colour.
        core::g.themeBackColour = (++round % 2) ? 0xFFE1E1 : 0xECECEC;
        appearance::ApplyTheme();
    }
}
BENCHMARK(ApplyTheme)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    bench::Program program(argc, argv, "appearance");
    return bench::RunBenchmarks(argc, argv);
}
