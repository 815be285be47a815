// AdvancedGrid: the cell store (merges and formats through row and column
// inserts and deletes, clipping, clipboard blocks), what the Qt view shows
// from it (roles, spans, cell positions, pixels), and the editing and mouse
// events raised when the real view is driven as a user would.
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/grid.h"
#include "platform/runtime.h"
#include "tests/support/grid_driver.h"
#include "tests/support/test_env.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QFontInfo>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "resources/main_window.h"
#include <numeric>
#include <utility>
#include <vector>

namespace mw = resources::main_window;

using namespace platform;
using qfdtest::FinishBy;

namespace {

// ---------------------------------------------------------------------------
// The cell store

TEST(GridModel, ReadersOutsideTheGrid) {
    GridModel m(3, 4);
    EXPECT_EQ(m.fontSize(3, 0), -1);
    EXPECT_EQ(m.fontSize(0, -1), -1);
    EXPECT_EQ(m.fontSize(0, 0), 12);
    EXPECT_EQ(m.rowHeight(3), -1);
    EXPECT_EQ(m.rowHeight(-1), -1);
    EXPECT_EQ(m.columnWidth(4), -1);
    EXPECT_EQ(m.cellText(-1, 0), "");
    EXPECT_TRUE(m.isReadOnly(0, 4));
    EXPECT_FALSE(m.isReadOnly(0, 3));
    EXPECT_FALSE(m.setCellText(3, 0, "x"));
    EXPECT_EQ(m.backColor(0, 0), 0xFFFFFFu);
    EXPECT_EQ(m.textColor(0, 0), 0u);
    EXPECT_EQ(m.fontFace(0, 0), "宋体");
}

struct ClipCase {
    GridRange in;
    std::optional<GridRange> out;
};

TEST(GridModel, RangesAreNormalizedAndClipped) {
    GridModel m(5, 6); // rows 0-4, columns 0-5
    const ClipCase cases[] = {
        {{1, 1, 2, 2}, GridRange{1, 1, 2, 2}},
        {{2, 3, 1, 0}, GridRange{1, 0, 2, 3}},       // corners in any order
        {{-3, -3, 100, 100}, GridRange{0, 0, 4, 5}}, // beyond every edge
        {{4, 5, 9, 9}, GridRange{4, 5, 4, 5}},
        {{5, 0, 9, 5}, std::nullopt}, // below the last row
        {{0, 6, 4, 9}, std::nullopt}, // right of the last column
        {{-5, 0, -1, 3}, std::nullopt},
    };
    for (const ClipCase& c : cases) {
        EXPECT_EQ(m.clip(c.in), c.out)
            << c.in.row1 << "," << c.in.col1 << "," << c.in.row2 << "," << c.in.col2;
    }
    // A write over a range reaching past the grid changes exactly the part inside.
    auto written = m.setBackColor({3, 4, 40, 40}, 0x00FF00);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, (GridRange{3, 4, 4, 5}));
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c) EXPECT_EQ(m.backColor(r, c), r >= 3 && c >= 4 ? 0x00FF00u : 0xFFFFFFu);
    EXPECT_FALSE(m.setTextColor({7, 7, 9, 9}, 0x0000FF));
    EXPECT_FALSE(m.mergeCells({6, 0, 8, 2}));
    EXPECT_TRUE(m.merges().empty());
}

TEST(GridModel, FormatsReadBack) {
    GridModel m(4, 4);
    m.setBackColor({0, 0, 1, 1}, 0x123456);
    m.setTextColor({1, 1, 2, 2}, 0xC080FF);
    m.setFontFace({0, 0, 3, 3}, "Arial");
    m.setFontSize({2, 0, 2, 3}, 22);
    m.setFontSize({2, 0, 2, 3}, 0); // ignored
    m.setFontStyle({0, 2, 0, 3}, true);
    m.setAlignment({3, 0, 3, 0}, 2);
    m.setAlignment({3, 1, 3, 1}, 3);
    m.setAlignment({3, 2, 3, 2}, 1); // any other value is left
    m.setAlignment({3, 3, 3, 3}, 3);
    m.setAlignment({3, 3, 3, 3}, 7);
    m.setWordWrap({1, 0, 1, 0}, true);
    m.setReadOnly({0, 0, 0, 3}, true);
    m.setReadOnly({0, 3, 0, 3}, false);
    m.setShrinkToFit({2, 2, 3, 3}, true);

    EXPECT_EQ(m.backColor(1, 1), 0x123456u);
    EXPECT_EQ(m.backColor(2, 2), 0xFFFFFFu);
    EXPECT_EQ(m.textColor(2, 2), 0xC080FFu);
    EXPECT_EQ(m.textColor(0, 0), 0u);
    EXPECT_EQ(m.fontFace(3, 3), "Arial");
    EXPECT_EQ(m.fontSize(2, 3), 22);
    EXPECT_EQ(m.fontSize(1, 3), 12);
    EXPECT_TRUE(m.bold(0, 3));
    EXPECT_FALSE(m.bold(1, 3));
    EXPECT_EQ(m.alignment(3, 0), kGridAlignCentre);
    EXPECT_EQ(m.alignment(3, 1), kGridAlignRight);
    EXPECT_EQ(m.alignment(3, 2), kGridAlignLeft);
    EXPECT_EQ(m.alignment(3, 3), kGridAlignLeft);
    EXPECT_TRUE(m.wordWrap(1, 0));
    EXPECT_FALSE(m.wordWrap(1, 1));
    EXPECT_TRUE(m.isReadOnly(0, 2));
    EXPECT_FALSE(m.isReadOnly(0, 3));
    EXPECT_TRUE(m.shrinksToFit(3, 2));
    EXPECT_FALSE(m.shrinksToFit(1, 2));

    m.setCellText(1, 1, "x");
    m.clearCells({0, 0, 3, 3});
    EXPECT_EQ(m.cellText(1, 1), "");
    EXPECT_EQ(m.backColor(1, 1), 0x123456u) << "clearing keeps formats";

    m.mergeCells({0, 0, 1, 1});
    m.reset();
    EXPECT_EQ(m.rowCount(), 4);
    EXPECT_EQ(m.backColor(1, 1), 0xFFFFFFu);
    EXPECT_EQ(m.fontFace(3, 3), "宋体");
    EXPECT_FALSE(m.isReadOnly(0, 2));
    EXPECT_FALSE(m.shrinksToFit(3, 2));
    EXPECT_TRUE(m.merges().empty());
}

