#pragma once
// The grid's own events: edit start and end, Delete, clicks, hints, right press.

namespace editing {

// EditStarted: the text and bytes of the edited cell and its place.
void StartCellEdit();
// EditFinished (also the end of the Delete key): when the edited cell's text
// changed, records it for undo, queues the mark clearing and the
// recomputation, marks the document modified and writes the timing text.
void FinishCellEdit();
// Pushes a cell-text record for (row, col) when its bytes changed since the capture.
void RecordCellEdit(int row, int col);
// KeyDown: the Delete key (platform::kVkDelete) on a writable cell.
void DeleteCellContent(int keyCode, int keyState);
// GridClicked: focus-cell snapshot, selection markers, input hint.
void TrackFocusCell(int x, int y);
// MouseMoved: removes the input hint.
void ClearGridHint(int x, int y, int keyState);
// RightButtonDown: the Edit menu as a popup at the pointer.
void ShowGridEditPopup(int x, int y, int keyState);

void RegisterCellEditingBindings();

} // namespace editing
