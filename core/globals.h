#pragma once
// The program's global state: the counts of the house, geometry, paths, theme
// and font, the undo machinery, the roof-label table and the comparison arrays.
// Everything else of a document lives in the main window's controls.

#include "platform/attr_stack.h"
#include "platform/checked_array.h"
#include "platform/events.h"

#include <cstdint>
#include <string>

namespace core {

// Eight evaluation indexes ×100: customer evaluation of competitor A, B, own
// company and target, then the technical evaluation of the same four.
struct ScoreSet {
    float v[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    float& operator()(int i) { return v[checkedIndex(i)]; } // 1..8
    float operator()(int i) const { return v[checkedIndex(i)]; }
    static int checkedIndex(int i);
};

struct Globals {
    int customerCount = 0;
    int technicalCount = 0;
    int singleCompetitor = 0;
    platform::CheckedArray<platform::ControlRef> roofLabels;
    int roofTechnicalCount = 0;
    int rowHeight = 0;
    int maxRowHeight = 0;
    int roofHeight = 0;
    int columnUnit = 0;
    int chartHeight = 0;
    int busyTimerPeriod = 0;
    std::uint64_t operationStartTick = 0;
    std::string versionText;
    std::string certificateUrl;
    std::string documentPath;
    std::string savePath;
    std::string openedPath;
    int cursorRow = 0, cursorColumn = 0;
    std::string cellTextBeforeEdit;
    // The weights and importances the top-three or bottom-three marks were made for.
    std::string markedExtremesValues;
    // The user changed the project description of the document being shown.
    bool descriptionEdited = false;
    std::string cellBytesBeforeEdit, cellBytesAfterEdit;
    int competitorNamesFromLabels = 0;
    platform::CheckedArray<std::int32_t> relationColumnSums;
    ScoreSet currentScores;
    platform::AttrStack undoStack, redoStack;
    platform::AttrStack startStackUndo, startStackRedo;
    platform::ControlRef undoGrid;
    platform::ControlRef undoMenuItem, redoMenuItem;
    int undoToolbarSync = 0;
    platform::ControlRef undoToolbar;
    int undoToolbarUndoButton = 0, undoToolbarRedoButton = 0;
    std::string savedClipboardText;
    int shownRoofSlot = 0;
    platform::CheckedArray<std::string> customerCaptionParts, technicalCaptionParts;
    std::uint32_t themeBackColour = 0, themeLineColour = 0, themeTextColour = 0, themeMarkerColour = 0;
    int themeMarkerStyle = 0;
    int fontSize = 0;
    struct PickScratch {
        std::string bytes;
        int a = 0, b = 0, c = 0;
    } linePickBytes, textPickBytes, backPickBytes;
    int startWindowSavedPos[2] = {0, 0};
    std::string compareNames[3];
    std::string customerTargetBarName, designTargetBarName;
    ScoreSet compareScores;
    platform::CheckedArray<float> compareImportance;
    platform::CheckedArray<int> compareRatingA, compareRatingB, compareRatingOwn, compareTarget;
    platform::CheckedArray<int> compareColumnSums;
    platform::CheckedArray2<int> compareRelations;
    platform::CheckedArray<int> compareTechA, compareTechB, compareTechOwn, compareTechTarget;
};

extern Globals g;

// Creates the arrays and stacks of the table (before any window exists).
void InitGlobals();
// Releases them; registered as the exit routine, runs once.
void FreeGlobals();
// Whether FreeGlobals has run (tests).
int FreeGlobalsRuns();
// Every global back to its initial value, as a new process has it (between tests).
void ResetGlobalsForTesting();

// The program's version text: "v" and three characters, the form the update
// check compares with the version page.
extern const char* const kVersionText;

} // namespace core