TEST(GridModel, MergingDissolvesWhatItOverlaps) {
    GridModel m(6, 6);
    m.mergeCells({0, 0, 1, 2});
    m.mergeCells({3, 3, 4, 4});
    EXPECT_EQ(m.mergedRange(1, 2), (GridRange{0, 0, 1, 2}));
    EXPECT_FALSE(m.mergedRange(2, 2));
    m.mergeCells({1, 2, 3, 3}); // overlaps both
    ASSERT_EQ(m.merges().size(), 1u);
    EXPECT_EQ(m.mergedRange(2, 3), (GridRange{1, 2, 3, 3}));
    EXPECT_FALSE(m.mergedRange(0, 0));
    m.mergeCells({2, 2, 2, 2}); // a single cell only dissolves
    EXPECT_TRUE(m.merges().empty());
    m.mergeCells({0, 0, 0, 5});
    EXPECT_FALSE(m.unmergeCells({3, 0, 5, 5}));
    EXPECT_TRUE(m.unmergeCells({0, 5, 0, 5}));
    EXPECT_TRUE(m.merges().empty());
}

// Insert and delete, for rows and (transposed) for columns.
struct StructureCase {
    const char* name;
    bool columns;
    bool insert;
    int at;
    // merges before and after, written as rows for the row case; the column
    // case uses the same ranges transposed.
    std::vector<GridRange> before, after;
};

void PrintTo(const StructureCase& c, std::ostream* os) {
    *os << (c.columns ? "column " : "row ") << c.name;
}

GridRange transposed(const GridRange& r) {
    return {r.col1, r.row1, r.col2, r.row2};
}

class GridStructure : public ::testing::TestWithParam<StructureCase> {};

TEST_P(GridStructure, MergesAndFormatsFollowTheirCells) {
    const StructureCase& sc = GetParam();
    auto tr = [&](GridRange r) { return sc.columns ? transposed(r) : r; };
    GridModel m(sc.columns ? 3 : 8, sc.columns ? 8 : 3);
    for (const GridRange& g : sc.before) m.mergeCells(tr(g));
    // Each line i (row i, or column i) carries text "i" and background i.
    for (int i = 0; i < 8; ++i) {
        GridRange line = tr(GridRange{i, 0, i, 2});
        m.setBackColor(line, static_cast<Colour>(0x100 + i));
        m.setFontSize(line, 10 + i);
        m.setReadOnly(line, i % 2 == 1);
        m.setShrinkToFit(line, i % 3 == 0);
        m.setCellText(line.row1, line.col1, std::to_string(i));
    }
    if (sc.columns)
        m.setColumnWidth(sc.at < 8 ? sc.at : 7, 33);
    else
        m.setRowHeight(sc.at < 8 ? sc.at : 7, 33);

    if (sc.insert) {
        sc.columns ? m.insertColumn(sc.at) : m.insertRow(sc.at);
    } else {
        ASSERT_TRUE(sc.columns ? m.deleteColumn(sc.at) : m.deleteRow(sc.at));
    }

    std::vector<GridRange> expected;
    for (const GridRange& g : sc.after) expected.push_back(tr(g));
    EXPECT_EQ(m.merges(), expected);

    const int lines = sc.columns ? m.columnCount() : m.rowCount();
    EXPECT_EQ(lines, sc.insert ? 9 : 7);
    int inserted = sc.insert ? std::min(sc.at, 8) : -1;
    for (int i = 0; i < lines; ++i) {
        GridRange first = tr(GridRange{i, 0, i, 0});
        GridRange last = tr(GridRange{i, 2, i, 2});
        if (i == inserted) {
            EXPECT_EQ(m.cellText(first.row1, first.col1), "");
            EXPECT_EQ(m.backColor(last.row1, last.col1), 0xFFFFFFu);
            EXPECT_EQ(m.fontSize(last.row1, last.col1), 12);
            EXPECT_FALSE(m.isReadOnly(last.row1, last.col1));
            EXPECT_FALSE(m.shrinksToFit(last.row1, last.col1));
            int size = sc.columns ? m.columnWidth(i) : m.rowHeight(i);
            EXPECT_EQ(size, 33) << "a new line takes the size of the one it displaced";
            continue;
        }
        // Which original line now stands at i?
        int orig = i;
        if (sc.insert && i > inserted) orig = i - 1;
        if (!sc.insert && i >= sc.at) orig = i + 1;
        EXPECT_EQ(m.cellText(first.row1, first.col1), std::to_string(orig)) << "line " << i;
        EXPECT_EQ(m.backColor(last.row1, last.col1), static_cast<Colour>(0x100 + orig)) << "line " << i;
        EXPECT_EQ(m.fontSize(last.row1, last.col1), 10 + orig) << "line " << i;
        EXPECT_EQ(m.isReadOnly(last.row1, last.col1), orig % 2 == 1) << "line " << i;
        EXPECT_EQ(m.shrinksToFit(last.row1, last.col1), orig % 3 == 0) << "line " << i;
    }
}

