#pragma once
// What a chart shows where, as text that compares exactly: its plot area and
// the place and text of every axis label. Also a double click on a chart as
// the window system delivers it.

#include "platform/chart.h"

#include <string>

namespace qfdtest {

// "plot x,y wxh; names [...]; values [...]", every coordinate in full.
std::string ChartLayout(const platform::ChartControl& chart);

// A left double click at (x, y) of the chart, through its window, then lets
// queued work run; false when the window is not shown.
bool DoubleClickChart(const platform::ChartControl& chart, int x, int y);

} // namespace qfdtest
