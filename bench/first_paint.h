#pragma once
// For the processes bench_startup starts: at the first paint of any widget,
// prints "PAINTED <monotonic ns> <flag>" and ends the process at once.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace bench {

class FirstPaint : public QObject {
public:
    // flag() is printed after the time (the editor: whether the start window stands).
    explicit FirstPaint(std::function<int()> flag) : flag_(std::move(flag)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            timespec ts{};
            clock_gettime(CLOCK_MONOTONIC, &ts);
            const long long ns = static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
            std::printf("PAINTED %lld %d\n", ns, flag_ ? flag_() : 0);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

private:
    std::function<int()> flag_;
};

} // namespace bench
