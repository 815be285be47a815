#pragma once
// The heading labels over the grid's heading rows and the two corner captions:
// the Edit popup of a column heading, the hover tips, and renaming by double click.

#include <string>

namespace core {

// Right press on heading label n (2 to 24): the Edit menu as a popup at the
// pointer, then the focus cell on row 1 of the label's column, so that a
// command chosen from the popup acts on that column.
void ShowHeadingEditPopup(int n);

// Hover tip of heading label n (2 to 24): its caption, or an invitation to
// type one while it is empty.
void ShowHeadingTip(int n);
// Hover tip of label 1 (only while its caption is not empty) and 25 to 29.
void ShowHeadingCaptionTip(int n);
// Hover tip of label 30 or 31: the two halves of the evaluation title joined.
void ShowEvaluationTitleTip(int n);

// Double click on heading label n (2 to 24): asks for the new name and writes
// it into the label and the column's row-1 cell (competitors: also their name cell).
void RenameHeadingLabel(int n);

// Double click on a corner caption ("透明标签4" technical, "透明标签5" customer):
// asks for the new caption, one space breaking it into two lines.
void RenameCornerCaption(const std::string& labelName);
// Hover tip of a corner caption.
void ShowCornerCaptionTip(const std::string& labelName);

void RegisterHeadingBindings();

} // namespace core
