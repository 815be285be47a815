#pragma once
// Starts the whole program in the test process, as the executable does, but
// without entering the message loop. Write config.ini (or other files) into
// qfdtest::programDir() before calling it.

#include "platform/controls.h"

#include <string>

namespace qfdtest {
// Loads the main window (once per process) and lets queued work run.
platform::Window& StartProgram();
// Writes [Settings] keys into config.ini in the program directory, one "key=value" each.
void WriteSettings(const std::string& lines);
// Chooses a menu item of the main window as a user does (its action is
// triggered), then lets queued work run.
void ChooseMenuItem(const std::string& designName);
} // namespace qfdtest
