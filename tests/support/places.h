#pragma once
// Checking a window's controls against the places of its definition, and a
// window's menus against its menu bar.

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

// Every top menu of the window stands in its menu bar with its caption: its
// item lies inside the bar, and no overflow button is shown.
void ExpectMenusInTheBar(platform::Window& w);

} // namespace qfdtest
