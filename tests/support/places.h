#pragma once
// Checking a window's controls against the places of its definition, and the
// main window's frame against its layout.

#include "platform/controls.h"
#include "platform/window_def.h"

#include <ostream>
#include <string>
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
// The places a window definition gives its controls, for ExpectPlaces: every
// control that stands on the window (timers, dialogs, tips and styled menus
// have no place). The names point into def.
std::vector<ControlPlace> DefinedPlaces(const platform::WindowDef& def);

// The main window and the parts of its frame, each by its rectangle on the
// screen: the window, its menu bar, client area and toolbar, the grid, the
// status bar and the footer labels over it, and the roof canvas by its
// top-left corner (its width follows the technical requirements).
struct FramePart {
    std::string name;
    int left, top, width, height;
    bool operator==(const FramePart&) const = default;
};
std::vector<FramePart> MainFrameParts();
void PrintTo(const FramePart& p, std::ostream* os);

// Every top menu of the window stands in its menu bar with its caption: its
// item lies inside the bar, and no overflow button is shown.
void ExpectMenusInTheBar(platform::Window& w);

// The main window's frame as its layout puts it: the menus in the bar, the
// client area right under the bar, the footer labels on the status bar.
void ExpectMainFrameLaidOut();

} // namespace qfdtest
