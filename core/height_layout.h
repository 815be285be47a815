#pragma once
// Re-lays out the main window after rowHeight or roofHeight changed, without
// rebuilding the house: contents, colours, merges, captions and roof marks stay.

#include <optional>
#include <string>

namespace core {

// "表格行高（15-" + n + "）" or "Row Height (15-" + n + "）".
std::string RowHeightRangeCaption(int n);

// The largest row height the start window's boxes allow: floor((top of the
// main window's status bar - the roof-height box) / (the customer-count box +
// rowsBesideCustomers)), the boxes read as numbers. Nullopt when the start
// window is not loaded or the boxes give no positive row count.
std::optional<int> StartWindowRowRange(int rowsBesideCustomers = 13);
// Writes RowHeightRangeCaption of that range into the start window's 标签7;
// false (nothing written) when there is no range.
bool WriteStartWindowRowRange();

// The start window's current-heights text: "当前屋顶高度：" + roof + "\r\n当前行高：" + row,
// or "Current Roof Height: " + roof + "\r\nCurrent Row Height: " + row.
std::string StartWindowHeightsText(const std::string& roof, const std::string& row, bool chinese);
// Writes that text with roofHeight and rowHeight into the start window's 标签6,
// when the start window is loaded.
void WriteStartWindowHeights(bool chinese);

// Moves the grid, corner canvas, frame lines, marking-mode rows, heading
// labels, charts (unless zoomed) and roof labels to the current heights, and
// updates maxRowHeight and chartHeight (and the start window's height texts
// when it is loaded). Does not mark the document modified.
void ApplyRowAndRoofHeight();

} // namespace core
