#include "core/globals.h"

#include "platform/fatal.h"

namespace core {

Globals g;
const char* const kVersionText = "v1.0";

namespace {
int g_freeRuns = 0;
}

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
    g.customerCaptionParts.redim(2);
    g.technicalCaptionParts.redim(2);
    g.compareImportance.redim(15);
    g.compareRatingA.redim(15);
    g.compareRatingB.redim(15);
    g.compareRatingOwn.redim(15);
    g.compareTarget.redim(15);
    g.compareColumnSums.redim(20);
    g.compareRelations.redim(15, 20);
    g.compareTechA.redim(20);
    g.compareTechB.redim(20);
    g.compareTechOwn.redim(20);
    g.compareTechTarget.redim(20);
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
    g.customerCaptionParts.redim(0);
    g.technicalCaptionParts.redim(0);
    g.compareImportance.redim(0);
    g.compareRatingA.redim(0);
    g.compareRatingB.redim(0);
    g.compareRatingOwn.redim(0);
    g.compareTarget.redim(0);
    g.compareColumnSums.redim(0);
    g.compareRelations.redim(0, 0);
    g.compareTechA.redim(0);
    g.compareTechB.redim(0);
    g.compareTechOwn.redim(0);
    g.compareTechTarget.redim(0);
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
