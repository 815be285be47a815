#pragma once
// Checking a window's controls against the places of its definition.

#include "platform/controls.h"

#include <vector>

namespace qfdtest {

struct ControlPlace {
    const char* name;
    const char* parent; // empty: the window's client area
    platform::Kind kind;
    int left, top, width, height; // relative to the parent
};

// Each control has its kind and its place, in the control and on its widget,
// and its widget sits in its parent's (or in the window's client area).
void ExpectPlaces(platform::Window& w, const std::vector<ControlPlace>& places);

} // namespace qfdtest
