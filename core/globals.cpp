#include "core/globals.h"

#include "platform/fatal.h"

namespace core {

Globals g;
const char* const kVersionText = "v1.0";

namespace {
int g_freeRuns = 0;

// The corner-caption parts and the comparison arrays, in this order: at their
// sizes at start (two parts, 15 customer rows, 20 technical columns), or
// released.
void dimCaptionAndCompareArrays(bool allocate) {
    const int parts = allocate ? 2 : 0, rows = allocate ? 15 : 0, columns = allocate ? 20 : 0;
    g.customerCaptionParts.redim(parts);
    g.technicalCaptionParts.redim(parts);
    g.compareImportance.redim(rows);
    g.compareRatingA.redim(rows);
    g.compareRatingB.redim(rows);
    g.compareRatingOwn.redim(rows);
    g.compareTarget.redim(rows);
    g.compareColumnSums.redim(columns);
    g.compareRelations.redim(rows, columns);
    g.compareTechA.redim(columns);
    g.compareTechB.redim(columns);
    g.compareTechOwn.redim(columns);
    g.compareTechTarget.redim(columns);
}
} // namespace

int ScoreSet::checkedIndex(int i) {
    if (i < 1 || i > 8) platform::FatalError("数组下标越界: " + std::to_string(i));
    return i - 1;
}

void InitGlobals() {
    g.roofLabels.redim(190);
    g.relationColumnSums.redim(20);
    g.redoStack.clear();
    g.undoStack.clear();
    g.startStackUndo.clear();
    g.startStackRedo.clear();
    dimCaptionAndCompareArrays(true);
}

void FreeGlobals() {
    if (g_freeRuns++ > 0) return;
    // Texts, byte blocks, stacks and arrays are released; the roof labels are
    // controls of the main window and went with it.
    g.cellBytesBeforeEdit.clear();
    g.roofLabels.redim(0);
    g.relationColumnSums.redim(0);
    g.cellTextBeforeEdit.clear();
    g.versionText.clear();
    g.documentPath.clear();
    g.savePath.clear();
    g.linePickBytes = {};
    g.openedPath.clear();
    g.redoStack.clear();
    g.savedClipboardText.clear();
    g.undoStack.clear();
    for (auto& n : g.compareNames) n.clear();
    g.customerTargetBarName.clear();
    g.designTargetBarName.clear();
    g.cellBytesAfterEdit.clear();
    g.certificateUrl.clear();
    g.startStackUndo.clear();
    g.startStackRedo.clear();
    dimCaptionAndCompareArrays(false);
    g.textPickBytes = {};
    g.backPickBytes = {};
}

int FreeGlobalsRuns() {
    return g_freeRuns;
}

void ResetGlobalsForTesting() {
    g = Globals{};
    g_freeRuns = 0;
}

} // namespace core
