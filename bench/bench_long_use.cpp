// Long use: 500 cycles of File > Open (the file dialog answered with the
// largest house), an edit of a cell typed into the grid, File > Save,
// Edit > Undo and Edit > Redo. Prints the resident memory and the open
// descriptors after cycles 50 and 500; goal: less than 5 MB more memory and
// not one descriptor more between them.
#include "bench/bench_support.h"
#include "bench/largest_house.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/qfd_file.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/grid.h"
#include "platform/runtime.h"
#include "resources/main_window.h"

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace mw = resources::main_window;

namespace {

bench::Program* g_program = nullptr;
std::string g_path;

// What the event loop does between two events: posted events, the routines
// queued after a handler, and the deletion of objects handed to deleteLater
// (the grid's closed editors), which processEvents alone leaves to the loop.
void settle() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    platform::RunQueuedRoutines();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void choose(const char* item) {
    core::MainWin().menuItem(item).action->trigger();
    settle();
}

// Clicks the cell, types the text into the editor the first key opens, ends
// with Enter. False when the window could not be made active for typing.
bool typeIntoCell(platform::AdvancedGrid& grid, int row, int col, const QString& text) {
    QTableView* view = grid.view();
    QWidget* top = view->window();
    if (!top->isActiveWindow()) {
        top->activateWindow();
        if (!QTest::qWaitForWindowActive(top)) return false;
    }
    const QPoint centre = view->visualRect(view->model()->index(row, col)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    settle();
    auto target = [&]() -> QWidget* {
        QWidget* editor = grid.editorWidget();
        if (!editor) return view;
        return editor->focusProxy() ? editor->focusProxy() : editor;
    };
    for (QChar ch : text) {
        const auto key = static_cast<Qt::Key>(ch.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, target(), key, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target(), key, QString(ch), Qt::NoModifier);
    }
    QCoreApplication::processEvents();
    QTest::keyClick(target(), Qt::Key_Return);
    settle();
    return true;
}

// Resident memory in MB, from /proc/self/statm.
double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int openDescriptors() {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)e;
        ++n;
    }
    return n - 1; // the iterator's own
}

// One cycle; false when a step did not take effect.
bool cycle(int n) {
    platform::ScriptedDialogHost& dialogs = g_program->dialogs();
    dialogs.queueText(g_path);
    choose(mw::menu::kOpen);
    if (core::g.documentPath != g_path || core::IsModified()) return false;

    platform::AdvancedGrid& grid = core::Grid();
    const core::HouseLayout L = core::CurrentLayout();
    const int row = L.customerRow(1), col = L.colImportance();
    const std::string before = grid.cellText(row, col);
    if (!typeIntoCell(grid, row, col, n % 2 ? "3" : "4")) return false;
    if (grid.cellText(row, col) == before || !core::IsModified()) return false;

    choose(mw::menu::kSave);
    if (core::IsModified()) return false;
    choose(mw::menu::kUndo);
    if (grid.cellText(row, col) != before) return false;
    choose(mw::menu::kRedo);
    if (grid.cellText(row, col) == before) return false;
    dialogs.clearShown(); // the host's record of dialogs is the benchmark's, not the program's
    return true;
}

void OpenEditSaveUndoRedo(benchmark::State& state) {
    double mb50 = 0, mb500 = 0;
    int fds50 = 0, fds500 = 0;
    for (auto _ : state) {
        for (int n = 1; n <= 500; ++n) {
            if (!cycle(n)) {
                state.SkipWithError(("cycle " + std::to_string(n) + " did not take effect").c_str());
                return;
            }
            if (n == 50) {
                mb50 = residentMb();
                fds50 = openDescriptors();
                std::printf("after cycle 50: resident %.1f MB, %d open descriptors\n", mb50, fds50);
            }
        }
        mb500 = residentMb();
        fds500 = openDescriptors();
        std::printf("after cycle 500: resident %.1f MB, %d open descriptors\n", mb500, fds500);
    }
    state.counters["resident_mb_50"] = mb50;
    state.counters["resident_mb_500"] = mb500;
    state.counters["growth_mb"] = mb500 - mb50;
    state.counters["descriptors_50"] = fds50;
    state.counters["descriptors_500"] = fds500;
}
BENCHMARK(OpenEditSaveUndoRedo)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    bench::Program program(argc, argv, "long-use");
    g_program = &program;
    g_path = platform::PathJoin(platform::AppGetRunDirectory(), "largest.qfd");
    platform::FileDelete(g_path);
    core::MainWin().setVisible(true);
    bench::FillLargestHouse();
    core::g.savePath = g_path;
    if (!core::WriteQfdFile()) return 1;
    return bench::RunBenchmarks(argc, argv);
}
