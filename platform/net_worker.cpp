// Worker threads for blocking transfers.
#include "platform/net_worker.h"

#include "platform/runtime.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace platform {

// The loop waits in 5 ms steps so that AppProcessEvents keeps running on this thread. The worker
// captures these locals by reference, which is why join comes before the function returns or
// rethrows.
void RunWhilePainting(std::function<void()> work) {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::exception_ptr failure;

    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        std::lock_guard<std::mutex> lock(mutex);
        // Set under the mutex so that the predicate in wait_for cannot miss it.
        done = true;
        finished.notify_one();
    });

    for (;;) {
        AppProcessEvents();
        std::unique_lock<std::mutex> lock(mutex);
        if (finished.wait_for(lock, std::chrono::milliseconds(5), [&] { return done; })) break;
    }
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

} // namespace platform