std::vector<StructureCase> structureCases() {
    const std::vector<GridRange> merges = {{1, 0, 3, 1}, {5, 0, 5, 2}, {6, 1, 7, 1}};
    std::vector<StructureCase> out;
    for (bool columns : {false, true}) {
        // Before line 1, a merge's first line: the merge moves whole.
        out.push_back(
            {"InsertBeforeMerge", columns, true, 1, merges, {{2, 0, 4, 1}, {6, 0, 6, 2}, {7, 1, 8, 1}}});
        // Inside the merge 1-3: it grows.
        out.push_back(
            {"InsertInsideMerge", columns, true, 2, merges, {{1, 0, 4, 1}, {6, 0, 6, 2}, {7, 1, 8, 1}}});
        // Beyond the last line: appended, nothing moves.
        out.push_back({"Append", columns, true, 99, merges, merges});
        // The first line of a merge: it shrinks and stays in place.
        out.push_back(
            {"DeleteMergeStart", columns, false, 1, merges, {{1, 0, 2, 1}, {4, 0, 4, 2}, {5, 1, 6, 1}}});
        // A merge lying within the deleted line disappears.
        out.push_back({"DeleteWholeMerge", columns, false, 5, merges, {{1, 0, 3, 1}, {5, 1, 6, 1}}});
        // A two-line merge shrinks to one cell and is dropped.
        out.push_back({"DeleteShrinksToOneCell", columns, false, 7, merges, {{1, 0, 3, 1}, {5, 0, 5, 2}}});
        out.push_back({"DeleteAbove", columns, false, 0, merges, {{0, 0, 2, 1}, {4, 0, 4, 2}, {5, 1, 6, 1}}});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Lines, GridStructure, ::testing::ValuesIn(structureCases()),
                         [](const ::testing::TestParamInfo<StructureCase>& i) {
                             return std::string(i.param.columns ? "Column" : "Row") + i.param.name;
                         });

TEST(GridModel, CountsCutMergesAndRefuseTheLastLine) {
    GridModel m(5, 5);
    m.mergeCells({1, 1, 4, 2});
    m.mergeCells({3, 3, 4, 4});
    m.setRowCount(3);
    EXPECT_EQ(m.merges(), (std::vector<GridRange>{{1, 1, 2, 2}}));
    m.setColumnCount(2);
    EXPECT_EQ(m.merges(), (std::vector<GridRange>{{1, 1, 2, 1}}));
    m.setRowCount(0);
    EXPECT_EQ(m.rowCount(), 3);
    m.setRowCount(6);
    EXPECT_EQ(m.rowHeight(5), GridModel::kDefaultRowHeight);
    EXPECT_EQ(m.fontSize(5, 1), 12);
    GridModel one(1, 1);
    EXPECT_FALSE(one.deleteRow(0));
    EXPECT_FALSE(one.deleteColumn(0));
    EXPECT_FALSE(m.deleteRow(6));
}

TEST(GridModel, BlockTextAndPaste) {
    GridModel m(4, 4);
    m.setCellText(1, 1, "a");
    m.setCellText(1, 2, "");
    m.setCellText(2, 1, "中文");
    m.setCellText(2, 2, "d");
    EXPECT_EQ(m.blockText({2, 2, 1, 1}), "a\t\r\n中文\td");
    EXPECT_EQ(m.blockText({3, 3, 9, 9}), "");

    struct PasteCase {
        int row, col;
        std::string text;
        std::optional<GridRange> written;
        std::vector<std::string> rows; // the whole grid afterwards, cells joined by '|'
    };
    const PasteCase cases[] = {
        {0, 0, "x\ty\r\nz\tw\r\n", GridRange{0, 0, 1, 1}, {"x|y||", "z|w||", "|||", "|||"}},
        {2, 2, "1\t2\t3\r\n4\t5\t6\r\n7\t8\t9", GridRange{2, 2, 3, 3}, {"|||", "|||", "||1|2", "||4|5"}},
        {3, 0, "p\nq", GridRange{3, 0, 3, 0}, {"|||", "|||", "|||", "p|||"}}, // lone LF, clipped
        {0, 3, "", GridRange{0, 3, 0, 3}, {"|||", "|||", "|||", "|||"}},
        {4, 0, "lost", std::nullopt, {"|||", "|||", "|||", "|||"}},
        {0, 0, "e\r\n\r\n", GridRange{0, 0, 1, 0}, {"e|||", "|||", "|||", "|||"}},
    };
    for (const PasteCase& c : cases) {
        GridModel g(4, 4);
        EXPECT_EQ(g.pasteText(c.row, c.col, c.text), c.written) << c.text;
        for (int r = 0; r < 4; ++r) {
            std::string line;
            for (int col = 0; col < 4; ++col) line += (col ? "|" : "") + g.cellText(r, col);
            EXPECT_EQ(line, c.rows[r]) << "paste of '" << c.text << "' row " << r;
        }
    }
}

// ---------------------------------------------------------------------------
// The control in a real window

const char* kWindow = "GridTestWindow";
const char* kGrid = mw::kGrid;

struct Raised {
    Event event;
    EventArgs args;
    int focusRow, focusCol;
    std::string text;       // text of the watched cell when raised
    std::string editorText; // text of the open editor, "-" when none
};

class GridControl : public ::testing::Test {
protected:
    void SetUp() override {
        WindowDef def;
        def.name = kWindow;
        def.caption = "grid";
        def.width = 900;
        def.height = 600;
        ControlDef g;
        g.name = kGrid;
        g.kind = Kind::AdvancedGrid;
        g.left = 12;
        g.top = 7;
        g.width = 800;
        g.height = 500;
        g.props = {{"rows", "10"}, {"cols", "8"}};
        def.controls = {g};
        RegisterWindowDef(def);
        for (Event e : {Event::EditStarted, Event::EditFinished, Event::GridClicked, Event::FocusMoved,
                        Event::KeyDown, Event::MouseMoved, Event::RightButtonDown, Event::RightButtonUp,
                        Event::GotFocus, Event::LostFocus, Event::LeftButtonDown})
            Bind(kWindow, kGrid, e, [this, e](EventArgs& a) { record(e, a); });
        window = WindowLoad(kWindow);
        ASSERT_NE(window, nullptr);
        grid = &window->get<AdvancedGrid>(kGrid);
        focusBeforeActivation = {grid->focusRow(), grid->focusColumn()};
        window->setVisible(true);
        grid->setEditable(true);
        qfdtest::gridActivate(*grid);
        qfdtest::settle();
        raised.clear();
    }
    void TearDown() override {
        if (window) WindowDestroy(window);
        qfdtest::settle();
    }

    void record(Event e, EventArgs& a) {
        std::string ed = "-";
        if (auto* le = qobject_cast<QLineEdit*>(grid->editorWidget())) ed = le->text().toStdString();
        raised.push_back(
            {e, a, grid->focusRow(), grid->focusColumn(), grid->cellText(watchRow, watchCol), ed});
    }
    std::vector<Raised> of(Event e) const {
        std::vector<Raised> out;
        for (const Raised& r : raised)
            if (r.event == e) out.push_back(r);
        return out;
    }
    // The order of the interesting events, mouse movement left out.
    std::vector<Event> sequence() const {
        std::vector<Event> out;
        for (const Raised& r : raised)
            if (r.event != Event::MouseMoved) out.push_back(r.event);
        return out;
    }
    QModelIndex idx(int r, int c) const { return grid->view()->model()->index(r, c); }

    Window* window = nullptr;
    AdvancedGrid* grid = nullptr;
    std::vector<Raised> raised;
    std::pair<int, int> focusBeforeActivation;
    int watchRow = 0, watchCol = 0;
};

TEST_F(GridControl, InitialShapeFromTheDefinition) {
    EXPECT_EQ(grid->rowCount(), 10);
    EXPECT_EQ(grid->columnCount(), 8);
    EXPECT_EQ(grid->view()->model()->rowCount(), 10);
    EXPECT_EQ(grid->view()->model()->columnCount(), 8);
    EXPECT_EQ(grid->view()->geometry(), QRect(12, 7, 800, 500));
    EXPECT_EQ(focusBeforeActivation, std::make_pair(-1, -1));
    // Keyboard focus arriving without a click puts the focus cell on the first cell.
    EXPECT_EQ(grid->focusRow(), 0);
    EXPECT_EQ(grid->focusColumn(), 0);
}

// The view shows what the store holds.
TEST_F(GridControl, ViewShowsTheStore) {
    grid->setCellText(1, 1, "1 - 最差\r\n5 - 最好");
    grid->setBackColor({1, 1, 1, 1}, 0x00E080);
    grid->setTextColor({1, 1, 1, 1}, 0xC080FF);
    grid->setFontFace({1, 1, 1, 1}, "Arial");
    grid->setFontSize({1, 1, 1, 1}, 26);
    grid->setFontStyle({1, 1, 1, 1}, true);
    grid->setAlignment({1, 1, 1, 2}, 2);
    grid->setAlignment({2, 1, 2, 1}, 3);
    grid->setReadOnly({3, 3, 3, 3}, true);
    QAbstractItemModel* m = grid->view()->model();

    EXPECT_EQ(m->data(idx(1, 1), Qt::DisplayRole).toString(), QStringLiteral("1 - 最差\n5 - 最好"));
    EXPECT_EQ(grid->cellText(1, 1), "1 - 最差\r\n5 - 最好");
    EXPECT_EQ(m->data(idx(1, 1), Qt::BackgroundRole).value<QBrush>().color(), QColor(0x80, 0xE0, 0x00));
    EXPECT_EQ(m->data(idx(1, 1), Qt::ForegroundRole).value<QBrush>().color(), QColor(0xFF, 0x80, 0xC0));
    QFont f = m->data(idx(1, 1), Qt::FontRole).value<QFont>();
    EXPECT_EQ(f.pixelSize(), 26);
    EXPECT_TRUE(f.bold());
    // "Arial" is drawn in the installed family it resolves to.
    EXPECT_EQ(f.family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
    auto align = [&](int r, int c) { return m->data(idx(r, c), Qt::TextAlignmentRole).toInt(); };
    EXPECT_EQ(align(1, 2), int(Qt::AlignHCenter | Qt::AlignVCenter));
    EXPECT_EQ(align(2, 1), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(align(2, 2), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(grid->fontSize(1, 1), 26);
    EXPECT_EQ(grid->fontSize(10, 0), -1);
    EXPECT_EQ(grid->fontFace(1, 1), "Arial");
    EXPECT_TRUE(grid->bold(1, 1));
    EXPECT_EQ(grid->alignment(1, 1), 2);
    EXPECT_EQ(grid->backColor(1, 1), 0x00E080u);
    EXPECT_EQ(grid->textColor(1, 1), 0xC080FFu);

    EXPECT_TRUE(m->flags(idx(2, 2)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(idx(3, 3)) & Qt::ItemIsEditable);
    grid->setEditable(false);
    EXPECT_FALSE(m->flags(idx(2, 2)) & Qt::ItemIsEditable);
}

// A single write signals its own cell only: no model reset, so an open
// editor elsewhere survives hundreds of writes.
TEST_F(GridControl, CellWritesSignalOneCellAndKeepAnOpenEditor) {
    qfdtest::testClickCell(*grid, 5, 5);
    qfdtest::testPressKey(*grid, 113); // F2
    ASSERT_NE(grid->editorWidget(), nullptr);
    QAbstractItemModel* m = grid->view()->model();
    QSignalSpy resets(m, &QAbstractItemModel::modelReset);
    QSignalSpy changes(m, &QAbstractItemModel::dataChanged);
    for (int i = 0; i < 400; ++i) grid->setCellText(i % 5, i % 8, std::to_string(i));
    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(changes.count(), 400);
    for (const QList<QVariant>& args : changes)
        EXPECT_EQ(args.at(0).value<QModelIndex>(), args.at(1).value<QModelIndex>());
    EXPECT_NE(grid->editorWidget(), nullptr);
    EXPECT_EQ(grid->cellText(4, 7), "399");
}

TEST_F(GridControl, MergesReachTheViewThroughInsertAndDelete) {
    grid->mergeCells({1, 6, 6, 6});
    grid->mergeCells({0, 0, 0, 6});
    auto span = [&](int r, int c) {
        return QSize(grid->view()->columnSpan(r, c), grid->view()->rowSpan(r, c));
    };
    EXPECT_EQ(span(1, 6), QSize(1, 6));
    EXPECT_EQ(span(0, 0), QSize(7, 1));
    grid->insertRow(3);
    EXPECT_EQ(grid->mergedRange(7, 6), (GridRange{1, 6, 7, 6}));
    EXPECT_EQ(span(1, 6), QSize(1, 7));
    grid->insertColumn(2);
    EXPECT_EQ(span(0, 0), QSize(8, 1));
    EXPECT_EQ(span(1, 7), QSize(1, 7));
    EXPECT_EQ(span(1, 6), QSize(1, 1));
    grid->deleteColumn(7);
    EXPECT_FALSE(grid->mergedRange(3, 7));
    EXPECT_EQ(span(1, 7), QSize(1, 1));
    grid->deleteRow(0);
    EXPECT_FALSE(grid->mergedRange(0, 0));
    EXPECT_EQ(span(0, 0), QSize(1, 1));
    grid->unmergeCells({0, 0, 0, 0});
    grid->mergeCells({2, 2, 3, 3});
    grid->unmergeCells({3, 3, 5, 5});
    EXPECT_EQ(span(2, 2), QSize(1, 1));
    grid->mergeCells({2, 2, 3, 3});
    grid->reset();
    EXPECT_EQ(span(2, 2), QSize(1, 1));
    EXPECT_TRUE(grid->model().merges().empty());
}

// Column k starts at the sum of the widths before it, width-0 columns included.
TEST_F(GridControl, CellPositionsAreSumsOfSizes) {
    const std::vector<int> widths = {90, 0, 0, 0, 0, 0, 15, 15};
    const std::vector<int> heights = {17, 17, 0, 30, 17, 17, 17, 17, 17, 17};
    for (int c = 0; c < 8; ++c) grid->setColumnWidth(c, widths[c]);
    for (int r = 0; r < 10; ++r) grid->setRowHeight(r, heights[r]);
    qfdtest::settle();
    QTableView* v = grid->view();
    EXPECT_EQ(v->viewport()->geometry(), QRect(0, 0, 800, 500));
    for (int c = 0; c < 8; ++c) {
        int left = std::accumulate(widths.begin(), widths.begin() + c, 0);
        EXPECT_EQ(v->columnViewportPosition(c), left) << "column " << c;
        if (widths[c] > 0) {
            EXPECT_EQ(v->visualRect(idx(1, c)).left(), left) << "column " << c;
        }
        EXPECT_EQ(grid->columnWidth(c), widths[c]);
    }
    for (int r = 0; r < 10; ++r) {
        int top = std::accumulate(heights.begin(), heights.begin() + r, 0);
        EXPECT_EQ(v->rowViewportPosition(r), top) << "row " << r;
        EXPECT_EQ(grid->rowHeight(r), heights[r]);
    }
    EXPECT_EQ(v->columnAt(90), 6) << "a click right of column 0 lands beyond the width-0 columns";
    // A merge over width-0 columns covers exactly the visible widths.
    grid->mergeCells({0, 0, 0, 6});
    EXPECT_EQ(v->visualRect(idx(0, 0)).width(), 105 - 1); // less the grid line
    // After an insert the sums still hold.
    grid->insertColumn(6);
    grid->setColumnWidth(6, 15);
    EXPECT_EQ(v->columnViewportPosition(8), 90 + 2 * 15);
    EXPECT_EQ(grid->rowHeight(10), -1);
    EXPECT_EQ(grid->columnWidth(-1), -1);
}

// What is painted: cell backgrounds (also of the selected cell), grid lines
// in the grid's line colour, the grid's own background outside the cells.
TEST_F(GridControl, PaintsCellsLinesAndBackground) {
    grid->setRowCount(2);
    grid->setColumnCount(2);
    for (int i = 0; i < 2; ++i) {
        grid->setRowHeight(i, 20);
        grid->setColumnWidth(i, 40);
    }
    grid->setBackColor({0, 0, 0, 0}, 0x0000FF);
    grid->setBackColor({0, 1, 0, 1}, 0x00FF00);
    grid->setGridLineColor(0x800000);
    grid->setGridBackColor(0x808080);
    grid->setSelectedTextColor(0xFFFFFF);
    grid->setFocusCell(0, 1);
    EXPECT_EQ(grid->gridLineColor(), 0x800000u);
    EXPECT_EQ(grid->gridBackColor(), 0x808080u);
    EXPECT_EQ(grid->selectedTextColor(), 0xFFFFFFu);
    qfdtest::settle();
    QImage img = grid->view()->viewport()->grab().toImage();
    auto px = [&](int x, int y) { return QColor(img.pixel(x, y)); };
    EXPECT_EQ(px(10, 10), QColor(255, 0, 0));       // cell (0, 0)
    EXPECT_EQ(px(50, 5), QColor(0, 255, 0));        // the selected cell keeps its background
    EXPECT_EQ(px(39, 10), QColor(0, 0, 0x80));      // vertical grid line at the cell's right edge
    EXPECT_EQ(px(10, 19), QColor(0, 0, 0x80));      // horizontal grid line
    EXPECT_EQ(px(200, 200), QColor(128, 128, 128)); // outside the cells
}

TEST_F(GridControl, ClickMovesFocusThenRaisesGridClicked) {
    grid->setColumnWidth(0, 100);
    qfdtest::testClickCell(*grid, 3, 2);
    EXPECT_EQ(grid->focusRow(), 3);
    EXPECT_EQ(grid->focusColumn(), 2);
    EXPECT_EQ(sequence(), (std::vector<Event>{Event::FocusMoved, Event::GridClicked}));
    auto clicks = of(Event::GridClicked);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].focusRow, 3);
    EXPECT_EQ(clicks[0].focusCol, 2);
    QRect cell = grid->view()->visualRect(idx(3, 2));
    EXPECT_EQ(clicks[0].args.x, cell.center().x());
    EXPECT_EQ(clicks[0].args.y, cell.center().y());
    EXPECT_TRUE(of(Event::LeftButtonDown).empty()) << "cell clicks are GridClicked, not the widget's own";

    // A click on a merged cell focuses its top-left cell.
    grid->mergeCells({5, 4, 7, 5});
    raised.clear();
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->view()->visualRect(idx(5, 4)).bottomRight() - QPoint(3, 3));
    qfdtest::settle();
    EXPECT_EQ(grid->focusRow(), 5);
    EXPECT_EQ(grid->focusColumn(), 4);
    EXPECT_EQ(of(Event::GridClicked).size(), 1u);

    // Clicking the focus cell again moves nothing but is still a click.
    raised.clear();
    qfdtest::testClickCell(*grid, 5, 4);
    EXPECT_EQ(sequence(), (std::vector<Event>{Event::GridClicked}));
}

TEST_F(GridControl, RightPressMovesFocusAndRaisesDownAndUp) {
    qfdtest::testRightPress(*grid, 4, 1);
    EXPECT_EQ(sequence(),
              (std::vector<Event>{Event::FocusMoved, Event::RightButtonDown, Event::RightButtonUp}));
    auto down = of(Event::RightButtonDown);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].focusRow, 4);
    EXPECT_EQ(down[0].focusCol, 1);
    QPoint centre = grid->view()->visualRect(idx(4, 1)).center();
    EXPECT_EQ(down[0].args.x, centre.x());
    EXPECT_EQ(down[0].args.y, centre.y());

    raised.clear();
    QMouseEvent move(QEvent::MouseMove, QPointF(33, 44),
                     grid->view()->viewport()->mapToGlobal(QPointF(33, 44)), Qt::NoButton, Qt::NoButton,
                     Qt::ShiftModifier);
    QCoreApplication::sendEvent(grid->view()->viewport(), &move);
    qfdtest::settle();
    auto moves = of(Event::MouseMoved);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().args.x, 33);
    EXPECT_EQ(moves.back().args.y, 44);
    EXPECT_EQ(moves.back().args.keyState, 2);
}

