#pragma once
// Highlight clearing, column selection from the heading labels, and the row
// and column marker frames.

namespace core {
void ClearTopBottomMarks();
void SelectColumnByHeading(int n);
void HideSelectionMarkers();
void ToggleRowMarking();
void ToggleColumnMarking();
void RegisterMarkerBindings();
} // namespace core
