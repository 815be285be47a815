#pragma once
// Highlight clearing, column selection from the heading labels, and the row
// and column marker frames.

namespace core {
void ClearTopBottomMarks();
// The row frame around cell (row, col), shown; the corner cell (1, 0) gets a frame six rows high.
void PlaceRowMarker(int row, int col);
// The column frame around column col, shown.
void PlaceColumnMarker(int col);
void SelectColumnByHeading(int n);
// The marker lines' sizes for the largest grid (start-up), hidden.
void SizeMarkersForLargestGrid();
void HideSelectionMarkers();
void ToggleRowMarking();
void ToggleColumnMarking();
void RegisterMarkerBindings();
} // namespace core
