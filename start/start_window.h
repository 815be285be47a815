#pragma once
// The start window: its creation, the template settings and their ranges, the
// two template commands, shrinking to the screen edge and back, hiding, and
// the start-with-the-main-window option. The file list inside it is
// start/folder_list.h.

namespace start {

// The window's Created handler: the list's folder, the boxes, colours, the
// start option and the captions in the stored language. The counts of the
// house are left alone (start-up sets those of the first house).
void StartWindowCreated();

// The customer count or the roof height changed: the largest row height for
// the boxes' house, the range caption, maxRowHeight and the row-height box.
void RecomputeRowHeightRange();
// The roof-height box changed: a number above 250 becomes "100", one below 100
// "250"; then the range is recomputed.
void WrapRoofHeight();
// The arrows of the roof-height box (10 per press) and of the row-height box
// (1 per press, cycling through 15 to maxRowHeight); direction 1 up, -1 down.
void StepRoofHeight(int direction);
void StepRowHeight(int direction);

// Generate: an empty house of the boxes' counts and heights, untitled.
void GenerateTemplate();
// Default template: the empty 15 x 20 house with two competitors, untitled.
void ApplyDefaultTemplate();

void ShrinkStartWindow();
void ExpandStartWindow();
void HideStartWindow();
// Stores [Settings] Start as the check box's state, "真" or "假".
void ToggleStartWithMainWindow();

void RegisterStartWindowBindings();

} // namespace start
