#pragma once
// The program's clock: what its timers, time-outs and waits run on. Normally
// the machine's monotonic clock and real Qt timers; a test can put it under
// its own control, so that nothing fires until the test moves time on and a
// busy machine cannot change what a test sees.

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

// Milliseconds since an arbitrary start on the program's clock.
std::uint64_t ClockNow();

// A repeating timer on the program's clock. It fires on the interface
// thread, from the event loop (or from AdvanceClockForTesting).
class ClockTimer {
public:
    explicit ClockTimer(std::function<void()> fire);
    ~ClockTimer();
    ClockTimer(const ClockTimer&) = delete;
    ClockTimer& operator=(const ClockTimer&) = delete;
    // (Re)starts the timer: it fires every ms milliseconds from now on.
    void start(int ms);
    void stop();
    bool active() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Puts the clock under the test's control (true) or back on real time. While
// it is manual, time stands still unless AdvanceClockForTesting moves it.
void SetManualClockForTesting(bool manual);
bool ManualClockForTesting();
// Moves the manual clock on by ms. Every timer that falls due on the way
// fires at its own time, in order of time; after each, pending events and
// queued routines run, as the message loop would run them.
void AdvanceClockForTesting(std::uint64_t ms);
// Moves the manual clock on by ms with nothing run on the way, as a wait
// that processes no events; timers that fell due fire at the next advance.
void AdvanceClockWithoutEventsForTesting(std::uint64_t ms);
// Stops every timer of the manual clock (between tests).
void ResetManualClockForTesting();

} // namespace platform
