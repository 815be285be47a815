/*
 * Keeps two stacks of grid-edit records in the globals and replays them on one grid; each record
 * holds a start cell, row and column counts, a content string and a kind. PushUndoRecord adds a
 * record and empties the redo stack. An undo or redo step pops the top of one stack, reads its six
 * fields and runs the kind's action on the grid through GridSteps. It then pushes a record with
 * the same position and kind onto the other stack, holding the content the action returned.
 * InitUndoRedo stores the grid, menu item and toolbar references that every later step reads.
 */
#include "editing/undo_redo.h"

#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/notifications.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/runtime.h"

#include "resources/main_window.h"
#include <optional>

namespace mw = resources::main_window;

namespace editing {
using core::g;

namespace {

platform::AdvancedGrid* undoGrid() {
    // The grid is found from the stored reference at each use; a reference to no grid, or to
    // another kind of control, gives null, and engineStep then empties the popped stack.
    return dynamic_cast<platform::AdvancedGrid*>(platform::ControlFromRef(g.undoGrid));
}

// Enables or disables a menu item of the module, and its toolbar button when
// the module keeps a toolbar in step.
void setItemEnabled(platform::ControlRef item, int button, bool enabled) {
    if (platform::MenuItem* m = platform::MenuItemFromRef(item)) m->setDisabled(!enabled);
    if (!g.undoToolbarSync) return;
    if (auto* tb = dynamic_cast<platform::ToolBar*>(platform::ControlFromRef(g.undoToolbar))) {
        if (enabled)
            tb->removeState(button, platform::ToolBar::kDisabled);
        else
            tb->addState(button, platform::ToolBar::kDisabled);
    }
}
void setUndoEnabled(bool v) {
    setItemEnabled(g.undoMenuItem, g.undoToolbarUndoButton, v);
}
void setRedoEnabled(bool v) {
    setItemEnabled(g.redoMenuItem, g.undoToolbarRedoButton, v);
}

// The fields of a record, read in their order; nullopt when one is missing
// (or not of its type).
struct RecordFields {
    // row and column are the top-left cell and rowCount and columnCount the size of the block;
    // content is a cell text for kCellText and clipboard text for the kinds that paste.
    int row, column, rowCount, columnCount;
    std::string content;
    int kind;
};

std::optional<int> numberField(const platform::AttrNode& n, const char* name) {
    auto t = n.typeOf(name);
    // Int and Double fields are both accepted and read through getInt; any other type or a missing
    // name gives nullopt.
    if (!t || (*t != platform::AttrType::Int && *t != platform::AttrType::Double)) return std::nullopt;
    return n.getInt(name);
}

std::optional<RecordFields> readFields(const platform::AttrNode& n) {
    RecordFields f{};
    auto r = numberField(n, kFieldStartRow);
    if (!r) return std::nullopt;
    auto c = numberField(n, kFieldStartColumn);
    if (!c) return std::nullopt;
    auto nr = numberField(n, kFieldRowCount);
    if (!nr) return std::nullopt;
    auto nc = numberField(n, kFieldColumnCount);
    if (!nc) return std::nullopt;
    auto t = n.typeOf(kFieldContent);
    // The content may be stored as Bytes or Text; the first field that is missing or of the wrong
    // type ends the read with nullopt.
    if (!t || (*t != platform::AttrType::Bytes && *t != platform::AttrType::Text)) return std::nullopt;
    auto content = n.getBytes(kFieldContent);
    auto kind = numberField(n, kFieldKind);
    if (!kind) return std::nullopt;
    f.row = *r;
    f.column = *c;
    f.rowCount = *nr;
    f.columnCount = *nc;
    f.content = std::move(*content);
    f.kind = *kind;
    return f;
}

// Whether the kind's grid steps go through the clipboard.
bool usesClipboard(int kind) {
    // Seven kinds reach copy, cut or paste in one of their actions; kCellText, kRowsInserted and
    // kColumnsInserted only set a cell or insert and delete, so the clipboard is left alone for
    // them.
    switch (kind) {
    case kRowsDeleted:
    case kColumnsDeleted:
    case kBlockReplaced:
    case kBlockCut:
    case kBlockCleared:
    case kRowsInsertedWithContent:
    case kColumnsInsertedWithContent:
        return true;
    default:
        return false;
    }
}

// The grid steps of the kinds, on the record (r, c, nr, nc).
class GridSteps {
public:
    // Holds the grid and the record by reference, so an instance must not outlive them; engineStep
    // keeps it on its own stack frame.
    GridSteps(platform::AdvancedGrid& grid, const RecordFields& f) : grid_(grid), f_(f) {}

