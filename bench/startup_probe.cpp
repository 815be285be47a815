// Started by bench_startup as a process of its own: starts the editor in the
// program directory given as its argument (with or without config.ini) and
// prints the monotonic clock at the first paint of a window and whether the
// start window stands then (1) or not (0), then ends at once (or, with
// "--run-on", a little later).
#include "bench/first_paint.h"
#include "platform/controls.h"
#include "platform/runtime.h"
#include "program/program.h"
#include "resources/start_window.h"

#include <QApplication>

#include <cstring>

int main(int argc, char** argv) {
    program::PrepareProgram(); // as the editor's main does
    QApplication app(argc, argv);
    // "--run-on" after the directory: go on 200 ms after the paint, so that the
    // settings are written as at any start that goes on.
    const bool runOn = argc > 2 && std::strcmp(argv[2], "--run-on") == 0;
    app.installEventFilter(new bench::FirstPaint(
        [] {
            const platform::Window* s = platform::FindWindow(resources::start_window::kWindow);
            return s && s->visible() ? 1 : 0;
        },
        runOn ? 200 : -1));
    if (argc > 1) platform::SetRunDirectoryForTesting(argv[1]);
    program::StartProgram();
    return QApplication::exec();
}
