#pragma once
// The comparison window: the evaluation indexes of the open document
// (currentScores, series 0 "Old data") beside those of a second document read
// straight from its file (compareScores, series 1 "New data"), in two bar
// charts, customer satisfaction and technical evaluation. The window never
// outlives the scores it shows: every recomputation and every language switch
// destroys it, and its destruction zeroes compareScores.

namespace analysis {

// "&C. 对比": loads the window (or only brings up the loaded one).
void OpenCompareWindow();
// Either competitor box clicked: rebuilds both charts' categories and both
// series from the two boxes.
void FillCompareCharts();
// The display boxes 选择框1 to 选择框4: 3-D look, value labels, legend and
// value-axis divisions of both charts.
void SetCompareThreeD();
void SetCompareDataLabels();
void SetCompareLegend();
void SetCompareDivisions();
// The window's size changed: stretches the rule and the charts, keeps at
// least 400 x 510.
void LayOutCompareWindow();
// The window is being destroyed.
void ResetCompareScores();
// 按钮1: reads a second document chosen in the open dialog and shows its
// indexes as series 1, when its three counts equal the open house's.
void OpenComparedDocument();

// Binds the window's handlers and the menu item.
void RegisterCompareBindings();

} // namespace analysis
