// RecomputeHouse on the largest house (15 customer and 20 technical
// requirements, two competitors) with every input cell filled, on the real main
// window under the offscreen platform. Each run includes the checks, every
// derived cell, the scores and the filling of both line charts.
#include "bench/bench_support.h"
#include "bench/largest_house.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/recompute.h"
#include "platform/chart.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include "resources/main_window.h"
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace mw = resources::main_window;

namespace {

platform::ScriptedDialogHost* g_dialogs = nullptr;

// The inputs as a user types them (importances and sales points not yet in
// their one-decimal form) and the derived cells as the layout builder leaves them.
void fillLargestHouse() {
    const core::HouseLayout L = core::CurrentLayout();
    platform::AdvancedGrid& grid = core::Grid();
    const char* relations[] = {"", "1", "3", "9"};
    const char* sales[] = {"1", "1.2", "1.5"};
    for (int j = 1; j <= L.c; ++j) {
        const int row = L.customerRow(j);
        grid.setCellText(row, 0, "requirement " + std::to_string(j));
        for (int k = 1; k <= L.t; ++k)
            grid.setCellText(row, L.technicalColumn(k), relations[(j * 7 + k * 3) % 4]);
        grid.setCellText(row, L.colImportance(), std::to_string(1 + (j * 3) % 10));
        for (int m = 1; m <= 4 - L.o; ++m)
            grid.setCellText(row, L.t + 6 + m, std::to_string(1 + (j + m) % 5));
        grid.setCellText(row, L.colSalesPoint(), sales[j % 3]);
        grid.setCellText(row, L.colRatio(), "1");
        grid.setCellText(row, L.colAbsWeight(), "0");
        grid.setCellText(row, L.colRelWeight(), "0");
    }
    for (int k = 1; k <= L.t; ++k) {
        const int col = L.technicalColumn(k);
        grid.setCellText(0, col, k % 2 ? "+" : "-");
        for (int r = 1; r <= 4 - L.o; ++r)
            grid.setCellText(L.c + 8 + r, col, std::to_string(1 + (k + r) % 5));
        grid.setCellText(L.rowAbsImportance(), col, "0");
        grid.setCellText(L.rowRelImportance(), col, "0");
    }
    for (int m = 1; m <= 4 - L.o; ++m) {
        grid.setCellText(L.rowAbsImportance(), L.t + 6 + m, "0");
        grid.setCellText(L.c + 8 + m, L.colRatingA(), "0");
    }
    for (int i = 0; i < 3 - L.o; ++i)
        core::HeadingLabel(22 + i).setCaption("competitor " + std::to_string(i + 1));
}

bool prepare(benchmark::State& state) {
    if (!bench::BuildLargestHouse()) {
        state.SkipWithError("the largest house could not be built");
        return false;
    }
    fillLargestHouse();
    g_dialogs->clearShown();
    return true;
}

bool checkRun(benchmark::State& state) {
    if (g_dialogs->shown().empty()) return true;
    state.SkipWithError(("a check refused an input: " + g_dialogs->shown().front().text).c_str());
    return false;
}

// Every run starts from freshly typed inputs, so every derived cell is rewritten.
void BM_RecomputeHouseFreshInputs(benchmark::State& state) {
    if (!prepare(state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        fillLargestHouse();
        state.ResumeTiming();
        core::RecomputeHouse();
    }
    checkRun(state);
}
BENCHMARK(BM_RecomputeHouseFreshInputs)->Unit(benchmark::kMicrosecond);

// Runs again over a house that is already up to date (the texts written equal the texts there).
void BM_RecomputeHouseUpToDate(benchmark::State& state) {
    if (!prepare(state)) return;
    core::RecomputeHouse();
    for (auto _ : state) core::RecomputeHouse();
    checkRun(state);
}
BENCHMARK(BM_RecomputeHouseUpToDate)->Unit(benchmark::kMicrosecond);

// A run followed by drawing both charts at once, as the next event-loop turn would.
void BM_RecomputeHouseAndDrawCharts(benchmark::State& state) {
    if (!prepare(state)) return;
    platform::Window& w = core::MainWin();
    auto& satisfaction = w.get<platform::LineChart>(mw::kSatisfactionChart);
    auto& evaluation = w.get<platform::LineChart>(mw::kEvaluationChart);
    for (auto _ : state) {
        state.PauseTiming();
        fillLargestHouse();
        state.ResumeTiming();
        core::RecomputeHouse();
        satisfaction.flush();
        evaluation.flush();
    }
    checkRun(state);
}
BENCHMARK(BM_RecomputeHouseAndDrawCharts)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    bench::Program program(argc, argv, "recompute");
    g_dialogs = &program.dialogs();
    return bench::RunBenchmarks(argc, argv);
}
