// Saving and opening the largest filled house (15 customer requirements, 20
// technical requirements, two competitors, 190 roof pairs, every input set).
// Goals: save under 5 ms; open (read, build and recompute) under 30 ms. And
// the first paint of the main window after opening it, with its first
// technical requirement (one word with nowhere to break a line), its first
// customer requirement and its description a mebibyte each, against the same
// house with its ordinary texts. Goal: a ratio of at most 1.5. And the first
// paint of the same house in English at the largest font preset, where the
// computed values are drawn smaller to stand whole, against the default
// preset; the two and their ratio are printed. And opening the largest house
// whose description is one paragraph of a mebibyte in one word, nowhere to
// break a line, then showing the description and painting the window, against
// the same with a paragraph of a mebibyte of words. Goal: a ratio of at most 1.5.
// And a paint of the shown description box, as its cursor's blink paints it,
// with that paragraph of words against the ordinary description. Goal: a
// paint of the paragraph under 5 ms, so that the blink goes unnoticed.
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
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <vector>

namespace mw = resources::main_window;

namespace {

using core::g;

std::string g_path, g_longPath, g_wordsPath, g_wordPath;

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
    const auto m = bench::CompareInTurn(
        state, 15, "ordinary_ms", [] { return openAndPaint(g_path); }, "mebibyte_ms",
        [] { return openAndPaint(g_longPath); }, "a house could not be read");
    if (m)
        std::printf(
            "first paint of the largest house: ordinary texts %.1f ms, mebibyte texts %.1f ms, ratio %.2f\n",
            m->base, m->measured, m->ratio);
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
    const auto paintAt = [](const char* preset) {
        choose(preset);
        return openAndPaint(g_path);
    };
    const auto m = bench::CompareInTurn(
        state, 15, "default_ms", [&] { return paintAt(mw::menu::kFontDefault); }, "largest_ms",
        [&] { return paintAt(mw::menu::kFontLargest); }, "the house could not be read");
    choose(mw::menu::kFontDefault);
    choose(mw::menu::kChinese);
    if (m)
        std::printf(
            "first paint of the largest house in English: default %.1f ms, largest %.1f ms, ratio %.2f\n",
            m->base, m->measured, m->ratio);
}
BENCHMARK(FirstPaintInEnglishAtLargest)->Iterations(1)->Unit(benchmark::kMillisecond);

// Milliseconds to open the house, show its description and paint the window
// (the description box was shown before, so it lays out its text as it
// takes it).
double openAndShowDescription(const std::string& path) {
    QWidget* window = core::MainWin().qwindow();
    bench::HoldPaints(window);
    const auto start = std::chrono::steady_clock::now();
    g.openedPath = path;
    if (!core::ReadQfdFile()) return -1;
    core::RecomputeHouse();
    platform::RunQueuedRoutines();
    choose(mw::menu::kShowDescription);
    bench::FirstPaintMs(window);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    choose(mw::menu::kShowDescription);
    return ms;
}

// A paragraph of words and one of one word, in alternating runs; the medians and their ratio.
void OpenAndShowADescriptionOfOneMebibyteParagraph(benchmark::State& state) {
    const auto m = bench::CompareInTurn(
        state, 5, "words_ms", [] { return openAndShowDescription(g_wordsPath); }, "one_word_ms",
        [] { return openAndShowDescription(g_wordPath); }, "a house could not be read");
    if (m)
        std::printf(
            "opening and showing a description of one mebibyte paragraph: words %.1f ms, one word %.1f "
            "ms, ratio %.2f\n",
            m->base, m->measured, m->ratio);
}
BENCHMARK(OpenAndShowADescriptionOfOneMebibyteParagraph)->Iterations(1)->Unit(benchmark::kMillisecond);

// Milliseconds per paint of the shown description box, painted as its
// cursor's blink paints it: the box whole and the cursor's place.
double repaintDescription(const std::string& path) {
    g.openedPath = path;
    if (!core::ReadQfdFile()) return -1;
    platform::RunQueuedRoutines();
    choose(mw::menu::kShowDescription);
    auto* box = dynamic_cast<QPlainTextEdit*>(core::MainWin().editBox(mw::kDescriptionBox).widget());
    if (!box) return -1;
    box->grab();
    constexpr int kPaints = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPaints; ++i) {
        box->viewport()->repaint();
        benchmark::DoNotOptimize(box->cursorRect());
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kPaints;
    choose(mw::menu::kShowDescription);
    return ms;
}

// The ordinary description and one paragraph of a mebibyte of words, in
// alternating runs; the medians and their ratio.
void RepaintADescriptionOfOneMebibyteParagraph(benchmark::State& state) {
    const auto m = bench::CompareInTurn(
        state, 5, "ordinary_ms", [] { return repaintDescription(g_path); }, "paragraph_ms",
        [] { return repaintDescription(g_wordsPath); }, "a house could not be read");
    if (m)
        std::printf(
            "a paint of the shown description: ordinary %.3f ms, a mebibyte paragraph %.3f ms, ratio %.2f\n",
            m->base, m->measured, m->ratio);
}
BENCHMARK(RepaintADescriptionOfOneMebibyteParagraph)->Iterations(1)->Unit(benchmark::kMillisecond);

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
    // The ordinary house with a description of one paragraph: of words, and of one word.
    g.openedPath = g_path;
    if (!core::ReadQfdFile()) return 1;
    auto& description = core::MainWin().editBox(mw::kDescriptionBox);
    struct Paragraph {
        std::string* path;
        const char* file;
        const char* unit;
    };
    for (const Paragraph& p : {Paragraph{&g_wordsPath, "paragraph_of_words.qfd", "description words "},
                               Paragraph{&g_wordPath, "paragraph_of_one_word.qfd", "abcdefghij"}}) {
        *p.path = platform::PathJoin(platform::AppGetRunDirectory(), p.file);
        platform::FileDelete(*p.path);
        description.setContent(mebibyteOf(p.unit));
        g.savePath = *p.path;
        if (!core::WriteQfdFile()) return 1;
    }
    g.openedPath = g_path; // the other benchmarks work on the ordinary house
    if (!core::ReadQfdFile()) return 1;
    return bench::RunBenchmarks(argc, argv);
}