    platform::GridRange block() const {
        // The corners are inclusive: row 7, column 8, 2 rows and 3 columns give rows 7 to 8 and
        // columns 8 to 10.
        return {f_.row, f_.column, f_.row + f_.rowCount - 1, f_.column + f_.columnCount - 1};
    }
    platform::GridRange rowBlock() const {
        return {f_.row, 1, f_.row + f_.rowCount - 1, grid_.columnCount() - 1};
    }
    platform::GridRange columnBlock() const {
        return {1, f_.column, grid_.rowCount() - 1, f_.column + f_.columnCount - 1};
    }

    std::string copy(const platform::GridRange& r) {
        // An out-of-grid range returns an empty string without touching the selection or the
        // clipboard; otherwise the selection moves and the clipboard is overwritten, which is why
        // engineStep saves the user's text.
        if (!valid(r)) return {};
        grid_.selectRange(r);
        grid_.copySelection();
        return platform::ClipboardGetText();
    }
    std::string cut(const platform::GridRange& r) {
        if (!valid(r)) return {};
        grid_.selectRange(r);
        grid_.cutSelection();
        return platform::ClipboardGetText();
    }
    void paste() {
        // The record's content goes to the clipboard and is pasted with the record's start cell as
        // the focus.
        platform::ClipboardSetText(f_.content);
        grid_.setFocusCell(f_.row, f_.column);
        grid_.pasteClipboard();
    }
    void deleteRows() {
        // Deleting at the same index rowCount times removes the whole block, since each deletion
        // moves the next row up: 3 rows at row 8 removes rows 8, 9 and 10.
        for (int i = 0; i < f_.rowCount; ++i) grid_.deleteRow(f_.row);
    }
    void deleteColumns() {
        for (int i = 0; i < f_.columnCount; ++i) grid_.deleteColumn(f_.column);
    }
    void insertRows() {
        for (int i = 0; i < f_.rowCount; ++i) grid_.insertRow(f_.row);
    }
    void insertColumns() {
        for (int i = 0; i < f_.columnCount; ++i) {
            grid_.insertColumn(f_.column);
            grid_.setColumnWidth(f_.column, 60);
        }
    }
    std::string exchangeCellText() {
        // Returns the text from before the write, so the record pushed on the other stack puts it
        // back; this is why undo and redo of kCellText call the same step.
        std::string current = grid_.cellText(f_.row, f_.column);
        grid_.setCellText(f_.row, f_.column, f_.content);
        return current;
    }

