// AdvancedGrid over a QTableView. The view reads the grid's cell store through
// a thin item model; a write to one cell signals just that cell, so hundreds of
// writes cost only as many small repaint requests.
#include "platform/grid.h"

#include "platform/number.h"
#include "platform/qt_support.h"
#include "platform/runtime.h"
#include "platform/text.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace platform {

namespace {
class GridItemModel;
class GridDelegate;
class GridView;
class GridFocusFilter;

int keyStateOf(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ControlModifier) s |= 1;
    if (m & Qt::ShiftModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

int intProp(const ControlDef& d, const std::string& key, int fallback) {
    for (auto& [k, v] : d.props) {
        if (k != key) continue;
        try {
            return std::stoi(v);
        } catch (...) {
            return fallback;
        }
    }
    return fallback;
}
} // namespace

// The Qt side of one grid. Every Qt object here may outlive the control for a
// moment (widgets are deleted later), so each holds a pointer back that the
// control's destructor clears.
struct AdvancedGrid::Impl {
    explicit Impl(AdvancedGrid& g) : grid(&g) {}

    AdvancedGrid* grid;
    QPointer<GridView> view;
    QPointer<GridItemModel> items;
    QPointer<GridDelegate> delegate;
    QPointer<GridFocusFilter> filter;
    QPointer<QWidget> editor;  // the open in-place editor
    QPointer<QWidget> created; // editor made by the delegate during the running edit()
    int quiet = 0;             // > 0: focus changes raise no FocusMoved
    bool syncingSelection = false;
    bool focusBackFromEditor = false;

    void raise(Event e, EventArgs& a) {
        // A detached control (being destroyed) raises nothing.
        if (grid && grid->widget()) RaiseControlEvent(*grid, e, a);
    }
    void raise(Event e) {
        EventArgs a;
        raise(e, a);
    }

    QModelIndex index(int r, int c) const;
    void onCurrentChanged(const QModelIndex& current);
    void onSelectionChanged();
    void applySelection();
    void applySpans();
    void applyRowSize(int r);
    void applyColumnSize(int c);
    void applySizes();
    void applyColours();
    void applyEditable();
    void closeEditorNow();
    template <class F> void restructure(F&& mutate);
    bool insideGrid(QWidget* w) const;
};

namespace {

// ---------------------------------------------------------------------------
// Item model: the cell store as Qt roles.

// One QFont per face, size and boldness: building a font per painted cell is
// what made repainting the grid slow.
const QFont& GridFont(const std::string& face, int size, bool bold) {
    static std::map<std::tuple<std::string, int, bool>, QFont> fonts;
    auto key = std::make_tuple(face, size, bold);
    auto it = fonts.find(key);
    if (it == fonts.end()) it = fonts.emplace(key, MakeQFont(face, size, bold, true)).first;
    return it->second;
}
const QFont& GridFont(const GridCell& c) {
    return GridFont(c.fontFace, c.fontSize, c.bold);
}

// The box a cell's text is laid into: the cell less its grid lines (r), less
// a margin on either side.
QRect CellTextBox(const QRect& r) {
    return r.adjusted(2, 0, -2, 0);
}

// A cell's text as it is drawn in its box: the font (of the cell's own size or
// smaller), the lines, and whether the text stands whole.
struct CellText {
    const QFont* font;
    FittedText fitted;
    bool whole;
};

// A text that is the whole point of its cell, a number or a cell marked to
// shrink, is drawn in the largest size from its own down to kSmallestFitSize
// at which it stands whole: every character, its lines as given or wrapped
// (none run together), a single line's letters inside the box's height. Where
// no size does, it is drawn as any text. Each result is kept, so painting the
// same texts again costs a look-up.
CellText shrunkCellText(const GridCell& c, const QSize& box) {
    using Key = std::tuple<std::string, int, bool, int, int, std::string>;
    static std::map<Key, CellText> kept;
    Key key{c.fontFace, c.fontSize, c.bold, box.width(), box.height(), c.text};
    if (auto it = kept.find(key); it != kept.end()) return it->second;
    const int smallest = std::min(c.fontSize, kSmallestFitSize);
    std::optional<CellText> shown;
    for (int size = c.fontSize; size >= smallest && !shown; --size) {
        const QFont& font = GridFont(c.fontFace, size, c.bold);
        FittedText fitted = FitDisplayText(font, box, c.text);
        if (fitted.whole && !fitted.runOn &&
            (fitted.text.contains(QLatin1Char('\n')) || LineInkWithin(font, box.height(), fitted.text)))
            shown = CellText{&font, std::move(fitted), true};
    }
    if (!shown) {
        const QFont& own = GridFont(c);
        shown = CellText{&own, FitDisplayText(own, box, c.text), false};
    }
    // Bounded: texts met once in a long session are forgotten.
    if (kept.size() >= 8192) kept.clear();
    return kept.emplace(std::move(key), *shown).first->second;
}

CellText layOutCellText(const GridCell& c, const QSize& box) {
    // Names and other written texts, and texts longer than any box line could
    // hold at any size, are drawn as they come.
    const auto longest = [&] {
        return 4 * static_cast<std::size_t>(std::max(0, box.height()) + 2) *
               (2 * std::max(0, box.width()) + 2);
    };
    if (c.text.size() <= longest() && (c.shrinkToFit || TextIsNumber(c.text))) return shrunkCellText(c, box);
    const QFont& own = GridFont(c);
    FittedText fitted = FitDisplayText(own, box, c.text);
    const bool whole = fitted.whole;
    return {&own, std::move(fitted), whole};
}

class GridItemModel : public QAbstractTableModel {
public:
    GridItemModel(AdvancedGrid::Impl* impl, QObject* parent) : QAbstractTableModel(parent), impl_(impl) {}

