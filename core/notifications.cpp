/*
 * Keeps one process-wide map from each notice to its callbacks, which Subscribe appends to and
 * Notify walks; a notice nobody subscribed to does nothing.
 */
#include "core/notifications.h"

#include <map>
#include <vector>

namespace core {

namespace {
std::map<Notice, std::vector<std::function<void()>>>& subscribers() {
    // A function-local static, so the map exists on first use.
    static std::map<Notice, std::vector<std::function<void()>>> s;
    return s;
}
} // namespace

void Subscribe(Notice notice, std::function<void()> subscriber) {
    subscribers()[notice].push_back(std::move(subscriber));
}

void ClearSubscriptionsForTesting() {
    subscribers().clear();
}

void Notify(Notice notice) {
    auto it = subscribers().find(notice);
    if (it == subscribers().end()) return;
    for (const auto& s : it->second) s();
}

} // namespace core
