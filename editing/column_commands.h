#pragma once
// The Edit menu's commands that insert and delete a technical requirement
// column at the grid's focus cell, with the re-layout of everything right of
// the technical columns and the roof rebuilt for the new count.

#include <string>
#include <vector>

namespace editing {

// The correlation marks of the roof, one entry per slot in slot order: the mark
// letter ("B" positive, "Y" negative, empty for none) and the heading captions of
// the pair's left and right requirement (empty for an unmarked pair).
struct SavedRoofMarks {
    std::vector<std::string> letters;
    std::vector<std::string> leftNames;
    std::vector<std::string> rightNames;
};

// Reads the marks of the current roof (technicalCount requirements).
SavedRoofMarks SaveRoofMarksByName();
// Gives every pair of the current roof the mark of each saved pair whose two
// names equal its own (left with left, right with right); a later saved slot
// overrides an earlier one, and pairs that match no marked entry stay unmarked.
void CarryRoofMarksByName(const SavedRoofMarks& saved);

// Both run on the interface thread. A focus cell outside the technical columns,
// or a count at its limit, is refused with a message: the house and the undo
// history stay, only Undo and Redo are disabled. A command that changes the house
// marks the document modified, recomputes it, writes its timing text and empties
// the undo history, whose records address cells by position.
void InsertTechnicalColumn();
void DeleteTechnicalColumn();

void RegisterColumnCommandBindings();

} // namespace editing
