#pragma once
// A reader blocked in opening a FIFO of the program directory is let go after
// a few seconds by opening the FIFO for writing, so that a regression fails the
// test instead of hanging it.

#include "tests/support/test_env.h"

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace qfdtest {

class FifoWatchdog {
public:
    FifoWatchdog()
        : thread_([this, dir = programDir()] {
              const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
              while (!stop_ && std::chrono::steady_clock::now() < deadline)
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              while (!stop_) {
                  for (const auto& e : std::filesystem::directory_iterator(dir)) {
                      if (!e.is_fifo()) continue;
                      const int fd = ::open(e.path().c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                      if (fd < 0) continue;
                      fired_ = true;
                      ::close(fd);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          }) {}
    ~FifoWatchdog() { stop(); }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;
    // Ends the watch; true when something had blocked on a FIFO.
    bool stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        return fired_;
    }

private:
    std::atomic<bool> stop_{false}, fired_{false};
    std::thread thread_;
};

} // namespace qfdtest