    void detach() {
        beginResetModel();
        impl_ = nullptr;
        endResetModel();
    }
    void startReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    void cellsChanged(const GridRange& r) { emit dataChanged(index(r.row1, r.col1), index(r.row2, r.col2)); }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !impl_ ? 0 : impl_->grid->model().rowCount();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !impl_ ? 0 : impl_->grid->model().columnCount();
    }

    QVariant data(const QModelIndex& idx, int role) const override {
        if (!impl_) return {};
        const GridCell* c = impl_->grid->model().cell(idx.row(), idx.column());
        if (!c) return {};
        switch (role) {
        case Qt::DisplayRole:
            return QDisplay(c->text);
        case Qt::EditRole:
            return Q(c->text);
        case Qt::BackgroundRole:
            return QBrush(ToQColor(c->backColor));
        case Qt::ForegroundRole:
            return QBrush(ToQColor(c->textColor));
        case Qt::FontRole:
            return font(*c);
        case Qt::TextAlignmentRole: {
            Qt::Alignment h = c->alignment == kGridAlignCentre  ? Qt::AlignHCenter
                              : c->alignment == kGridAlignRight ? Qt::AlignRight
                                                                : Qt::AlignLeft;
            return static_cast<int>(h | Qt::AlignVCenter);
        }
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& idx) const override {
        if (!impl_ || !idx.isValid()) return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (impl_->grid->editable() && !impl_->grid->isReadOnly(idx.row(), idx.column()))
            f |= Qt::ItemIsEditable;
        return f;
    }

    // The editor's commit: the typed text goes into the store.
    bool setData(const QModelIndex& idx, const QVariant& value, int role) override {
        if (!impl_ || role != Qt::EditRole || !idx.isValid()) return false;
        // What the user typed or pasted, without NUL characters (Qt's editor keeps them).
        impl_->grid->setCellText(idx.row(), idx.column(), StripNul(S(value.toString())));
        return true;
    }

    QFont font(const GridCell& c) const { return GridFont(c); }

private:
    AdvancedGrid::Impl* impl_;
};

// ---------------------------------------------------------------------------
// Delegate: per-cell word wrap, the selected-text colour on the cell's own
// background, and an editor that ends on Enter at once.

class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(AdvancedGrid::Impl* gridImpl, QObject* parent)
        : QStyledItemDelegate(parent), impl(gridImpl) {}
    AdvancedGrid::Impl* impl;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

