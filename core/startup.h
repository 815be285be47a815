#pragma once
// The main window's creation: settings, counts, geometry from the screen, the
// first house, language, theme, font size and the daily update check.

#include "platform/runtime.h"

#include <string>

namespace core {
void MainWindowCreated();
// Today's year, month and day without leading zeros, joined.
std::string UpdateStamp(const platform::DateTime& t);
// "表格行高（15-" + n + "）" or "Row Height (15-" + n + "）".
std::string RowHeightRangeCaption(int n);
void RegisterStartupBindings();
} // namespace core