TEST_F(GridControl, KeysOnTheGridRaiseKeyDown) {
    qfdtest::testClickCell(*grid, 2, 2);
    raised.clear();
    qfdtest::testPressKey(*grid, 46);
    qfdtest::testPressKey(*grid, 46, 1);
    std::vector<Raised> keys;
    for (const Raised& r : of(Event::KeyDown))
        if (r.args.keyCode == 46) keys.push_back(r); // Ctrl itself is a key as well
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].args.keyCode, 46);
    EXPECT_EQ(keys[0].args.keyState, 0);
    EXPECT_EQ(keys[1].args.keyState, 1);
    EXPECT_TRUE(of(Event::EditStarted).empty());
    EXPECT_EQ(grid->focusRow(), 2);
}

struct FinishCase {
    FinishBy how;
    const char* name;
    bool keepsText;
    int focusRowAfter, focusColAfter;
    std::vector<Event> sequence; // after the click that focuses the cell
};

void PrintTo(const FinishCase& c, std::ostream* os) {
    *os << c.name;
}

class GridEditing : public GridControl, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(GridEditing, OneStartAndOneFinishPerEdit) {
    const FinishCase& fc = GetParam();
    grid->setCellText(2, 3, "old");
    watchRow = 2;
    watchCol = 3;
    qfdtest::testClickCell(*grid, 2, 3);
    raised.clear();

