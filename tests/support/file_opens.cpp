#include "tests/support/file_opens.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace qfdtest {

FileOpens::FileOpens(const std::string& folder) {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(fd_, 0) << "inotify: " << errno;
    if (fd_ >= 0) {
        // Closes are watched too: the kernel merges an event into an identical
        // one still queued, so only an event between two opens keeps both.
        EXPECT_GE(::inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_CLOSE), 0) << folder;
    }
}

FileOpens::~FileOpens() {
    if (fd_ >= 0) ::close(fd_);
}

// The kernel queues an event at each open, so everything opened before this
// call is in the queue when it runs.
void FileOpens::collect() {
    if (fd_ < 0) return;
    alignas(inotify_event) char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n <= 0) break;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
            EXPECT_FALSE(e->mask & IN_Q_OVERFLOW) << "inotify lost events";
            if ((e->mask & IN_OPEN) && e->len > 0) ++counts_[e->name];
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
}

int FileOpens::of(const std::string& name) {
    collect();
    auto it = counts_.find(name);
    return it == counts_.end() ? 0 : it->second;
}

void FileOpens::reset() {
    collect();
    counts_.clear();
}

} // namespace qfdtest
