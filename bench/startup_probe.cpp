// Started by bench_startup as a process of its own: starts the editor in the
// program directory given as its argument (with or without config.ini) and
// prints the monotonic clock at the first paint of a window and whether the
// start window stands then (1) or not (0), then ends at once.
#include "bench/first_paint.h"
#include "platform/controls.h"
#include "platform/runtime.h"
#include "program/program.h"
#include "resources/start_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.installEventFilter(new bench::FirstPaint([] {
        const platform::Window* s = platform::FindWindow(resources::start_window::kWindow);
        return s && s->visible() ? 1 : 0;
    }));
    if (argc > 1) platform::SetRunDirectoryForTesting(argv[1]);
    program::StartProgram();
    return QApplication::exec();
}