    qfdtest::testTypeIntoCell(*grid, 2, 3, "新7", fc.how);

    EXPECT_EQ(sequence(), fc.sequence);
    auto started = of(Event::EditStarted);
    auto finished = of(Event::EditFinished);
    ASSERT_EQ(started.size(), 1u);
    ASSERT_EQ(finished.size(), 1u);
    // EditStarted comes before the typed character reaches the editor.
    EXPECT_EQ(started[0].focusRow, 2);
    EXPECT_EQ(started[0].focusCol, 3);
    EXPECT_EQ(started[0].text, "old");
    EXPECT_EQ(started[0].editorText, "old");
    // EditFinished finds the new text in the store, the edited cell in focus.
    std::string expected = fc.keepsText ? "old" : "新7";
    EXPECT_EQ(finished[0].text, expected);
    EXPECT_EQ(finished[0].focusRow, 2);
    EXPECT_EQ(finished[0].focusCol, 3);
    EXPECT_EQ(grid->cellText(2, 3), expected);
    EXPECT_EQ(grid->editorWidget(), nullptr);
    EXPECT_EQ(grid->focusRow(), fc.focusRowAfter);
    EXPECT_EQ(grid->focusColumn(), fc.focusColAfter);

    // The next edit of the same cell is again one pair.
    raised.clear();
    qfdtest::testTypeIntoCell(*grid, 2, 3, "x", FinishBy::Enter);
    EXPECT_EQ(of(Event::EditStarted).size(), 1u);
    EXPECT_EQ(of(Event::EditFinished).size(), 1u);
    EXPECT_EQ(grid->cellText(2, 3), "x");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, GridEditing,
    ::testing::Values(
        FinishCase{FinishBy::Enter,
                   "Enter",
                   false,
                   2,
                   3,
                   {Event::GridClicked, Event::KeyDown, Event::EditStarted, Event::EditFinished}},
        FinishCase{
            FinishBy::Tab,
            "Tab",
            false,
            2,
            4,
            {Event::GridClicked, Event::KeyDown, Event::EditStarted, Event::EditFinished, Event::FocusMoved}},
        FinishCase{FinishBy::Escape,
                   "Escape",
                   true,
                   2,
                   3,
                   {Event::GridClicked, Event::KeyDown, Event::EditStarted, Event::EditFinished}},
        FinishCase{FinishBy::ClickElsewhere,
                   "ClickElsewhere",
                   false,
                   3,
                   3,
                   {Event::GridClicked, Event::KeyDown, Event::EditStarted, Event::EditFinished,
                    Event::FocusMoved, Event::GridClicked}},
        FinishCase{
            FinishBy::FocusLoss,
            "FocusLoss",
            false,
            2,
            3,
            {Event::GridClicked, Event::KeyDown, Event::EditStarted, Event::EditFinished, Event::LostFocus}}),
    [](const ::testing::TestParamInfo<FinishCase>& i) { return std::string(i.param.name); });

