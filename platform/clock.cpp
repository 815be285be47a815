// The program's clock and its timers: real time with Qt timers, or a clock
// that a test moves on by hand.
#include "platform/clock.h"

#include "platform/runtime.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <map>

namespace platform {

namespace {

const auto g_start = std::chrono::steady_clock::now();

bool g_manual = false;
std::uint64_t g_manualNow = 0;

// A timer of the manual clock: when it fires next, every how many
// milliseconds, and the order it was started in (which of two timers due at
// the same millisecond fires first).
struct ManualEntry {
    std::uint64_t due = 0;
    std::uint64_t period = 0;
    std::uint64_t order = 0;
    std::function<void()>* fire = nullptr;
};
std::map<int, ManualEntry> g_entries;
int g_nextEntry = 0;
std::uint64_t g_nextOrder = 0;

std::uint64_t realNow() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - g_start)
            .count());
}

void pump() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    RunQueuedRoutines();
}

} // namespace

std::uint64_t ClockNow() {
    return g_manual ? g_manualNow : realNow();
}

struct ClockTimer::Impl {
    std::function<void()> fire;
    std::unique_ptr<QTimer> real;
    int entry = -1;
};

ClockTimer::ClockTimer(std::function<void()> fire) : impl_(std::make_unique<Impl>()) {
    impl_->fire = std::move(fire);
}

ClockTimer::~ClockTimer() {
    stop();
}

void ClockTimer::start(int ms) {
    stop();
    if (ms <= 0) return;
    if (g_manual) {
        impl_->entry = g_nextEntry++;
        g_entries[impl_->entry] = ManualEntry{g_manualNow + static_cast<std::uint64_t>(ms),
                                              static_cast<std::uint64_t>(ms), g_nextOrder++, &impl_->fire};
        return;
    }
    if (!impl_->real) {
        impl_->real = std::make_unique<QTimer>();
        QObject::connect(impl_->real.get(), &QTimer::timeout, impl_->real.get(), [this] { impl_->fire(); });
    }
    impl_->real->start(ms);
}

void ClockTimer::stop() {
    if (impl_->entry >= 0) g_entries.erase(impl_->entry);
    impl_->entry = -1;
    if (impl_->real) impl_->real->stop();
}

bool ClockTimer::active() const {
    return impl_->entry >= 0 || (impl_->real && impl_->real->isActive());
}

void SetManualClockForTesting(bool manual) {
    if (manual == g_manual) return;
    g_entries.clear();
    g_manualNow = realNow();
    g_manual = manual;
}

bool ManualClockForTesting() {
    return g_manual;
}

void AdvanceClockForTesting(std::uint64_t ms) {
    if (!g_manual) return;
    const std::uint64_t target = g_manualNow + ms;
    for (;;) {
        auto next = g_entries.end();
        for (auto it = g_entries.begin(); it != g_entries.end(); ++it) {
            if (it->second.due > target) continue;
            if (next == g_entries.end() || it->second.due < next->second.due ||
                (it->second.due == next->second.due && it->second.order < next->second.order))
                next = it;
        }
        if (next == g_entries.end()) break;
        g_manualNow = next->second.due;
        next->second.due += next->second.period;
        next->second.order = g_nextOrder++;
        // The handler may stop or destroy this timer, or start others.
        std::function<void()> fire = *next->second.fire;
        fire();
        pump();
    }
    g_manualNow = target;
    pump();
}

void AdvanceClockWithoutEventsForTesting(std::uint64_t ms) {
    if (g_manual) g_manualNow += ms;
}

void ResetManualClockForTesting() {
    g_entries.clear();
}

} // namespace platform
