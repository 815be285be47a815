#pragma once
// For the processes bench_startup starts: at the first paint of any widget,
// prints "PAINTED <monotonic ns> <flag>" and ends the process at once (or a
// little later). For the benchmarks that run the program in their own
// process: how long a window's first paint takes after its content changed.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace bench {

class FirstPaint : public QObject {
public:
    // flag() is printed after the time (the editor: whether the start window
    // stands). With runOnMs the process goes on that long after the paint, so
    // that work queued behind the paint is done, and then ends.
    explicit FirstPaint(std::function<int()> flag, int runOnMs = -1)
        : flag_(std::move(flag)), runOnMs_(runOnMs) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() && !painted_) {
            painted_ = true;
            timespec ts{};
            clock_gettime(CLOCK_MONOTONIC, &ts);
            const long long ns = static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
            std::printf("PAINTED %lld %d\n", ns, flag_ ? flag_() : 0);
            std::fflush(stdout);
            if (runOnMs_ < 0) std::_Exit(0);
            QTimer::singleShot(runOnMs_, QCoreApplication::instance(), [] { std::_Exit(0); });
        }
        return false;
    }

private:
    std::function<int()> flag_;
    int runOnMs_;
    bool painted_ = false;
};

// Keeps the window from painting while its content changes.
inline void HoldPaints(QWidget* window) {
    window->setUpdatesEnabled(false);
}

// Milliseconds from the end of the change (after HoldPaints) until the window
// is painted whole: the work queued behind the change, then one paint of the
// window and every widget in it.
inline double FirstPaintMs(QWidget* window) {
    const auto start = std::chrono::steady_clock::now();
    QCoreApplication::processEvents();
    window->setUpdatesEnabled(true);
    window->repaint();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
