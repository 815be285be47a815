#pragma once
// Input as the window system delivers it: each mouse event goes to a top-level
// window through Qt's window-system entry (which finds the widget inside it,
// makes double clicks, grabs and enter/leave), keys go to the active window.
// Used where it matters which window gets the input, e.g. over tip windows.

#include <QPoint>
#include <QRect>
#include <Qt>
#include <gtest/gtest.h>

#include <string>

namespace qfdtest {

// Which top-level window gets a mouse event at a global point.
enum class Route {
    // The window Qt's platform finds at the point; the window of a press keeps
    // the events of its button until the release, as the window system's grab.
    WindowAtPoint,
    // The tip window on screen (or, when it has gone during a gesture, the one
    // that was), whatever lies under the point: a window system that ignores
    // the tip's input transparency and routes by window.
    ShownTip,
};

// Test names for a table of routes.
std::string routeName(const ::testing::TestParamInfo<Route>& info);

// The global rectangle of the tip window on screen; empty when none shows.
QRect shownTipRect();

// Press and release of a button at a global point.
void systemClick(QPoint global, Route route, Qt::MouseButton button = Qt::LeftButton);
// Two clicks in quick succession at a global point (Qt makes the second a double click).
void systemDoubleClick(QPoint global, Route route);
// Press only, or release only, of a button at a global point.
void systemPress(QPoint global, Route route, Qt::MouseButton button);
void systemRelease(QPoint global, Route route, Qt::MouseButton button);
// The pointer moved to a global point (with the buttons held since systemPress).
void systemMove(QPoint global, Route route);
// One notch of the wheel (120 eighths of a degree) at a global point; positive turns away from the user.
void systemWheel(QPoint global, Route route, int notches);

// Types text and then Enter; every key goes to the active window.
void systemTypeAndEnter(const std::string& text);

// Forgets every button held and where the pointer was, as a new process
// starts: the next move is a move even to the last point, and the next
// press is never the second click of one in an earlier test case.
void forgetPointer();

} // namespace qfdtest
