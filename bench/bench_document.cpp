// Saving and opening the largest filled house (15 customer requirements, 20
// technical requirements, two competitors, 190 roof pairs, every input set).
// Goals: save under 5 ms; open (read, build and recompute) under 30 ms.
#include "bench/bench_support.h"
#include "bench/largest_house.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/qfd_file.h"
#include "core/recompute.h"
#include "platform/controls.h"
#include "platform/runtime.h"

#include "resources/main_window.h"
#include <benchmark/benchmark.h>

namespace {

using core::g;

std::string g_path;

void SaveLargestHouse(benchmark::State& state) {
    g.savePath = g_path;
    for (auto _ : state) {
        if (!core::WriteQfdFile()) state.SkipWithError("the house could not be written");
    }
}
BENCHMARK(SaveLargestHouse)->Unit(benchmark::kMillisecond);

void OpenLargestHouse(benchmark::State& state) {
    g.openedPath = g_path;
    for (auto _ : state) {
        if (!core::ReadQfdFile()) state.SkipWithError("the house could not be read");
        core::RecomputeHouse();
        platform::RunQueuedRoutines();
    }
}
BENCHMARK(OpenLargestHouse)->Unit(benchmark::kMillisecond);

// The parts of the two: taking the house out of the window, and reading the file.
void SnapshotLargestHouse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(core::SnapshotHouse());
}
BENCHMARK(SnapshotLargestHouse)->Unit(benchmark::kMillisecond);

void LoadLargestHouseFile(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(core::LoadQfdFile(g_path, nullptr));
}
BENCHMARK(LoadLargestHouseFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    bench::Program program(argc, argv, "document");
    g_path = platform::PathJoin(platform::AppGetRunDirectory(), "largest.qfd");
    platform::FileDelete(g_path);
    bench::FillLargestHouse();
    g.savePath = g_path;
    if (!core::WriteQfdFile()) return 1;
    return bench::RunBenchmarks(argc, argv);
}