TEST_F(GridControl, DoubleClickAndF2OpenTheEditor) {
    qfdtest::testDoubleClickCell(*grid, 4, 4);
    EXPECT_EQ(of(Event::EditStarted).size(), 1u);
    ASSERT_NE(grid->editorWidget(), nullptr);
    qfdtest::testPressKey(*grid, 27);
    EXPECT_EQ(of(Event::EditFinished).size(), 1u);

    raised.clear();
    grid->setCellText(4, 4, "abc");
    qfdtest::testTypeIntoCell(*grid, 4, 4, "", FinishBy::Enter); // F2, then emptied
    EXPECT_EQ(of(Event::EditStarted).size(), 1u);
    EXPECT_EQ(of(Event::EditFinished).size(), 1u);
    EXPECT_EQ(grid->cellText(4, 4), "");
}

TEST_F(GridControl, ReadOnlyCellsAndAReadOnlyGridNeverEdit) {
    grid->setCellText(1, 1, "fixed");
    grid->setReadOnly({1, 1, 1, 1}, true);
    for (FinishBy how : {FinishBy::Enter, FinishBy::ClickElsewhere}) {
        qfdtest::testTypeIntoCell(*grid, 1, 1, "9", how);
        qfdtest::testDoubleClickCell(*grid, 1, 1);
        qfdtest::testPressKey(*grid, 113);
    }
    EXPECT_TRUE(of(Event::EditStarted).empty());
    EXPECT_TRUE(of(Event::EditFinished).empty());
    EXPECT_EQ(grid->cellText(1, 1), "fixed");
    EXPECT_EQ(grid->editorWidget(), nullptr);
    EXPECT_EQ(grid->focusRow(), 1) << "typing on a cell that does not edit leaves the focus alone";
    EXPECT_EQ(grid->focusColumn(), 1);

    grid->setEditable(false);
    raised.clear();
    qfdtest::testTypeIntoCell(*grid, 2, 2, "9", FinishBy::Enter);
    qfdtest::testDoubleClickCell(*grid, 2, 2);
    EXPECT_TRUE(of(Event::EditStarted).empty());
    EXPECT_EQ(grid->cellText(2, 2), "");
}

