#pragma once
// The main window's creation: settings, counts, geometry from the screen, the
// first house, language, theme, font size and the daily update check.

#include "platform/runtime.h"

#include <string>

namespace program {
void MainWindowCreated();
// Today's year, month and day without leading zeros, joined.
std::string UpdateStamp(const platform::DateTime& t);
void RegisterStartupBindings();
} // namespace program