    // Cells are drawn straight from the store: background, text in the cell's
    // font and colour (the selected-text colour on selected cells), and a dotted
    // frame on the focus cell.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!impl) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const GridCell* c = impl->grid->model().cell(index.row(), index.column());
        if (!c) return;
        const QRect r = option.rect;
        painter->fillRect(r, ToQColor(c->backColor));
        const bool selected = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        if (!c->text.empty()) {
            int flags = Qt::AlignVCenter;
            flags |= c->alignment == kGridAlignCentre  ? Qt::AlignHCenter
                     : c->alignment == kGridAlignRight ? Qt::AlignRight
                                                       : Qt::AlignLeft;
            const QRect box = CellTextBox(r);
            const CellText shown = layOutCellText(*c, box.size());
            painter->setFont(*shown.font);
            painter->setPen(ToQColor(selected ? impl->grid->selectedTextColor() : c->textColor));
            painter->drawText(box, flags, shown.fitted.text);
        }
        if (option.state & QStyle::State_HasFocus) {
            painter->save();
            painter->setPen(QPen(ToQColor(impl->grid->selectedTextColor()), 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(r.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (impl && impl->grid->wordWrap(index.row(), index.column()))
            option->features |= QStyleOptionViewItem::WrapText;
        else
            option->features &= ~QStyleOptionViewItem::WrapText;
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Qt closes the editor on Enter only after the event loop has
                // turned once; the grid's edit ends with the key itself.
                auto* ed = qobject_cast<QWidget*>(o);
                if (ed) {
                    emit commitData(ed);
                    emit closeEditor(ed, QAbstractItemDelegate::NoHint);
                }
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }
};

// ---------------------------------------------------------------------------
// Focus filter on the view and on each editor: keeps focus moves between the
// two inside the grid, so the event bridge sees only focus entering or
// leaving the grid as a whole, and keys reach the bridge only while no
// editor is open.

class GridFocusFilter : public QObject {
public:
    GridFocusFilter(AdvancedGrid::Impl* gridImpl, QObject* parent) : QObject(parent), impl(gridImpl) {}
    AdvancedGrid::Impl* impl;
    bool eventFilter(QObject* o, QEvent* e) override;
};

// ---------------------------------------------------------------------------
// Grid lines take the grid's own colour, whatever the application style.

class GridStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override;
};

GridStyle* gridStyle() {
    static QPointer<GridStyle> s;
    if (!s) {
        s = new GridStyle;
        s->setParent(qApp);
    }
    return s;
}

// ---------------------------------------------------------------------------
// The view.

class GridView : public QTableView {
public:
    GridView(AdvancedGrid::Impl* gridImpl, QWidget* parent) : QTableView(parent), impl(gridImpl) {}
    AdvancedGrid::Impl* impl;
    Colour lineColour = 0xC0C0C0;

    // Delivers an event to the view itself, past the event filters.
    bool deliver(QEvent* e) { return QTableView::event(e); }
    void commit(QWidget* editor) { commitData(editor); }
    void close(QWidget* editor) { closeEditor(editor, QAbstractItemDelegate::NoHint); }

    // The grid never scrolls: cell positions are fixed sums of sizes.
    void scrollTo(const QModelIndex&, ScrollHint) override {}
    // Typing on a cell that cannot be edited must not jump to a matching cell.
    void keyboardSearch(const QString&) override {}

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
        if (!impl) return QTableView::edit(index, trigger, event);
        // A typed character opens the editor; the handler of EditStarted runs
        // before that character reaches the editor.
        QEvent* held = nullptr;
        if (trigger == AnyKeyPressed && event && event->type() == QEvent::KeyPress &&
            state() != EditingState) {
            held = event;
            event = nullptr;
        }
        impl->created = nullptr;
        bool result = QTableView::edit(index, trigger, event);
        if (!impl) return result;
        QPointer<QWidget> ed = impl->created;
        impl->created = nullptr;
        if (ed && state() == EditingState && impl->editor != ed) {
            impl->editor = ed;
            impl->raise(Event::EditStarted);
            if (held && impl && ed && impl->editor == ed)
                QCoreApplication::sendEvent(ed->focusProxy() ? ed->focusProxy() : ed.data(), held);
        }
        return result;
    }

    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        bool ours = impl && editor && editor == impl->editor;
        int step = hint == QAbstractItemDelegate::EditNextItem       ? 1
                   : hint == QAbstractItemDelegate::EditPreviousItem ? -1
                                                                     : 0;
        // Tab ends the edit and moves the focus; it does not open the next editor.
        if (step) hint = QAbstractItemDelegate::NoHint;
        if (ours) impl->editor = nullptr;
        QTableView::closeEditor(editor, hint);
        if (!ours || !impl) return;
        impl->raise(Event::EditFinished);
        if (step && impl) {
            QModelIndex next = moveCursor(step > 0 ? MoveNext : MovePrevious, Qt::NoModifier);
            if (next.isValid()) selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect);
        }
    }

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        QTableView::currentChanged(current, previous);
        if (impl) impl->onCurrentChanged(current);
    }

    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override {
        QTableView::selectionChanged(selected, deselected);
        if (impl) impl->onSelectionChanged();
    }

    void mousePressEvent(QMouseEvent* e) override {
        QPersistentModelIndex pressed = indexAt(e->position().toPoint());
        Qt::MouseButton button = e->button();
        EventArgs a;
        a.x = static_cast<int>(e->position().x());
        a.y = static_cast<int>(e->position().y());
        a.keyState = keyStateOf(e->modifiers());
        QTableView::mousePressEvent(e);
        if (!impl) return;
        if (button == Qt::LeftButton) {
            if (pressed.isValid() && currentIndex() == pressed) impl->raise(Event::GridClicked, a);
        } else if (button == Qt::RightButton) {
            impl->raise(Event::RightButtonDown, a);
        }
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        const Qt::MouseButton button = e->button();
        std::unique_ptr<QMouseEvent> copy(static_cast<QMouseEvent*>(e->clone()));
        QTableView::mouseReleaseEvent(e);
        // The right release goes to whatever control is under the pointer.
        if (impl && button == Qt::RightButton) RaiseMouseReleaseAtPointer(*copy);
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        if (ConsumeProgramPointerMove(e->globalPosition().toPoint())) {
            QTableView::mouseMoveEvent(e);
            return;
        }
        EventArgs a;
        a.x = static_cast<int>(e->position().x());
        a.y = static_cast<int>(e->position().y());
        a.keyState = keyStateOf(e->modifiers());
        QTableView::mouseMoveEvent(e);
        if (impl) impl->raise(Event::MouseMoved, a);
    }

    void wheelEvent(QWheelEvent* e) override { e->ignore(); }

    // Many single-cell writes between two paints (a recomputation rewrites
    // hundreds) become one repaint request for the viewport instead of a
    // growing dirty region, which costs more with every rectangle added.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override {
        if (topLeft == bottomRight && impl && !impl->editor) {
            if (wholeViewportDirty_) return;
            if (++cellUpdates_ > kCellUpdatesBeforeFullRepaint) {
                wholeViewportDirty_ = true;
                viewport()->update();
                return;
            }
        }
        QTableView::dataChanged(topLeft, bottomRight, roles);
    }

    void paintEvent(QPaintEvent* e) override {
        cellUpdates_ = 0;
        wholeViewportDirty_ = false;
        QTableView::paintEvent(e);
    }

