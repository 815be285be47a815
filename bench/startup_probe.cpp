// Started by bench_startup as a process of its own: starts the editor (or, with
// "bare", a bare Qt window holding a table of the house's size) and prints the
// monotonic clock at the first paint of a window and whether the start window
// stands then (1) or not (0), then ends at once.
#include "platform/controls.h"
#include "platform/runtime.h"
#include "program/program.h"
#include "resources/start_window.h"

#include <QApplication>
#include <QEvent>
#include <QTableWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// The first paint ends the run: what the user sees has been drawn once.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            const platform::Window* s = platform::FindWindow(resources::start_window::kWindow);
            std::printf("PAINTED %lld %d\n", monotonicNs(), s && s->visible() ? 1 : 0);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    QApplication app(argc, argv);
    app.installEventFilter(new FirstPaint);
    if (bare) {
        auto* table = new QTableWidget(28, 35);
        table->showMaximized();
        return QApplication::exec();
    }
    // The editor in a program directory of the caller's choice (with or without config.ini).
    if (argc > 2) platform::SetRunDirectoryForTesting(argv[2]);
    program::StartProgram();
    return QApplication::exec();
}
