#pragma once
// For the processes bench_startup starts: at the first paint of any widget,
// prints "PAINTED <monotonic ns> <flag>" and ends the process at once (or a
// little later).

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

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

} // namespace bench
