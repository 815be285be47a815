#pragma once
// The comparison window: the evaluation indexes of the open document
// (currentScores, series 0 "Old data") beside those of a second document read
// straight from its file (compareScores, series 1 "New data"), in two bar
// charts, customer satisfaction and technical evaluation. The window never
// outlives the scores it shows: every recomputation and every language switch
// destroys it, and its destruction zeroes compareScores.

#include "core/globals.h"
#include "platform/checked_array.h"

namespace platform {
class IniReader;
}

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

// What the file of a compared document gives, read without touching a window.
struct ComparedFile {
    // Refused: unreadable, or a competitor mode other than 0 and 1 (no message).
    // Mismatch: its counts differ from the open house's. Read: the numbers below.
    enum class Outcome { Refused, Mismatch, Read };
    Outcome outcome = Outcome::Refused;
    int c = 15, t = 20, o = 0; // the file's counts
    // Read only, numbered from 1: the values as read, the relationship column
    // sums and the eight indexes (competitor B's only with two competitors).
    platform::CheckedArray<float> importance;
    platform::CheckedArray<int> ratingA, ratingB, ratingOwn, target, columnSums;
    platform::CheckedArray2<int> relations;
    platform::CheckedArray<int> techA, techB, techOwn, techTarget;
    core::ScoreSet scores;
};
// Reads a compared file against an open house of c customer and t technical
// requirements with competitor mode o.
ComparedFile ReadComparedFile(const platform::IniReader& file, int c, int t, int o);

// Binds the window's handlers and the menu item.
void RegisterCompareBindings();

} // namespace analysis
