#pragma once
// AdvancedGrid: the spreadsheet control that holds the house. Its cell store
// (GridModel) is the truth; every read comes from the store, and the Qt view
// only shows it. Colours are 0x00BBGGRR; font sizes are pixel heights.
//
// Geometry: the view has no headers, frame, scroll bars or margins, so column
// k begins exactly at the sum of the widths of columns 0..k-1 (row r alike).
// Width-0 columns and height-0 rows take no room and no focus.
//
// Events, in the order they are raised:
//  - EditStarted: an in-place editor opened on a writable cell, before the
//    typed character reaches it; the focus cell is the edited cell. Editing
//    starts by typing a character on the focus cell, by a double click or by
//    F2, and only while editable() is true and the cell is not read-only.
//  - EditFinished: exactly once per edit, when the editor closes by Enter,
//    Tab (then the focus moves to the next cell), a click elsewhere or focus
//    loss; the new text is already in the store. Escape ends the edit without
//    changing the text and raises EditFinished as well: the handler compares
//    the text with the one it captured at EditStarted.
//  - FocusMoved: the focus cell changed (by the user or by setFocusCell).
//  - GridClicked (x, y in grid coordinates): after a left press on a cell has
//    moved the focus there. A click on another cell during an edit raises
//    EditFinished, then FocusMoved, then GridClicked.
//  - RightButtonDown / RightButtonUp (x, y, key state): a right press moves
//    the focus to the pressed cell first, as a left press does.
//  - MouseMoved (x, y, key state) over the cells.
//  - KeyDown (Windows key code, key state; Delete = 46) for keys pressed on the
//    grid while no editor is open (a character that opens the editor counts).
//  - GotFocus / LostFocus only when the input focus enters or leaves the grid
//    together with its in-place editor; moving between the two raises nothing.

#include "platform/controls.h"
#include "platform/grid_model.h"

#include <memory>
#include <optional>
#include <string>

class QTableView;

namespace platform {

class AdvancedGrid : public Control {
public:
    AdvancedGrid(Window& w, const ControlDef& def, int id);
    ~AdvancedGrid() override;

    // ---- shape -------------------------------------------------------------
    int rowCount() const { return model_.rowCount(); }
    int columnCount() const { return model_.columnCount(); }
    void setRowCount(int n); // n >= 1
    void setColumnCount(int n);
    // All texts, formats and merges are deleted; counts and sizes stay.
    void reset();
    int rowHeight(int row) const { return model_.rowHeight(row); } // -1 invalid
    void setRowHeight(int row, int height);
    int columnWidth(int col) const { return model_.columnWidth(col); } // -1 invalid
    void setColumnWidth(int col, int width);                           // 0 hides the column

    // ---- cells -------------------------------------------------------------
    const std::string& cellText(int row, int col) const { return model_.cellText(row, col); }
    // Raises no event.
    void setCellText(int row, int col, const std::string& text);
    void clearCells(const GridRange& range); // texts emptied, formats kept
    void setBackColor(const GridRange& range, Colour c);
    Colour backColor(int row, int col) const { return model_.backColor(row, col); }
    void setTextColor(const GridRange& range, Colour c);
    Colour textColor(int row, int col) const { return model_.textColor(row, col); }
    void setFontFace(const GridRange& range, const std::string& face);
    const std::string& fontFace(int row, int col) const { return model_.fontFace(row, col); }
    void setFontSize(const GridRange& range, int pixelHeight);
    int fontSize(int row, int col) const { return model_.fontSize(row, col); } // -1 outside
    void setFontStyle(const GridRange& range, bool bold);
    bool bold(int row, int col) const { return model_.bold(row, col); }
    void setAlignment(const GridRange& range, int alignment); // 2 centre, 3 right, else left
    int alignment(int row, int col) const { return model_.alignment(row, col); }
    void setWordWrap(const GridRange& range, bool wrap);
    bool wordWrap(int row, int col) const { return model_.wordWrap(row, col); }
    // Whether the cell's text is drawn whole. Every text that its cell (a merged
    // cell: the range) cannot hold on its lines is wrapped at word boundaries
    // where the wrapped lines fit, else cut with an ellipsis. A text that is the
    // whole point of its cell, a number (TextIsNumber) or the text of a cell
    // marked to shrink, is first drawn smaller, down to 7, where its own size
    // cannot show it whole: every character, its lines as given or wrapped,
    // and a single line's letters inside the cell's height. Only the drawing
    // changes; fontSize() stays the cell's own size.
    bool cellTextShownWhole(int row, int col) const;
    // The cell's text as drawn: its lines joined by "\n" (wrapped, run on or
    // cut where the cell's size asks for it); empty where the cell draws none.
    std::string shownCellText(int row, int col) const;
    void setShrinkToFit(const GridRange& range, bool shrink);
    bool shrinksToFit(int row, int col) const { return model_.shrinksToFit(row, col); }
    void setReadOnly(const GridRange& range, bool readOnly);
    bool isReadOnly(int row, int col) const { return model_.isReadOnly(row, col); } // true outside
    void mergeCells(const GridRange& range);
    void unmergeCells(const GridRange& range); // every merge the range overlaps
    std::optional<GridRange> mergedRange(int row, int col) const { return model_.mergedRange(row, col); }

    // ---- rows and columns ----------------------------------------------------
    // See GridModel: texts, formats and merges move; a merge over the
    // insertion point grows; the focus cell keeps its row and column numbers.
    void insertRow(int beforeRow);
    void insertColumn(int beforeColumn);
    void deleteRow(int row);
    void deleteColumn(int col);

    // ---- focus, selection, clipboard -------------------------------------------
    int focusRow() const { return focusRow_; }       // -1 when there is none
    int focusColumn() const { return focusColumn_; } // -1 when there is none
    void setFocusCell(int row, int col);             // also selects just that cell
    void selectRange(const GridRange& range);
    // The selected range (the focus cell when nothing else is selected).
    std::optional<GridRange> selection() const;
    // The selection's texts to the clipboard: TAB between cells, CR LF between rows.
    void copySelection();
    // Copy, then empty the selected cells' texts.
    void cutSelection();
    // Clipboard text written with its first cell at the focus cell, clipped to
    // the grid; read-only cells are written too (a program operation).
    void pasteClipboard();

    // ---- grid-wide properties --------------------------------------------------
    bool editable() const { return editable_; }
    void setEditable(bool v);
    Colour gridBackColor() const { return gridBackColor_; } // area outside the cells
    void setGridBackColor(Colour c);
    Colour gridLineColor() const { return gridLineColor_; }
    void setGridLineColor(Colour c);
    Colour selectedTextColor() const { return selectedTextColor_; } // text of selected and focused cells
    void setSelectedTextColor(Colour c);

    void renderAll() override;

    // ---- platform-internal -------------------------------------------------------
    const GridModel& model() const { return model_; }
    QTableView* view() const;
    // The open in-place editor, or null.
    QWidget* editorWidget() const;
    struct Impl;

private:
    friend struct Impl;
    void cellsChanged(const std::optional<GridRange>& r);

    GridModel model_;
    bool editable_ = false;
    Colour gridBackColor_ = 0xFFFFFF;
    Colour gridLineColor_ = 0xC0C0C0;
    Colour selectedTextColor_ = 0x000000;
    int focusRow_ = -1, focusColumn_ = -1;
    std::optional<GridRange> selection_;
    std::unique_ptr<Impl> d_;
};

std::unique_ptr<Control> MakeAdvancedGrid(Window& w, const ControlDef& def, int id);

} // namespace platform
