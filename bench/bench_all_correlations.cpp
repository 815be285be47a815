// Opening the all-correlations window on the largest house (20 technical
// requirements) with all 190 roof pairs marked: with ordinary names, with
// names of 4 KiB each, and with a first name of a mebibyte (it stands in 19
// pairs). Measured from choosing the menu item until the window is painted.
#include "bench/bench_support.h"
#include "bench/first_paint.h"
#include "bench/largest_house.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/controls.h"
#include "platform/runtime.h"

#include <QCoreApplication>
#include <QEvent>

#include "resources/all_correlations_window.h"
#include "resources/main_window.h"
#include <benchmark/benchmark.h>
#include <string>

namespace corrw = resources::correlations_window;
namespace mw = resources::main_window;

namespace {

using core::g;

enum class Names { Ordinary, FourKibibytes, MebibyteFirst };

// A name of about size bytes that starts with the requirement's number.
std::string nameOf(int k, std::size_t size) {
    std::string name = "技术要求 " + std::to_string(k) + " ";
    while (name.size() < size) name += "更安静、更省电 ";
    return name;
}

void nameRequirements(Names names) {
    for (int k = 1; k <= g.technicalCount; ++k) {
        std::string name = "技术要求 " + std::to_string(k);
        if (names == Names::FourKibibytes) name = nameOf(k, 4u << 10);
        if (names == Names::MebibyteFirst && k == 1) name = nameOf(k, 1u << 20);
        core::HeadingLabel(core::HouseLayout::technicalHeading(k)).setCaption(name);
    }
}

void closeWindow() {
    if (platform::Window* w = platform::FindWindow(corrw::kWindow)) platform::WindowDestroy(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void OpenAllCorrelations(benchmark::State& state, Names names) {
    nameRequirements(names);
    for (auto _ : state) {
        state.PauseTiming();
        closeWindow();
        state.ResumeTiming();
        core::MainWin().menuItem(mw::menu::kPreviewCorrelations).action->trigger();
        platform::Window* w = platform::FindWindow(corrw::kWindow);
        if (!w) {
            state.SkipWithError("the window did not open");
            return;
        }
        bench::FirstPaintMs(w->qwindow());
    }
    closeWindow();
}

} // namespace

BENCHMARK_CAPTURE(OpenAllCorrelations, OrdinaryNames, Names::Ordinary)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAllCorrelations, FourKibibyteNames, Names::FourKibibytes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAllCorrelations, MebibyteFirstName, Names::MebibyteFirst)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    bench::Program program(argc, argv, "all-correlations");
    bench::FillLargestHouse();
    for (int m = 1; m <= core::RoofSlotCount(g.technicalCount); ++m)
        if (auto* l = dynamic_cast<platform::Label*>(platform::ControlFromRef(g.roofLabels(m))))
            l->setBackColor(m % 2 ? core::kPositiveMark : core::kNegativeMark);
    return bench::RunBenchmarks(argc, argv);
}
