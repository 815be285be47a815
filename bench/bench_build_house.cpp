// Building the largest house (15 customer, 20 technical requirements, two competitors).
#include "bench/bench_support.h"
#include "bench/largest_house.h"

#include <benchmark/benchmark.h>

static void BM_BuildLargestHouse(benchmark::State& state) {
    for (auto _ : state) bench::BuildLargestHouse();
}
BENCHMARK(BM_BuildLargestHouse)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    bench::Program program(argc, argv, "build-house");
    return bench::RunBenchmarks(argc, argv);
}
