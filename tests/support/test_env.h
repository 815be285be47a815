#pragma once
// Test environment shared by every test executable: a QApplication on the
// offscreen platform, a fresh temporary program directory per test process,
// a fixed screen, and a scripted dialog host that records every dialog.

#include "platform/dialogs.h"

#include <string>

namespace qfdtest {

// The scripted dialog host of this process. A dialog with no queued reply fails the test.
platform::ScriptedDialogHost& dialogs();
// The temporary program directory of this test process (also the current directory).
const std::string& programDir();
// Path of a fresh copy, in this process's program directory, of a file under
// tests/fixtures: tests may open, save over or delete it without touching the
// tracked file. Each call copies it again, so a test always gets it unchanged.
std::string fixture(const std::string& relative);
// Lets queued work and painting run (as the message loop would between
// events), then moves the program's clock on by ms, firing the timers that
// fall due on the way.
void settle(int ms = 0);

} // namespace qfdtest
