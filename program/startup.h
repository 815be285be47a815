#pragma once
// The main window's creation: settings, counts, geometry from the screen, the
// first house, language, theme, font size and the daily update check.

#include "platform/runtime.h"

#include <string>

namespace program {
void MainWindowCreated();
// Writes the settings start-up changed, in one replacement of config.ini;
// run after the main window's first paint and at exit, whichever comes first.
void CommitStartupSettings();
// Today's year, month and day without leading zeros, joined.
std::string UpdateStamp(const platform::DateTime& t);
void RegisterStartupBindings();
} // namespace program
