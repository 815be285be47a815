#pragma once
// The Edit menu's commands that insert and delete a technical requirement
// column at the grid's focus cell, with the re-layout of everything right of
// the technical columns and the roof rebuilt for the new count.

#include <functional>
#include <string>
#include <vector>

namespace editing {

// The correlation marks of the roof of t requirements, one per slot in slot
// order: 'B' positive, 'Y' negative, 0 for none.
struct SavedRoofMarks {
    int t = 0;
    std::vector<char> marks;
};

// Reads the marks of the current roof (technicalCount requirements).
SavedRoofMarks SaveRoofMarks();
// Gives the pairs of the current roof the saved marks, each pair (a, b) of the
// old roof moving to (newPosition(a), newPosition(b)); a requirement whose new
// position is 0 is gone and its pairs with it. Pairs that no saved mark reaches
// (those of an inserted requirement) stay unmarked.
void CarryRoofMarks(const SavedRoofMarks& saved, const std::function<int(int)>& newPosition);

// Both run on the interface thread. A focus cell outside the technical columns,
// or a count at its limit, is refused with a message: the house and the undo
// history stay, only Undo and Redo are disabled. A command that changes the house
// marks the document modified, recomputes it, writes its timing text and empties
// the undo history, whose records address cells by position.
void InsertTechnicalColumn();
void DeleteTechnicalColumn();

void RegisterColumnCommandBindings();

} // namespace editing
