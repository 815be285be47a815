#pragma once
// Re-lays out the main window after rowHeight or roofHeight changed, without
// rebuilding the house: contents, colours, merges, captions and roof marks stay.

#include <string>

namespace core {

// "表格行高（15-" + n + "）" or "Row Height (15-" + n + "）".
std::string RowHeightRangeCaption(int n);

// Moves the grid, corner canvas, frame lines, marking-mode rows, heading
// labels, charts (unless zoomed) and roof labels to the current heights, and
// updates maxRowHeight and chartHeight (and the start window's height texts
// when it is loaded). Does not mark the document modified.
void ApplyRowAndRoofHeight();

} // namespace core