private:
    static constexpr int kCellUpdatesBeforeFullRepaint = 32;
    int cellUpdates_ = 0;
    bool wholeViewportDirty_ = false;
};

int GridStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* ret) const {
    if (hint == SH_Table_GridLineColor) {
        if (auto* v = dynamic_cast<const GridView*>(widget))
            return static_cast<int>(ToQColor(v->lineColour).rgba());
    }
    return QProxyStyle::styleHint(hint, option, widget, ret);
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QWidget* ed = QStyledItemDelegate::createEditor(parent, option, index);
    if (!ed || !impl) return ed;
    const GridModel& m = impl->grid->model();
    const GridCell* c = m.cell(index.row(), index.column());
    if (c) {
        ed->setFont(MakeQFont(c->fontFace, c->fontSize, c->bold, true));
        QPalette p = ed->palette();
        p.setColor(QPalette::Base, ToQColor(c->backColor));
        p.setColor(QPalette::Text, ToQColor(c->textColor));
        ed->setPalette(p);
        if (auto* le = qobject_cast<QLineEdit*>(ed)) {
            le->setFrame(false);
            le->setAlignment((c->alignment == kGridAlignCentre  ? Qt::AlignHCenter
                              : c->alignment == kGridAlignRight ? Qt::AlignRight
                                                                : Qt::AlignLeft) |
                             Qt::AlignVCenter);
        }
    }
    if (impl->filter) ed->installEventFilter(impl->filter);
    impl->created = ed;
    return ed;
}

