#pragma once
// Validation of the input regions and recomputation of every derived value:
// improvement ratios, weights, technical importances, the evaluation indexes,
// currentScores and both line charts. Everything is read from and written back
// into the grid's cell texts.
//
// Every run happens on the interface thread. The three entries differ in when
// the run happens and in what a failed check writes back:
//  - RecomputeHouse runs at once (row and column commands, toolbar undo/redo).
//  - RecomputeInBackground queues a run for after the running handler returns
//    (after opening a document, the random example).
//  - RecomputeAfterCellEdit queues the clearing of the top/bottom marks and then
//    a run that remembers the edited cell (the end of a cell edit, Delete key).
// A failing cell gets cellTextBeforeEdit back only in a run that follows a cell
// edit and only when it is the edited cell; otherwise it keeps its text.
// A request made while a run is going on (for instance from a handler that
// runs while its message box is open) is coalesced into one more run after it;
// requests queued before a run starts are coalesced into one run.

#include <optional>

namespace core {

// Checks every input region and, when they pass, rewrites the derived values,
// the scores and both line charts. Synchronous; when called while a run is
// going on it asks for one more run after it instead.
void RecomputeHouse();
// Queues a run (no edited cell).
void RecomputeInBackground();
// Queues ClearTopBottomMarks and then a run following the edit of (row, col).
void RecomputeAfterCellEdit(int row, int col);
// Whether a run is going on or queued.
bool RecomputePending();
// Forgets a queued run (between tests, when the queued routines are dropped).
void ResetRecomputeForTesting();

// ---- steps of one run (the order is RecomputeHouse's) -------------------------

struct CellPos {
    int row = 0, col = 0;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

// Closes a loaded comparison window (its destruction zeroes compareScores).
void CloseStaleComparison();
// Copies the competitor names between the heading labels 22-24 and the name
// cells of the technical-evaluation rows, in the direction competitorNamesFromLabels gives.
void CopyCompetitorNames();
// relationColumnSums := the single-precision column sums of the relationship cells, truncated.
void ComputeRelationColumnSums();
// Checks the regions in their fixed order, colouring relationship cells and
// rewriting accepted importances and sales points. Returns false when a check
// stopped the run (a refused sales point does not stop it).
bool ValidateInputRegions(std::optional<CellPos> editedCell);
// Rewrites every derived cell, currentScores and both charts from the cells.
void WriteDerivedValues();
// Both line charts from the index cells: one category per competitor, the own
// company and the target, named after the evaluation rows (and the target's
// heading), titled from the grid and the evaluation labels.
void FillLineCharts();

// ---- arithmetic shared by the steps ------------------------------------------

// sum + addend, the addition done in double and rounded back to single precision.
inline float AddSingle(float sum, double addend) {
    return static_cast<float>(static_cast<double>(sum) + addend);
}
// A value counts as zero when its magnitude is at most 1e-7.
inline bool CountsAsZero(double v) {
    return v <= 1e-7 && v >= -1e-7;
}

} // namespace core
