#pragma once
// Starts the whole program in the test process, as the executable does, but
// without entering the message loop. Write config.ini (or other files) into
// qfdtest::programDir() before calling it.

#include "platform/controls.h"

#include <string>

namespace qfdtest {
// Loads the main window (once per test case) and lets queued work run.
platform::Window& StartProgram();
// The next StartProgram starts the program again (between test cases).
void ForgetStartedProgram();
// Fixes the clock at 9 January 2024, 08:05:03, writes the settings and starts the program.
platform::Window& StartProgramWith(const std::string& settingsLines);
// Sets the three counts and builds the house; false when the builder refused them.
bool BuildHouseOf(int customers, int technicals, int singleCompetitor);
// Writes [Settings] keys into config.ini in the program directory, one "key=value" each.
void WriteSettings(const std::string& lines);
// Chooses a menu item of the main window as a user does (its action is
// triggered), then lets queued work run.
void ChooseMenuItem(const std::string& designName);
} // namespace qfdtest
