// The layout builder: cells, merges, read-only state and colours of the house,
// heading-label places, roof labels with their slots, tags and places.
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/chart.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include "resources/main_window.h"
#include <QImage>
#include <QTableView>
#include <QWidget>
#include <gtest/gtest.h>

namespace mw = resources::main_window;

namespace {

using core::g;

// Starts a fresh program and builds a house of the given counts. A failed build is a fatal failure
// that returns from this helper only, so the calling test goes on.
void build(int c, int t, int o) {
    qfdtest::StartProgram();
    ASSERT_TRUE(qfdtest::BuildHouseOf(c, t, o));
}

// Counts the roof labels created from the template. Each copy shares the template's binding name
// but has a name of its own, so the template itself is left out. Tests use it to see stale or
// missing labels after a rebuild.
int roofLabelCount() {
    int n = 0;
    for (auto& c : core::MainWin().controls())
        if (c->bindingName() == mw::kRoofLabelTemplate && c->name() != mw::kRoofLabelTemplate) ++n;
    return n;
}

struct Counts {
    int c, t, o;
};

// Each test of this suite runs once per Counts value given at the instantiation below.
class LayoutMap : public ::testing::TestWithParam<Counts> {};

TEST_P(LayoutMap, CellsMergesReadOnlyAndColours) {
    const Counts k = GetParam();
    build(k.c, k.t, k.o);
    const int c = k.c, t = k.t, o = k.o;
    auto& grid = core::Grid();
    const unsigned back = g.themeBackColour;
    // The grid grows with both counts and loses one row and one column when o is 1. For example, c
    // = 15, t = 20, o = 0 gives 28 rows and 35 columns, while c = 3, t = 3, o = 1 gives 15 and 17.
    ASSERT_EQ(grid.rowCount(), c + 13 - o);
    ASSERT_EQ(grid.columnCount(), t + 15 - o);

    // Column widths: column 0 six units, 1-5 hidden, the rest one unit.
    EXPECT_EQ(grid.columnWidth(0), 6 * g.columnUnit);
    for (int col = 1; col <= 5; ++col) EXPECT_EQ(grid.columnWidth(col), 0);
    // Column 0 takes six units, columns 1 to 5 none, and each later column one unit. So column k,
    // from 6 on, starts k units right of the grid's left edge, which the heading-label checks
    // below rely on.
    for (int col = 6; col < grid.columnCount(); ++col) EXPECT_EQ(grid.columnWidth(col), g.columnUnit);

    struct Cell {
        int r, col;
        const char* text;
        bool readOnly;
    };
    // (with the interface language of the build: Chinese unchecked at this point
    // means the English texts would be written; read the language from the menu)
    const bool zh = core::IsChinese();
    // Each entry gives a cell, its expected text and whether it is read-only. Cells written at t +
    // 10 - o and beyond move one column left when o is 1. With t = 5, the minus sign is at column
    // 16 for o = 0 and 15 for o = 1.
    const std::vector<Cell> cells = {
        {0, 0, zh ? "改进方向" : "Direction of improvement", true},
        {0, 7, "", false},
        {0, t + 7, "+", true},
        {0, t + 8, zh ? "正向改进" : "Pos. improvement", true},
        {0, t + 11 - o, "-", true},
        {0, t + 12 - o, zh ? "反向改进" : "Neg. improvement", true},
        {1, 0, "", true},
        {7, 0, "", false},
        {7, 6, "", false},
        {7, 7, "", false},
        {c + 6, t + 10 - o, "", false},
        {7, t + 11 - o, "1", true},
        {c + 6, t + 12 - o, "1.0", false},
        {7, t + 13 - o, "0", true},
        {c + 6, t + 14 - o, "0", true},
        {c + 7, 7, "0", true},
        {c + 8, t + 6, "0", true},
        {c + 7, t + 7, "0", true},
        {c + 7, t + 10 - o, "0", true},
        {c + 8, t + 7, zh ? "客户满意度" : "Customer satisfaction", true},
        {c + 9, 0, "", false},
        {c + 11 - o, 0, "", false},
        {c + 12 - o, 0, zh ? "改进目标" : "Design targets", true},
        {c + 9, 7, "", false},
        {c + 12 - o, t + 6, "", false},
        {c + 9, t + 7, "0", true},
        {c + 12 - o, t + 7, "0", true},
        {c + 9, t + 11 - o, zh ? "强相关（9）" : "Strong relationship（9）", true},
        {c + 10, t + 11 - o, zh ? "中等相关（3）" : "Moderate relationship（3）", true},
        {c + 11, t + 11 - o, zh ? "弱相关（1）" : "Weak relationship（1）", true},
    };
    for (const Cell& e : cells) {
        EXPECT_EQ(grid.cellText(e.r, e.col), e.text) << "cell " << e.r << "," << e.col;
        EXPECT_EQ(grid.isReadOnly(e.r, e.col), e.readOnly) << "cell " << e.r << "," << e.col;
    }
    // Every customer row: only ratio and weights are read-only.
    for (int j = 1; j <= c; ++j) {
        // Customer j sits in grid row j + 6, so rows 7 to c + 6 are checked across columns 6 to t
        // + 14 - o. Alignment value 2 is expected in every such cell.
        for (int col = 6; col <= t + 14 - o; ++col) {
            bool ro = col == t + 11 - o || col == t + 13 - o || col == t + 14 - o;
            EXPECT_EQ(grid.isReadOnly(j + 6, col), ro) << j + 6 << "," << col;
            EXPECT_EQ(grid.alignment(j + 6, col), 2) << "centred " << j + 6 << "," << col;
        }
    }
    // Merges.
    using R = platform::GridRange;
    // A range reads top row, left column, bottom row, right column. So (0, 0, 0, 6) joins row 0
    // over columns 0 to 6, and (1, 9, 6, 9) joins rows 1 to 6 of column 9.
    EXPECT_EQ(grid.mergedRange(0, 3), (R{0, 0, 0, 6}));
    EXPECT_EQ(grid.mergedRange(3, 9), (R{1, 9, 6, 9}));
    EXPECT_EQ(grid.mergedRange(0, t + 9), (R{0, t + 8, 0, t + 10 - o}));
    EXPECT_EQ(grid.mergedRange(c + 8, t + 7), (R{c + 8, t + 7, c + 8, t + 10 - o}));
    EXPECT_EQ(grid.mergedRange(c + 8, t + 12 - o), (R{c + 7, t + 11 - o, c + 8, t + 14 - o}));
    EXPECT_EQ(grid.mergedRange(c + 10, 6), (R{c + 7, 6, c + 12 - o, 6}));
    EXPECT_EQ(grid.mergedRange(c + 10, t + 8), (R{c + 9, t + 8, c + 12 - o, t + 8}));
    EXPECT_EQ(grid.mergedRange(c + 9, t + 12 - o), (R{c + 9, t + 11 - o, c + 9, t + 14 - o}));
    // Cell (7, 7) belongs to no merge, so the call yields no value.
    EXPECT_FALSE(grid.mergedRange(7, 7).has_value());
    EXPECT_TRUE(grid.wordWrap(c + 7, t + 11 - o));
    // Fixed colours.
    EXPECT_EQ(grid.textColor(0, 7), 0xC080FFu);
    EXPECT_TRUE(grid.bold(0, 7));
    EXPECT_EQ(grid.backColor(c + 7, t + 7), 0x00E080u);
    EXPECT_EQ(grid.backColor(c + 9, t + 7), 0x00FFFFu);
    EXPECT_EQ(grid.backColor(c + 9, t + 10 - o), 0x0000FFu);
    EXPECT_EQ(grid.backColor(c + 10, t + 10 - o), 0xFF8800u);
    EXPECT_EQ(grid.backColor(c + 11, t + 10 - o), 0x606060u);
    EXPECT_EQ(grid.backColor(c + 9, 0), 0xFFFFFFu);
    EXPECT_EQ(grid.backColor(7, t + 11 - o), back);
    EXPECT_EQ(grid.backColor(7, 7), 0xFFFFFFu);
    EXPECT_EQ(grid.gridBackColor(), back);
    // Charts emptied to 4 - o categories.
    auto& chart = core::MainWin().get<platform::LineChart>(mw::kSatisfactionChart);
    // With o = 1 the satisfaction chart keeps one category fewer: 3 instead of 4.
    EXPECT_EQ(chart.categoryCount(), 4 - o);
}

TEST_P(LayoutMap, HeadingLabelsAndRoofLabels) {
    const Counts k = GetParam();
    build(k.c, k.t, k.o);
    const int t = k.t, o = k.o, u = g.columnUnit;
    auto& grid = core::Grid();
    const int gl = grid.left(), y0 = grid.top();
    // Labels 2 to 21 stand over columns 7 to 26, and only the first t of them show: with t = 3
    // that is labels 2 to 4. Each left edge is n + 5 units in, matching the column widths, and
    // each top is one pixel under row 0.
    for (int n = 2; n <= 21; ++n) {
        auto& l = core::HeadingLabel(n);
        EXPECT_EQ(l.visible(), n <= t + 1) << n;
        if (n <= t + 1) {
            EXPECT_EQ(l.left(), gl + (n + 5) * u) << n;
            EXPECT_EQ(l.top(), y0 + g.rowHeight + 1);
        }
    }
    // Labels 22 to 24 stand over column t + n - 15, and with o = 1 label 24 is hidden. Labels 25
    // to 29 move one unit left when o is 1: with t = 20, label 25 is at column 30, or 29 with o =
    // 1.
    for (int n = 22; n <= 24; ++n) {
        auto& l = core::HeadingLabel(n);
        EXPECT_EQ(l.visible(), n <= 24 - o) << n;
        if (n <= 24 - o) {
            EXPECT_EQ(l.left(), gl + (t + n - 15) * u) << n;
        }
    }
    for (int n = 25; n <= 29; ++n) EXPECT_EQ(core::HeadingLabel(n).left(), gl + (t + n - 15 - o) * u) << n;
    EXPECT_EQ(core::HeadingLabel(30).left(), gl + (t + 8) * u);
    EXPECT_EQ(core::HeadingLabel(31).left(), static_cast<int>(gl + (t + 8.5) * u - 1));
    // With o = 0 label 30 spans four rows less five pixels; with o = 1 it spans three rows less
    // two.
    EXPECT_EQ(core::HeadingLabel(30).height(), o == 0 ? 4 * g.rowHeight - 5 : 3 * g.rowHeight - 2);

    // Heading label n's left edge equals its column's left edge on screen.
    auto* view = grid.view();
    ASSERT_NE(view, nullptr);
    // The column of each label follows the same three ranges as above, so label 1 maps to column
    // 6. Hidden labels are skipped because they have no place to match.
    for (int n = 1; n <= 29; ++n) {
        auto& l = core::HeadingLabel(n);
        if (!l.visible()) continue;
        int col = n <= 21 ? n + 5 : n <= 24 - o ? t + n - 15 : t + n - 15 - o;
        // Both points are mapped into the same top-level window, so label and column are compared
        // in one coordinate system whatever their parents' offsets.
        QPoint onScreen =
            view->viewport()->mapTo(view->window(), QPoint(view->columnViewportPosition(col), 0));
        QPoint labelOnScreen = l.widget()->mapTo(view->window(), QPoint(0, 0));
        EXPECT_EQ(labelOnScreen.x(), onScreen.x()) << "label " << n << " over column " << col;
    }

    // Roof: one label per pair, slots by distance then left requirement.
    ASSERT_EQ(roofLabelCount(), t * (t - 1) / 2);
    EXPECT_EQ(g.roofTechnicalCount, t);
    auto& roof = core::MainWin().control(mw::kRoofCanvas);
    // The roof starts at column 7, whose left edge is 7 units in, and is one unit wide per
    // technical column.
    EXPECT_EQ(roof.left(), gl + 7 * u);
    EXPECT_EQ(roof.width(), t * u);
    const double W = roof.width(), H = roof.height();
    const auto& tmpl = core::MainWin().control(mw::kRoofLabelTemplate);
    int slot = 0;
    for (int d = 1; d <= t - 1; ++d) {
        for (int a = 1; a <= t - d; ++a) {
            ++slot;
            // RoofSlot and RoofPairOfSlot must be inverses for every pair. With t = 3, (a 1, d 1)
            // is slot 1, (2, 1) is slot 2 and (1, 2) is slot 3.
            EXPECT_EQ(core::RoofSlot(a, d, t), slot);
            platform::Control* lbl = platform::ControlFromRef(g.roofLabels(slot));
            ASSERT_NE(lbl, nullptr) << slot;
            // Tags are the slot plus 99, so slot 1 carries 100 and slot 190 carries 289.
            EXPECT_EQ(lbl->tag(), std::to_string(slot + 99));
            EXPECT_EQ(lbl->left(), static_cast<int>((a + (d - 1) / 2.0) * W / t - tmpl.width() / 2.0))
                << slot;
            EXPECT_EQ(lbl->top(), static_cast<int>((t - d) * H / t - tmpl.height() / 2.0)) << slot;
            EXPECT_TRUE(lbl->visible());
            EXPECT_EQ(dynamic_cast<platform::Label*>(lbl)->backColor(), g.themeBackColour);
            int pa = 0, pd = 0;
            ASSERT_TRUE(core::RoofPairOfSlot(slot, t, &pa, &pd));
            EXPECT_EQ(pa, a);
            EXPECT_EQ(pd, d);
        }
    }
}

// Names each case after its counts, such as c15t20o0, so a failure shows which house it came from.
INSTANTIATE_TEST_SUITE_P(Counts, LayoutMap,
                         ::testing::Values(Counts{15, 20, 0}, Counts{3, 3, 1}, Counts{7, 5, 0}),
                         [](const auto& testInfo) {
                             return "c" + std::to_string(testInfo.param.c) + "t" +
                                    std::to_string(testInfo.param.t) + "o" + std::to_string(testInfo.param.o);
                         });

// The lines above and under the heading area show in every column: the
// heading labels and the corner canvas stop short of them.
TEST_P(LayoutMap, GridLinesAroundTheHeadingAreaShowOverEveryColumn) {
    const Counts k = GetParam();
    platform::Window& w = qfdtest::StartProgram();
    qfdtest::ChooseMenuItem(mw::menu::kThemeRed); // red grid lines
    ASSERT_TRUE(qfdtest::BuildHouseOf(k.c, k.t, k.o));
    qfdtest::settle();
    const core::HouseLayout L = core::CurrentLayout();
    auto& grid = core::Grid();
    const QImage shown = w.client()->grab().toImage();
    for (int row : {core::HouseLayout::directionRow(), core::HouseLayout::lastHeadingRow()}) {
        // This assumes every row up to the checked one has the height g.rowHeight.
        const int y = grid.top() + (row + 1) * g.rowHeight - 1; // the row's last pixel row
        for (int col = 0; col <= L.lastColumn(); ++col) {
            // Columns 1 to 5 have zero width and so no pixels to test.
            if (grid.columnWidth(col) == 0) continue;
            // x is the middle of the column: the grid's left edge, plus every earlier column's
            // width, plus half of this one.
            int x = grid.left() + grid.columnWidth(col) / 2;
            for (int before = 0; before < col; ++before) x += grid.columnWidth(before);
            EXPECT_EQ(shown.pixelColor(x, y), QColor(255, 0, 0)) << "under row " << row << ", column " << col;
        }
    }
}

TEST(Layout, ApexPairOfTheLargestRoof) {
    build(15, 20, 0);
    platform::Control* apex = platform::ControlFromRef(g.roofLabels(190));
    ASSERT_NE(apex, nullptr);
    // Slot 190 is the last slot for t = 20, the single pair at distance 19, so its tag is 190 +
    // 99.
    EXPECT_EQ(apex->tag(), "289");
    int a = 0, d = 0;
    ASSERT_TRUE(core::RoofPairOfSlot(190, 20, &a, &d));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(d, 19);
}

// Each competitor heading (the own company's included) names one row of the
// technical evaluation: row c + n - 13 for heading n.
TEST(Layout, CompetitorHeadingsNameTheirEvaluationRows) {
    for (int o : {0, 1}) {
        for (int c = 3; c <= 15; ++c) {
            // Only the layout arithmetic is used, with no program started, so every c from 3 to 15
            // is tried with both values of o.
            const core::HouseLayout L{c, 20, o};
            SCOPED_TRACE("c " + std::to_string(c) + ", o " + std::to_string(o));
            for (int e = 1; e <= L.competitorCount(); ++e) {
                const int n = core::HouseLayout::competitorHeading(e);
                // For example, c = 15 and heading 25 give row 15 + 25 - 13 = 27.
                EXPECT_EQ(L.competitorNameRow(n), c + n - 13) << n;
            }
            EXPECT_EQ(L.competitorNameRow(core::HouseLayout::headingCompetitorA()), L.rowTechA());
            // Heading B is checked only when o is 0.
            if (o == 0) {
                EXPECT_EQ(L.competitorNameRow(core::HouseLayout::headingCompetitorB()), L.rowTechB());
            }
            EXPECT_EQ(L.competitorNameRow(L.headingOwnCompany()), L.rowTechOwn());
        }
    }
}

TEST(Layout, SmallHouseWithOneCompetitor) {
    build(3, 3, 1);
    // With t = 3 there are 3 * 2 / 2 = 3 slots, tagged 100 to 102.
    EXPECT_EQ(platform::ControlFromRef(g.roofLabels(1))->tag(), "100");
    EXPECT_EQ(platform::ControlFromRef(g.roofLabels(3))->tag(), "102");
    int a = 0, d = 0;
    // The success result is not checked here; only the pair written back is.
    core::RoofPairOfSlot(2, 3, &a, &d);
    EXPECT_EQ(a + d, 3) << "slot 2 is the pair (2, 3)";
    EXPECT_EQ(a, 2);
    core::RoofPairOfSlot(3, 3, &a, &d);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(d, 2);
    // Legend swatches in rows c+9 to c+11 of column t+9.
    auto& grid = core::Grid();
    // With c = 3 and t + 10 - o = 12, the swatches are rows 12 to 14 of column 12.
    EXPECT_EQ(grid.backColor(12, 12), 0x0000FFu);
    EXPECT_EQ(grid.backColor(14, 12), 0x606060u);
}

TEST(Layout, RebuildingWithFewerTechnicalRequirementsLeavesNoStaleRoofLabels) {
    // Going from 20 to 5 technical requirements must remove 180 labels, leaving 5 * 4 / 2 = 10.
    build(15, 20, 0);
    ASSERT_EQ(roofLabelCount(), 190);
    g.technicalCount = 5;
    ASSERT_TRUE(core::BuildHouse());
    qfdtest::settle();
    EXPECT_EQ(roofLabelCount(), 10);
    EXPECT_EQ(g.roofTechnicalCount, 5);
}

TEST(Layout, CountsOutOfRangeAreRefusedAndLeaveTheHouse) {
    build(7, 5, 0);
    const int rows = core::Grid().rowCount();
    // Each case takes one count just past the smallest or largest value built elsewhere in these
    // tests. Every refused build must leave the 7-by-5 house as it was: its row count and its 10
    // roof labels.
    for (Counts bad :
         {Counts{2, 5, 0}, Counts{16, 5, 0}, Counts{7, 21, 0}, Counts{7, 2, 0}, Counts{7, 5, 2}}) {
        g.customerCount = bad.c;
        g.technicalCount = bad.t;
        g.singleCompetitor = bad.o;
        EXPECT_FALSE(core::BuildHouse());
        EXPECT_EQ(core::Grid().rowCount(), rows);
        EXPECT_EQ(roofLabelCount(), 10);
    }
}

} // namespace