TEST_F(GridControl, FocusLeavingTheGridOnlyRaisesLostFocus) {
    qfdtest::testClickCell(*grid, 2, 2);
    qfdtest::testPressKey(*grid, 113); // the editor takes the focus: no LostFocus
    ASSERT_NE(grid->editorWidget(), nullptr);
    qfdtest::testPressKey(*grid, 13); // back to the grid: no GotFocus
    EXPECT_TRUE(of(Event::LostFocus).empty());
    EXPECT_TRUE(of(Event::GotFocus).empty());
    qfdtest::testFocusAway(*grid);
    EXPECT_EQ(of(Event::LostFocus).size(), 1u);
    qfdtest::testClickCell(*grid, 2, 2);
    EXPECT_EQ(of(Event::GotFocus).size(), 1u);
}

// Hiding the window may end the edit as a focus loss would; the grid and its
// editor then go away without a second EditFinished or a stale event.
TEST_F(GridControl, DestroyingTheWindowDuringAnEdit) {
    qfdtest::testClickCell(*grid, 2, 2);
    qfdtest::testPressKey(*grid, 113);
    ASSERT_NE(grid->editorWidget(), nullptr);
    raised.clear();
    WindowDestroy(window);
    window = nullptr;
    qfdtest::settle();
    EXPECT_LE(of(Event::EditFinished).size(), 1u);
    EXPECT_TRUE(of(Event::EditStarted).empty());
    EXPECT_TRUE(of(Event::FocusMoved).empty());
}