    // The steps that undo one kind and redo its opposite: rows or columns taken
    // out with their content, put back with it, and a block exchanged.
    std::string takeRows() {
        std::string content = copy(rowBlock());
        deleteRows();
        return content;
    }
    std::string takeColumns() {
        std::string content = copy(columnBlock());
        deleteColumns();
        return content;
    }
    void restoreRows() {
        insertRows();
        paste();
    }
    void restoreColumns() {
        insertColumns();
        paste();
    }
    std::string exchangeBlock() {
        // The block's current text is copied before the record's content is pasted over it, and it
        // becomes the reverse record's content.
        std::string content = copy(block());
        paste();
        return content;
    }

private:
    bool valid(const platform::GridRange& r) const {
        return r.row1 >= 0 && r.col1 >= 0 && r.row1 <= r.row2 && r.col1 <= r.col2 &&
               r.row2 < grid_.rowCount() && r.col2 < grid_.columnCount();
    }
    platform::AdvancedGrid& grid_;
    const RecordFields& f_;
};

// The undo action of a kind; returns the new record's content (nullopt: none).
std::optional<std::string> undoAction(GridSteps& s, int kind) {
    // Each kind's undo is the reverse of its redo: kRowsDeleted restores the rows with the stored
    // content, and its redo takes them again, returning their text for the next undo. An empty
    // string is returned where the reverse step reads nothing from the record.
    switch (kind) {
    case kCellText:
        return s.exchangeCellText();
    case kRowsInserted:
        s.deleteRows();
        return std::string();
    case kRowsDeleted:
        s.restoreRows();
        return std::string();
    case kColumnsInserted:
        s.deleteColumns();
        return std::string();
    case kColumnsDeleted:
        s.restoreColumns();
        return std::string();
    case kBlockReplaced:
        return s.exchangeBlock();
    case kBlockCut:
    case kBlockCleared:
        s.paste();
        return std::string();
    case kRowsInsertedWithContent:
        return s.takeRows();
    case kColumnsInsertedWithContent:
        return s.takeColumns();
    default:
        return std::nullopt;
    }
}

// The redo action of a kind; returns the new record's content (nullopt: none).
std::optional<std::string> redoAction(GridSteps& s, int kind) {
    switch (kind) {
    // For kBlockCut and kBlockCleared the redo cuts the block again and returns its text, which
    // the next undo pastes back; an unknown kind returns nullopt.
    case kCellText:
        return s.exchangeCellText();
    case kRowsInserted:
        s.insertRows();
        return std::string();
    case kRowsDeleted:
        return s.takeRows();
    case kColumnsInserted:
        s.insertColumns();
        return std::string();
    case kColumnsDeleted:
        return s.takeColumns();
    case kBlockReplaced:
        return s.exchangeBlock();
    case kBlockCut:
    case kBlockCleared:
        return s.cut(s.block());
    case kRowsInsertedWithContent:
        s.restoreRows();
        return std::string();
    case kColumnsInsertedWithContent:
        s.restoreColumns();
        return std::string();
    default:
        return std::nullopt;
    }
}

// One step: pop the own stack's top, apply it, push its reverse on the other.
void engineStep(bool undo) {
    platform::AttrStack& own = undo ? g.undoStack : g.redoStack;
    platform::AttrStack& other = undo ? g.redoStack : g.undoStack;
    auto setOwnEnabled = undo ? setUndoEnabled : setRedoEnabled;
    auto setOtherEnabled = undo ? setRedoEnabled : setUndoEnabled;

    // An empty stack only disables its own item.
    std::optional<platform::AttrNode> popped = own.pop();
    if (!popped) {
        own.clear();
        setOwnEnabled(false);
        return;
    }
    std::optional<RecordFields> f = readFields(*popped);
    platform::AdvancedGrid* grid = undoGrid();
    if (!f || !grid) {
        // A broken record: the rest of its stack is not trusted either.
        own.clear();
        setOwnEnabled(false);
        return;
    }

    // Only the kinds that go through the clipboard touch it, and they give the
    // user's text back at the end.
    const bool clipboard = usesClipboard(f->kind);
    // The user's clipboard text is saved before any copy, cut or paste and restored after the
    // reverse record is pushed.
    if (clipboard) g.savedClipboardText = platform::ClipboardGetText();
    GridSteps steps(*grid, *f);
    std::optional<std::string> content = undo ? undoAction(steps, f->kind) : redoAction(steps, f->kind);

    // The reverse record keeps the position, the kind and the fields' order; it has no content
    // field when the action returned nullopt.
    platform::AttrNode next;
    next.addInt(kFieldStartRow, f->row);
    next.addInt(kFieldStartColumn, f->column);
    next.addInt(kFieldRowCount, f->rowCount);
    next.addInt(kFieldColumnCount, f->columnCount);
    if (content) next.addBytes(kFieldContent, *content);
    next.addInt(kFieldKind, f->kind);
    other.push(next);
    setOtherEnabled(true);

    if (clipboard) platform::ClipboardSetText(g.savedClipboardText);
    if (own.empty()) setOwnEnabled(false);
}

// The heading labels show the heading cells of row 1, which a step may have changed.
void refreshHeadingLabels() {
    platform::AdvancedGrid* grid = undoGrid();
    if (!grid || !core::MainWindowLoaded()) return;
    const core::HouseLayout L = core::CurrentLayout();
    // Technical headings 1 to t and competitor headings 1 to competitorCount take the texts of the
    // heading row in their columns.
    for (int k = 1; k <= L.t; ++k)
        core::HeadingLabel(L.technicalHeading(k))
            .setCaption(grid->cellText(L.headingRow(), L.technicalColumn(k)));
    for (int e = 1; e <= L.competitorCount(); ++e)
        core::HeadingLabel(L.competitorHeading(e))
            .setCaption(grid->cellText(L.headingRow(), L.ratingColumn(e)));
}

} // namespace

platform::AttrNode MakeUndoRecord(int startRow, int startColumn, int rowCount, int columnCount,
                                  const std::string& content, int kind) {
    platform::AttrNode n;
    n.addInt(kFieldStartRow, startRow);
    n.addInt(kFieldStartColumn, startColumn);
    n.addInt(kFieldRowCount, rowCount);
    n.addInt(kFieldColumnCount, columnCount);
    n.addBytes(kFieldContent, content);
    n.addInt(kFieldKind, kind);
    return n;
}

void InitUndoRedo(platform::ControlRef grid, const platform::AttrStack& initialUndo,
                  const platform::AttrStack& initialRedo, platform::ControlRef undoItem,
                  platform::ControlRef redoItem, int toolbarSync, platform::ControlRef toolbar,
                  int undoButton, int redoButton) {
    g.undoGrid = grid;
    g.redoStack.copyFrom(initialRedo);
    g.undoStack.copyFrom(initialUndo);
    g.undoMenuItem = undoItem;
    g.redoMenuItem = redoItem;
    g.undoToolbarSync = toolbarSync != 0 ? 1 : 0;
    g.undoToolbar = toolbar;
    g.undoToolbarUndoButton = undoButton;
    g.undoToolbarRedoButton = redoButton;
    setRedoEnabled(!g.redoStack.empty());
    setUndoEnabled(!g.undoStack.empty());
}

void PushUndoRecord(int startRow, int startColumn, int rowCount, int columnCount, const std::string& content,
                    int kind) {
    // A new record always empties the redo stack and disables Redo, so a redo can only follow undo
    // steps with no edit between.
    g.undoStack.push(MakeUndoRecord(startRow, startColumn, rowCount, columnCount, content, kind));
    setUndoEnabled(true);
    g.redoStack.clear();
    setRedoEnabled(false);
}

void ApplyUndoRecord() {
    // ApplyUndoRecord and ApplyRedoRecord, and the Perform pair over them, each run exactly one
    // engine step without touching the heading labels.
    engineStep(true);
}
void ApplyRedoRecord() {
    engineStep(false);
}
void PerformUndo() {
    ApplyUndoRecord();
}
void PerformRedo() {
    ApplyRedoRecord();
}

void UndoEdit() {
    PerformUndo();
    refreshHeadingLabels();
}

void RedoEdit() {
    PerformRedo();
    refreshHeadingLabels();
}

void SyncUndoToolbarButtons() {
    // Reads the main window's own toolbar and fixed buttons, not the toolbar given to
    // InitUndoRedo; an item that cannot be found counts as disabled.
    platform::Window& w = core::MainWin();
    platform::ToolBar& tb = w.toolBar(mw::kToolbar);
    platform::MenuItem* redo = platform::MenuItemFromRef(g.redoMenuItem);
    platform::MenuItem* undo = platform::MenuItemFromRef(g.undoMenuItem);
    if (!redo || redo->disabled())
        tb.addState(mw::kRedoButton, platform::ToolBar::kDisabled);
    else
        tb.removeState(mw::kRedoButton, platform::ToolBar::kDisabled);
    if (!undo || undo->disabled())
        tb.addState(mw::kUndoButton, platform::ToolBar::kDisabled);
    else
        tb.removeState(mw::kUndoButton, platform::ToolBar::kDisabled);
}

void ResetUndoHistory() {
    g.undoStack.clear();
    g.redoStack.clear();
    setUndoEnabled(false);
    setRedoEnabled(false);
    if (core::MainWindowLoaded()) SyncUndoToolbarButtons();
}

void RegisterUndoBindings() {
    using platform::Bind;
    using platform::Event;
    // Undo records address cells of a house that opening a document replaced.
    core::Subscribe(core::Notice::DocumentReplaced, ResetUndoHistory);
    // The menu path keeps the toolbar's two buttons in step with the items;
    // unlike the toolbar path it does not recompute the house.
    Bind(mw::kWindow, mw::menu::kUndo, Event::Selected, [](platform::EventArgs&) {
        UndoEdit();
        // UndoEdit updates buttons only when the module keeps a toolbar in step, so the main
        // toolbar is synced here after every step.
        SyncUndoToolbarButtons();
    });
    Bind(mw::kWindow, mw::menu::kRedo, Event::Selected, [](platform::EventArgs&) {
        RedoEdit();
        SyncUndoToolbarButtons();
    });
}

} // namespace editing
