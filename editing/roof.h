#pragma once
// The correlation roof: the marking modes and the left press that marks a
// pair, clearing every mark, the hover hint, and the right-click inspection
// that shows a pair's two requirements.

namespace editing {

// Clicked of mode box n (1 positive, 2 negative, 3 clear), read after the
// click changed the box: keeps at most one mode, enlarges its caption and
// gives the roof labels the mode's pointer.
void SelectMarkingMode(int n);
// LeftButtonDown of a roof label: applies the checked modes to its pair.
void MarkRoofPair();
// MouseMoved of a roof label: the right-click hint on marked pairs.
void ShowRoofPairHint();
// RightButtonDown of a roof label: highlights the two heading labels of a
// marked pair and shows their names as the label's tip.
void InspectRoofPair();
// RightButtonUp of a roof label: the heading labels back to their plain look,
// and the tip of the last inspected pair removed.
void EndRoofPairInspection();
// RightButtonUp elsewhere: the heading labels back to their plain look; with
// keepBackground their background colours stay (the grid's release).
void ResetPairHighlight(bool keepBackground);
// Edit > "&A. 清空相关性": every mark removed after a warning.
void ClearAllCorrelations();
// View > "&R. 标记相关性（右键）": switches the inspection on and off.
void ToggleRoofInspection();

void RegisterRoofBindings();

} // namespace editing
