#pragma once
// Platform-internal: reading the kind-specific props of a control definition.
// A missing or unreadable value gives the fallback.

#include "platform/window_def.h"

#include <cstdint>
#include <string>

namespace platform::defprops {

inline std::string text(const ControlDef& d, const std::string& key, const std::string& fallback = {}) {
    for (const auto& [k, v] : d.props)
        if (k == key) return v;
    return fallback;
}

inline std::uint32_t colour(const ControlDef& d, const std::string& key, std::uint32_t fallback) {
    const std::string v = text(d, key);
    if (v.empty()) return fallback;
    try {
        return static_cast<std::uint32_t>(std::stoul(v));
    } catch (...) {
        return fallback;
    }
}

inline int integer(const ControlDef& d, const std::string& key, int fallback) {
    const std::string v = text(d, key);
    if (v.empty()) return fallback;
    try {
        return std::stoi(v);
    } catch (...) {
        return fallback;
    }
}

} // namespace platform::defprops
