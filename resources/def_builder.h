#pragma once
// A small helper for writing window definitions as data.

#include "platform/window_def.h"

#include <string>
#include <utility>
#include <vector>

namespace resources {

// Appends a control to a definition's list and returns it for further fields.
inline platform::ControlDef& Add(std::vector<platform::ControlDef>& c, std::string name, platform::Kind kind,
                                 int left = 0, int top = 0, int width = 0, int height = 0,
                                 std::string text = {}) {
    platform::ControlDef d;
    d.name = std::move(name);
    d.kind = kind;
    d.left = left;
    d.top = top;
    d.width = width;
    d.height = height;
    d.text = std::move(text);
    c.push_back(std::move(d));
    return c.back();
}

// Places a control inside another (its place then counts from that one's corner).
inline platform::ControlDef& Inside(platform::ControlDef& d, const char* parent) {
    d.parent = parent;
    return d;
}

} // namespace resources
