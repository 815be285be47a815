// The random example on the largest house (15 customer and 20 technical
// requirements, two competitors), chosen from the Help menu on the real main
// window under the offscreen platform. A run is the whole command: the draws,
// every cell, heading and roof label written, and the recomputation queued
// after it; the closing second, which only lets the window settle, is counted
// on a tick counter that runs fast here. The aim is one 60 Hz frame (16.7 ms).
#include "bench/bench_support.h"
#include "bench/largest_house.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/runtime.h"
#include "start/random_example.h"

#include <QAction>
#include <benchmark/benchmark.h>

#include "resources/main_window.h"
#include <cstdint>

namespace mw = resources::main_window;

namespace {

platform::ScriptedDialogHost* g_dialogs = nullptr;

bool prepare(benchmark::State& state) {
    if (!bench::BuildLargestHouse()) {
        state.SkipWithError("the largest house could not be built");
        return false;
    }
    static std::uint64_t now = 0;
    platform::SetTickCountForTesting([] { return now += 5000; });
    g_dialogs->clearShown();
    return true;
}

// Every run draws another house (another seed), so every cell changes.
void BM_RandomExampleFromTheMenu(benchmark::State& state) {
    if (!prepare(state)) return;
    QAction* item = core::MainWin().menuItem(mw::menu::kRandomExample).action;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        start::SetExampleSeedForTesting(seed++);
        item->trigger();
        platform::RunQueuedRoutines();
    }
    const core::HouseLayout L = core::CurrentLayout();
    if (core::Grid().cellText(L.customerRow(1), L.nameColumn()) != "客户需求 1")
        state.SkipWithError("the example did not fill the house");
    else if (!g_dialogs->shown().empty())
        state.SkipWithError(("the example showed a message: " + g_dialogs->shown().front().text).c_str());
}
BENCHMARK(BM_RandomExampleFromTheMenu)->Unit(benchmark::kMillisecond);

// The draws alone, without touching the window.
void BM_DrawExampleHouse(benchmark::State& state) {
    const core::HouseLayout L{15, 20, 0};
    std::uint32_t seed = 1;
    for (auto _ : state) {
        start::ExampleRandom random(seed++);
        benchmark::DoNotOptimize(start::DrawExampleHouse(L, false, random));
    }
}
BENCHMARK(BM_DrawExampleHouse)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    bench::Program program(argc, argv, "example");
    g_dialogs = &program.dialogs();
    return bench::RunBenchmarks(argc, argv);
}