bool GridFocusFilter::eventFilter(QObject* o, QEvent* e) {
    if (!impl || !impl->view) return false;
    GridView* view = impl->view;
    if (o == view) {
        switch (e->type()) {
        case QEvent::FocusOut: {
            // Focus going into the grid's own editor: not a loss.
            QWidget* to = QApplication::focusWidget();
            if (to && to != view && impl->insideGrid(to)) {
                view->deliver(e);
                return true;
            }
            return false;
        }
        case QEvent::FocusIn:
            if (impl->focusBackFromEditor) {
                impl->focusBackFromEditor = false;
                view->deliver(e);
                return true;
            }
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Keys that an open editor passed on are the editor's, not the grid's.
            if (impl->editor) {
                view->deliver(e);
                return true;
            }
            return false;
        default:
            return false;
        }
    }
    // An editor.
    if (e->type() == QEvent::FocusOut) {
        QWidget* to = QApplication::focusWidget();
        if (to == view) {
            impl->focusBackFromEditor = true;
        } else if (!to || !impl->insideGrid(to)) {
            // The delegate has closed the editor (EditFinished) by now.
            impl->raise(Event::LostFocus);
        }
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------------------
// Impl

QModelIndex AdvancedGrid::Impl::index(int r, int c) const {
    return items ? items->index(r, c) : QModelIndex();
}

bool AdvancedGrid::Impl::insideGrid(QWidget* w) const {
    return view && w && (w == view || view->isAncestorOf(w));
}

void AdvancedGrid::Impl::onCurrentChanged(const QModelIndex& current) {
    int r = current.isValid() ? current.row() : -1;
    int c = current.isValid() ? current.column() : -1;
    if (r == grid->focusRow_ && c == grid->focusColumn_) return;
    grid->focusRow_ = r;
    grid->focusColumn_ = c;
    if (quiet == 0) raise(Event::FocusMoved);
}

void AdvancedGrid::Impl::onSelectionChanged() {
    if (syncingSelection || !view) return;
    const QItemSelection sel = view->selectionModel()->selection();
    if (sel.isEmpty()) {
        grid->selection_.reset();
        return;
    }
    GridRange r{sel.first().top(), sel.first().left(), sel.first().bottom(), sel.first().right()};
    for (const QItemSelectionRange& s : sel) {
        r.row1 = std::min(r.row1, s.top());
        r.col1 = std::min(r.col1, s.left());
        r.row2 = std::max(r.row2, s.bottom());
        r.col2 = std::max(r.col2, s.right());
    }
    grid->selection_ = r;
}

void AdvancedGrid::Impl::applySelection() {
    if (!view || !items) return;
    syncingSelection = true;
    if (grid->selection_) {
        const GridRange& r = *grid->selection_;
        view->selectionModel()->select(QItemSelection(index(r.row1, r.col1), index(r.row2, r.col2)),
                                       QItemSelectionModel::ClearAndSelect);
    } else {
        view->selectionModel()->clearSelection();
    }
    syncingSelection = false;
}

void AdvancedGrid::Impl::applySpans() {
    if (!view) return;
    view->clearSpans();
    for (const GridRange& m : grid->model().merges())
        view->setSpan(m.row1, m.col1, m.row2 - m.row1 + 1, m.col2 - m.col1 + 1);
}

// Size 0 hides the section, so it takes no room and can never hold the focus.
void AdvancedGrid::Impl::applyRowSize(int r) {
    if (!view) return;
    int h = grid->model().rowHeight(r);
    if (h < 0) return;
    if (h == 0) {
        view->setRowHidden(r, true);
        return;
    }
    if (view->isRowHidden(r)) view->setRowHidden(r, false);
    view->verticalHeader()->resizeSection(r, h);
}

void AdvancedGrid::Impl::applyColumnSize(int c) {
    if (!view) return;
    int w = grid->model().columnWidth(c);
    if (w < 0) return;
    if (w == 0) {
        view->setColumnHidden(c, true);
        return;
    }
    if (view->isColumnHidden(c)) view->setColumnHidden(c, false);
    view->horizontalHeader()->resizeSection(c, w);
}

void AdvancedGrid::Impl::applySizes() {
    for (int r = 0; r < grid->rowCount(); ++r) applyRowSize(r);
    for (int c = 0; c < grid->columnCount(); ++c) applyColumnSize(c);
}

void AdvancedGrid::Impl::applyColours() {
    if (!view) return;
    QPalette p = view->palette();
    p.setColor(QPalette::Base, ToQColor(grid->gridBackColor_));
    view->setPalette(p);
    view->lineColour = grid->gridLineColor_;
    view->viewport()->update();
}

void AdvancedGrid::Impl::applyEditable() {
    if (!view) return;
    view->setEditTriggers(grid->editable_
                              ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed
                              : QAbstractItemView::NoEditTriggers);
}

// Ends an open edit as a click elsewhere would: commit, close, EditFinished.
void AdvancedGrid::Impl::closeEditorNow() {
    if (!view || !editor) return;
    QWidget* ed = editor;
    view->commit(ed);
    if (view && editor == ed) view->close(ed);
}

// Shape changes rebuild the view from the store; the focus cell keeps its row
// and column numbers (clipped to the grid), the selection is clipped.
template <class F> void AdvancedGrid::Impl::restructure(F&& mutate) {
    closeEditorNow();
    int oldRow = grid->focusRow_, oldCol = grid->focusColumn_;
    if (!items) {
        mutate();
        return;
    }
    items->startReset();
    mutate();
    items->endReset();
    applySpans();
    applySizes();
    ++quiet;
    int r = -1, c = -1;
    if (oldRow >= 0 && oldCol >= 0) {
        r = std::min(oldRow, grid->rowCount() - 1);
        c = std::min(oldCol, grid->columnCount() - 1);
    }
    grid->focusRow_ = -1;
    grid->focusColumn_ = -1;
    if (r >= 0 && view) view->selectionModel()->setCurrentIndex(index(r, c), QItemSelectionModel::NoUpdate);
    grid->focusRow_ = r;
    grid->focusColumn_ = c;
    if (grid->selection_) grid->selection_ = grid->model().clip(*grid->selection_);
    applySelection();
    --quiet;
    if (r != oldRow || c != oldCol) raise(Event::FocusMoved);
}

// ---------------------------------------------------------------------------
// AdvancedGrid

AdvancedGrid::AdvancedGrid(Window& w, const ControlDef& def, int id)
    : Control(w, def, id), model_(intProp(def, "rows", 1), intProp(def, "cols", 1)),
      d_(std::make_unique<Impl>(*this)) {
    editable_ = intProp(def, "editable", 0) != 0;
    auto* v = new GridView(d_.get(), hostWidget());
    d_->view = v;
    d_->items = new GridItemModel(d_.get(), v);
    d_->delegate = new GridDelegate(d_.get(), v);
    d_->filter = new GridFocusFilter(d_.get(), v);

    v->setStyle(gridStyle());
    v->setFrameShape(QFrame::NoFrame);
    v->setContentsMargins(0, 0, 0, 0);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setAutoScroll(false);
    v->setCornerButtonEnabled(false);
    v->setSelectionMode(QAbstractItemView::ContiguousSelection);
    v->setSelectionBehavior(QAbstractItemView::SelectItems);
    v->setTextElideMode(Qt::ElideNone);
    v->setWordWrap(false);
    for (QHeaderView* h : {v->horizontalHeader(), v->verticalHeader()}) {
        h->hide();
        h->setMinimumSectionSize(0);
        h->setSectionResizeMode(QHeaderView::Fixed);
        h->setHighlightSections(false);
    }
    v->setModel(d_->items);
    v->setItemDelegate(d_->delegate);
    // Mouse input on the cells is the grid's own (GridClicked, RightButtonDown,
    // MouseMoved); it must not also reach the bridge on the view.
    v->viewport()->setAttribute(Qt::WA_NoMousePropagation);
    v->viewport()->setMouseTracking(true);

    attachWidget(v);
    // Installed after the bridge, so it sees focus and key events first.
    v->installEventFilter(d_->filter);
    renderAll();
}

AdvancedGrid::~AdvancedGrid() {
    Impl* impl = d_.get();
    impl->editor = nullptr;
    if (impl->view) impl->view->impl = nullptr;
    if (impl->delegate) impl->delegate->impl = nullptr;
    if (impl->filter) impl->filter->impl = nullptr;
    if (impl->items) impl->items->detach();
    impl->grid = nullptr;
}

QTableView* AdvancedGrid::view() const {
    return d_->view;
}
QWidget* AdvancedGrid::editorWidget() const {
    return d_->editor;
}

void AdvancedGrid::renderAll() {
    d_->applyColours();
    d_->applyEditable();
    d_->applySpans();
    d_->applySizes();
    if (d_->view) d_->view->viewport()->update();
}

namespace {

// The cell's text as its cell draws it; nothing for a cell that draws none (no
// text, hidden, or covered by a merged range that starts elsewhere).
std::optional<CellText> shownText(const GridModel& model, int row, int col) {
    const GridCell* c = model.cell(row, col);
    if (!c || c->text.empty()) return std::nullopt;
    // A merged cell shows its first cell's text over the whole range.
    const GridRange span = model.mergedRange(row, col).value_or(GridRange{row, col, row, col});
    if (span.row1 != row || span.col1 != col) return std::nullopt;
    int width = 0, height = 0;
    for (int k = span.col1; k <= span.col2; ++k) width += model.columnWidth(k);
    for (int r = span.row1; r <= span.row2; ++r) height += model.rowHeight(r);
    if (width == 0 || height == 0) return std::nullopt; // hidden
    // Each cell gives its last pixel column and row to its grid lines.
    const QRect box = CellTextBox(QRect(0, 0, width - 1, height - 1));
    return layOutCellText(*c, box.size());
}

} // namespace

bool AdvancedGrid::cellTextShownWhole(int row, int col) const {
    const std::optional<CellText> shown = shownText(model_, row, col);
    return !shown || shown->whole;
}

std::string AdvancedGrid::shownCellText(int row, int col) const {
    const std::optional<CellText> shown = shownText(model_, row, col);
    return shown ? S(shown->fitted.text) : std::string();
}

void AdvancedGrid::cellsChanged(const std::optional<GridRange>& r) {
    if (r && d_->items) d_->items->cellsChanged(*r);
}

void AdvancedGrid::setRowCount(int n) {
    if (n < 1 || n == rowCount()) return;
    d_->restructure([&] { model_.setRowCount(n); });
}
void AdvancedGrid::setColumnCount(int n) {
    if (n < 1 || n == columnCount()) return;
    d_->restructure([&] { model_.setColumnCount(n); });
}
void AdvancedGrid::reset() {
    d_->restructure([&] { model_.reset(); });
}

void AdvancedGrid::setRowHeight(int row, int height) {
    if (model_.setRowHeight(row, height)) d_->applyRowSize(row);
}
void AdvancedGrid::setColumnWidth(int col, int width) {
    if (model_.setColumnWidth(col, width)) d_->applyColumnSize(col);
}

void AdvancedGrid::setCellText(int row, int col, const std::string& text) {
    if (!model_.isCell(row, col) || model_.cellText(row, col) == text) return;
    model_.setCellText(row, col, text);
    cellsChanged(GridRange{row, col, row, col});
}
void AdvancedGrid::clearCells(const GridRange& range) {
    cellsChanged(model_.clearCells(range));
}
void AdvancedGrid::setBackColor(const GridRange& range, Colour c) {
    cellsChanged(model_.setBackColor(range, c));
}
void AdvancedGrid::setTextColor(const GridRange& range, Colour c) {
    cellsChanged(model_.setTextColor(range, c));
}
void AdvancedGrid::setFontFace(const GridRange& range, const std::string& face) {
    cellsChanged(model_.setFontFace(range, face));
}
void AdvancedGrid::setFontSize(const GridRange& range, int pixelHeight) {
    cellsChanged(model_.setFontSize(range, pixelHeight));
}
void AdvancedGrid::setFontStyle(const GridRange& range, bool bold) {
    cellsChanged(model_.setFontStyle(range, bold));
}
void AdvancedGrid::setAlignment(const GridRange& range, int alignment) {
    cellsChanged(model_.setAlignment(range, alignment));
}
void AdvancedGrid::setWordWrap(const GridRange& range, bool wrap) {
    cellsChanged(model_.setWordWrap(range, wrap));
}
void AdvancedGrid::setReadOnly(const GridRange& range, bool readOnly) {
    cellsChanged(model_.setReadOnly(range, readOnly));
}
void AdvancedGrid::setShrinkToFit(const GridRange& range, bool shrink) {
    cellsChanged(model_.setShrinkToFit(range, shrink));
}

void AdvancedGrid::mergeCells(const GridRange& range) {
    auto r = model_.clip(range);
    if (!r) return;
    std::vector<GridRange> before = model_.merges();
    model_.mergeCells(*r);
    if (!d_->view) return;
    // Only the merges that changed are touched in the view.
    for (const GridRange& m : before)
        if (m.intersects(*r)) d_->view->setSpan(m.row1, m.col1, 1, 1);
    if (!r->isSingleCell()) d_->view->setSpan(r->row1, r->col1, r->row2 - r->row1 + 1, r->col2 - r->col1 + 1);
}

void AdvancedGrid::unmergeCells(const GridRange& range) {
    auto r = model_.clip(range);
    if (!r) return;
    std::vector<GridRange> before = model_.merges();
    if (!model_.unmergeCells(*r) || !d_->view) return;
    for (const GridRange& m : before)
        if (m.intersects(*r)) d_->view->setSpan(m.row1, m.col1, 1, 1);
}

void AdvancedGrid::insertRow(int beforeRow) {
    d_->restructure([&] { model_.insertRow(beforeRow); });
}
void AdvancedGrid::insertColumn(int beforeColumn) {
    d_->restructure([&] { model_.insertColumn(beforeColumn); });
}
void AdvancedGrid::deleteRow(int row) {
    if (row < 0 || row >= rowCount() || rowCount() == 1) return;
    d_->restructure([&] { model_.deleteRow(row); });
}
void AdvancedGrid::deleteColumn(int col) {
    if (col < 0 || col >= columnCount() || columnCount() == 1) return;
    d_->restructure([&] { model_.deleteColumn(col); });
}

void AdvancedGrid::setFocusCell(int row, int col) {
    if (!model_.isCell(row, col) || !d_->view) return;
    d_->syncingSelection = true;
    d_->view->selectionModel()->setCurrentIndex(d_->index(row, col), QItemSelectionModel::ClearAndSelect);
    d_->syncingSelection = false;
    selection_ = GridRange{row, col, row, col};
}

void AdvancedGrid::selectRange(const GridRange& range) {
    auto r = model_.clip(range);
    if (!r) return;
    selection_ = r;
    d_->applySelection();
}

std::optional<GridRange> AdvancedGrid::selection() const {
    if (selection_) return selection_;
    if (focusRow_ >= 0 && focusColumn_ >= 0)
        return GridRange{focusRow_, focusColumn_, focusRow_, focusColumn_};
    return std::nullopt;
}

void AdvancedGrid::copySelection() {
    auto r = selection();
    if (!r) return;
    ClipboardSetText(model_.blockText(*r));
}

void AdvancedGrid::cutSelection() {
    auto r = selection();
    if (!r) return;
    ClipboardSetText(model_.blockText(*r));
    clearCells(*r);
}

void AdvancedGrid::pasteClipboard() {
    if (focusRow_ < 0 || focusColumn_ < 0) return;
    cellsChanged(model_.pasteText(focusRow_, focusColumn_, ClipboardGetText()));
}

void AdvancedGrid::setEditable(bool v) {
    editable_ = v;
    if (!v) d_->closeEditorNow();
    d_->applyEditable();
}

void AdvancedGrid::setGridBackColor(Colour c) {
    gridBackColor_ = c;
    d_->applyColours();
}

void AdvancedGrid::setGridLineColor(Colour c) {
    gridLineColor_ = c;
    d_->applyColours();
}

void AdvancedGrid::setSelectedTextColor(Colour c) {
    selectedTextColor_ = c;
    if (d_->view) d_->view->viewport()->update();
}

std::unique_ptr<Control> MakeAdvancedGrid(Window& w, const ControlDef& def, int id) {
    return std::make_unique<AdvancedGrid>(w, def, id);
}

} // namespace platform