TEST_F(GridControl, StructureChangesKeepTheFocusNumbers) {
    qfdtest::testClickCell(*grid, 4, 3);
    raised.clear();
    grid->insertRow(2);
    grid->insertColumn(0);
    EXPECT_EQ(grid->focusRow(), 4);
    EXPECT_EQ(grid->focusColumn(), 3);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(grid->view()->currentIndex(), idx(4, 3));
    grid->setRowCount(3);
    EXPECT_EQ(grid->focusRow(), 2);
    EXPECT_EQ(of(Event::FocusMoved).size(), 1u);
    grid->setFocusCell(0, 7);
    EXPECT_EQ(grid->focusRow(), 0);
    EXPECT_EQ(grid->focusColumn(), 7);
    EXPECT_EQ(of(Event::FocusMoved).size(), 2u);
    grid->setFocusCell(5, 0); // outside: ignored
    EXPECT_EQ(grid->focusRow(), 0);
}

TEST_F(GridControl, CopyCutPasteThroughTheClipboard) {
    grid->setCellText(1, 1, "a");
    grid->setCellText(1, 2, "b");
    grid->setCellText(2, 1, "中");
    grid->setCellText(2, 2, "");
    grid->setBackColor({1, 1, 2, 2}, 0x00FFFF);
    grid->selectRange({2, 2, 1, 1});
    EXPECT_EQ(grid->selection(), (GridRange{1, 1, 2, 2}));
    grid->copySelection();
    EXPECT_EQ(ClipboardGetText(), "a\tb\r\n中\t");

    grid->setFocusCell(9, 6); // the block reaches past the last row: clipped
    grid->pasteClipboard();
    EXPECT_EQ(grid->cellText(9, 6), "a");
    EXPECT_EQ(grid->cellText(9, 7), "b");
    EXPECT_EQ(grid->cellText(8, 6), "");

    grid->selectRange({1, 1, 2, 2});
    grid->cutSelection();
    EXPECT_EQ(ClipboardGetText(), "a\tb\r\n中\t");
    EXPECT_EQ(grid->cellText(1, 1), "");
    EXPECT_EQ(grid->cellText(2, 1), "");
    EXPECT_EQ(grid->backColor(1, 1), 0x00FFFFu) << "cut keeps formats";

    grid->setFocusCell(1, 1);
    grid->pasteClipboard();
    EXPECT_EQ(grid->cellText(1, 2), "b");
    EXPECT_EQ(grid->cellText(2, 1), "中");
    EXPECT_EQ(grid->view()->model()->data(idx(2, 1), Qt::DisplayRole).toString(), QStringLiteral("中"));

    // A user's drag selection is what gets copied.
    QTableView* v = grid->view();
    QTest::mousePress(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->visualRect(idx(1, 1)).center());
    QTest::mouseMove(v->viewport(), v->visualRect(idx(1, 2)).center());
    QTest::mouseRelease(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->visualRect(idx(1, 2)).center());
    qfdtest::settle();
    EXPECT_EQ(grid->selection(), (GridRange{1, 1, 1, 2}));
    grid->copySelection();
    EXPECT_EQ(ClipboardGetText(), "a\tb");
}

} // namespace