namespace {

TEST(Layout, RebuildGivesEveryPairAFreshUnmarkedLabel) {
    build(15, 6, 0);
    auto& w = core::MainWin();
    auto* first = dynamic_cast<platform::Label*>(platform::ControlFromRef(g.roofLabels(1)));
    ASSERT_NE(first, nullptr);
    // Slot 1 gets a mark, a changed pointer and a balloon tip. The rebuild with the same count of
    // 6 must then reset all three on every label.
    first->setBackColor(core::kPositiveMark);
    first->setMousePointer(std::string("\x01\x02\x03\x04\x05", 5));
    auto& tip = w.get<platform::BalloonTip>(mw::kBalloonTip);
    tip.attach(*first, "Weight");
    g.technicalCount = 6;
    ASSERT_TRUE(core::BuildHouse());
    qfdtest::settle();
    EXPECT_EQ(roofLabelCount(), 15);
    for (int m = 1; m <= 15; ++m) {
        auto* l = dynamic_cast<platform::Label*>(platform::ControlFromRef(g.roofLabels(m)));
        ASSERT_NE(l, nullptr) << m;
        EXPECT_EQ(l->backColor(), g.themeBackColour) << m;
        EXPECT_EQ(l->mousePointer(), w.control(mw::kRoofLabelTemplate).mousePointer()) << m;
        EXPECT_EQ(tip.tipOf(*l), nullptr) << m;
        EXPECT_EQ(l->tag(), core::RoofLabelTag(m));
    }
    // A larger roof gets new labels for the new pairs.
    g.technicalCount = 9;
    ASSERT_TRUE(core::BuildHouse());
    qfdtest::settle();
    EXPECT_EQ(roofLabelCount(), 36);
    EXPECT_EQ(platform::ControlFromRef(g.roofLabels(36))->tag(), "135");
}

} // namespace
