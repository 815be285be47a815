// Saving and opening the largest filled house (15 customer requirements, 20
// technical requirements, two competitors, 190 roof pairs, every input set).
// Goals: save under 5 ms; open (read, build and recompute) under 30 ms. And
// the first paint of the main window after opening it, with its first
// technical requirement (one word with nowhere to break a line), its first
// customer requirement and its description a mebibyte each, against the same
// house with its ordinary texts. Goal: a ratio of at most 1.5. And the first
// paint of the same house in English at the largest font preset, where the
// computed values are drawn smaller to stand whole, against the default
// preset; the two and their ratio are printed.
#include "bench/bench_support.h"
#include "bench/first_paint.h"
#include "bench/largest_house.h"
#include "bench/median.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/qfd_file.h"
#include "core/recompute.h"
#include "platform/controls.h"
#include "platform/runtime.h"

#include "resources/main_window.h"
#include <QAction>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace mw = resources::main_window;

namespace {

using core::g;

std::string g_path, g_longPath;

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

// A text of a mebibyte made of one unit over and over.
std::string mebibyteOf(const std::string& unit) {
    std::string text;
    while (text.size() < (1u << 20)) text += unit;
    return text;
}

// The filled house with its mebibyte texts.
void lengthenTexts() {
    const std::string technical = mebibyteOf("#hhf");
    core::HeadingLabel(2).setCaption(technical);
    core::Grid().setCellText(1, 7, technical);
    core::Grid().setCellText(7, 0, mebibyteOf("客户需求：更安静、更省电的产品 "));
    core::MainWin()
        .editBox(mw::kDescriptionBox)
        .setContent(mebibyteOf("项目描述：最大的房屋，每一段都很长。\r\n"));
}

// Opens the file with the window's paints held, then paints it once.
double openAndPaint(const std::string& path) {
    QWidget* window = core::MainWin().qwindow();
    bench::HoldPaints(window);
    g.openedPath = path;
    if (!core::ReadQfdFile()) return -1;
    core::RecomputeHouse();
    platform::RunQueuedRoutines();
    return bench::FirstPaintMs(window);
}

// Ordinary and mebibyte texts in alternating runs; the medians and their ratio.
void FirstPaintWithMebibyteTexts(benchmark::State& state) {
    std::vector<double> ordinary, mebibyte;
    for (auto _ : state) {
        for (int i = 0; i < 15; ++i) {
            const double o = openAndPaint(g_path), m = openAndPaint(g_longPath);
            if (o < 0 || m < 0) {
                state.SkipWithError("a house could not be read");
                return;
            }
            ordinary.push_back(o);
            mebibyte.push_back(m);
        }
    }
    const bench::MedianRatio m =
        bench::ReportMedianRatio(state, "mebibyte_ms", mebibyte, "ordinary_ms", ordinary);
    std::printf(
        "first paint of the largest house: ordinary texts %.1f ms, mebibyte texts %.1f ms, ratio %.2f\n",
        m.base, m.measured, m.ratio);
}
BENCHMARK(FirstPaintWithMebibyteTexts)->Iterations(1)->Unit(benchmark::kMillisecond);

void choose(const char* item) {
    core::MainWin().menuItem(item).action->trigger();
    platform::RunQueuedRoutines();
}

// The ordinary house in English at the default and at the largest preset, in
// alternating runs; the medians and their ratio. The house is opened again
// after each choice, as the preset is applied when a house is built.
void FirstPaintInEnglishAtLargest(benchmark::State& state) {
    choose(mw::menu::kEnglish);
    std::vector<double> atDefault, atLargest;
    for (auto _ : state) {
        for (int i = 0; i < 15; ++i) {
            choose(mw::menu::kFontDefault);
            const double d = openAndPaint(g_path);
            choose(mw::menu::kFontLargest);
            const double l = openAndPaint(g_path);
            if (d < 0 || l < 0) {
                state.SkipWithError("the house could not be read");
                return;
            }
            atDefault.push_back(d);
            atLargest.push_back(l);
        }
    }
    choose(mw::menu::kFontDefault);
    choose(mw::menu::kChinese);
    const bench::MedianRatio m =
        bench::ReportMedianRatio(state, "largest_ms", atLargest, "default_ms", atDefault);
    std::printf("first paint of the largest house in English: default %.1f ms, largest %.1f ms, ratio %.2f\n",
                m.base, m.measured, m.ratio);
}
BENCHMARK(FirstPaintInEnglishAtLargest)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    bench::Program program(argc, argv, "document");
    g_path = platform::PathJoin(platform::AppGetRunDirectory(), "largest.qfd");
    platform::FileDelete(g_path);
    bench::FillLargestHouse();
    g.savePath = g_path;
    if (!core::WriteQfdFile()) return 1;
    g_longPath = platform::PathJoin(platform::AppGetRunDirectory(), "largest_mebibyte_texts.qfd");
    platform::FileDelete(g_longPath);
    lengthenTexts();
    g.savePath = g_longPath;
    if (!core::WriteQfdFile()) return 1;
    g.openedPath = g_path; // the other benchmarks work on the ordinary house
    if (!core::ReadQfdFile()) return 1;
    return bench::RunBenchmarks(argc, argv);
}
