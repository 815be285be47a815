// Building the largest house (15 customer, 20 technical requirements, two competitors).
#include "core/bindings.h"
#include "core/globals.h"
#include "core/house_layout.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

static void BM_BuildLargestHouse(benchmark::State& state) {
    for (auto _ : state) {
        core::g.customerCount = 15;
        core::g.technicalCount = 20;
        core::g.singleCompetitor = 0;
        core::BuildHouse();
    }
}
BENCHMARK(BM_BuildLargestHouse)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    core::StartProgram();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
