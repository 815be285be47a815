// Generate from the start window for the largest house (15 customer and 20
// technical requirements, two competitors), by a click on its button, on a
// modified document whose save prompt is answered No at once. A run is the
// whole command: the checks of the boxes, the prompt, the empty house built,
// the captions, texts and panes written. The aim is one 60 Hz frame (16.7 ms).
#include "bench/bench_support.h"
#include "core/document_commands.h"
#include "core/globals.h"
#include "core/main_window.h"
#include "platform/controls.h"
#include "platform/runtime.h"

#include <QPushButton>
#include <benchmark/benchmark.h>

#include "resources/main_window.h"
#include "resources/start_window.h"
#include <cstdint>
#include <string>

namespace mw = resources::main_window;
namespace sw = resources::start_window;

namespace {

platform::ScriptedDialogHost* g_dialogs = nullptr;

void BM_GenerateLargestHouse(benchmark::State& state) {
    core::ShowStartWindow();
    platform::Window* s = platform::FindWindow(sw::kWindow);
    if (!s) {
        state.SkipWithError("no start window");
        return;
    }
    s->editBox(sw::kCustomerCountBox).setContent("15");
    s->editBox(sw::kTechnicalCountBox).setContent("20");
    auto* generate = qobject_cast<QPushButton*>(s->control(sw::kGenerateButton).widget());
    static std::uint64_t now = 0;
    platform::SetTickCountForTesting([] { return now += 5; });
    g_dialogs->clearShown();
    for (auto _ : state) {
        state.PauseTiming();
        core::MarkModified();
        g_dialogs->queueButton(platform::kIdNo);
        state.ResumeTiming();
        generate->click();
        platform::RunQueuedRoutines();
    }
    if (core::g.customerCount != 15 || core::g.technicalCount != 20 || core::IsModified())
        state.SkipWithError("Generate did not build the house");
    else if (g_dialogs->shown().size() != static_cast<std::size_t>(state.iterations()))
        state.SkipWithError(
            ("Generate showed more than its prompt: " + g_dialogs->shown().back().text).c_str());
}
BENCHMARK(BM_GenerateLargestHouse)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    bench::Program program(argc, argv, "start-window");
    g_dialogs = &program.dialogs();
    return bench::RunBenchmarks(argc, argv);
}
