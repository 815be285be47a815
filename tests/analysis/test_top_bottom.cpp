// Top-three and bottom-three marking, chosen from the Analyze menu of the
// running program on a house whose weights and importances are written into
// the grid as the recomputation writes them.
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/recompute.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/runtime.h"
#include "tests/support/grid_driver.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <QAction>
#include <QToolBar>
#include <gtest/gtest.h>

#include "resources/main_window.h"
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace mw = resources::main_window;

namespace {

using core::g;

constexpr const char* kTop = mw::menu::kMarkTopThree;
constexpr const char* kBottom = mw::menu::kMarkBottomThree;
constexpr unsigned kRed = 0x0000FF;
constexpr unsigned kTheme = 0x203040; // a theme text colour that is not black
constexpr unsigned kOld = 0x00FF00;   // a colour no marking writes

struct Inputs {
    int c = 5, t = 5;
    std::vector<std::string> names;      // customer requirement texts, c
    std::vector<std::string> weights;    // absolute weights, c
    std::vector<std::string> headings;   // technical names (grid row 1), t
    std::vector<std::string> importance; // absolute importances, t
};

class Marking : public ::testing::Test {
protected:
    void SetUp() override { w = &qfdtest::StartProgramWith(settings()); }
    virtual std::string settings() const { return "Update=202419"; }

    // Builds the house and writes the inputs; every colour the marking touches
    // (and the labels it must not touch) starts as kOld.
    void build(const Inputs& in) {
        g.customerCount = in.c;
        g.technicalCount = in.t;
        g.singleCompetitor = 0;
        ASSERT_TRUE(core::BuildHouse());
        qfdtest::settle();
        g.themeTextColour = kTheme;
        L = core::CurrentLayout();
        auto& grid = core::Grid();
        for (int j = 1; j <= in.c; ++j) {
            const int r = L.customerRow(j);
            grid.setCellText(r, 0, in.names.at(j - 1));
            grid.setCellText(r, L.colAbsWeight(), in.weights.at(j - 1));
            grid.setCellText(r, L.colRelWeight(), "0.100");
            for (int col : {0, L.colAbsWeight(), L.colRelWeight()}) grid.setTextColor({r, col, r, col}, kOld);
        }
        for (int k = 1; k <= in.t; ++k) {
            const int col = L.technicalColumn(k);
            grid.setCellText(1, col, in.headings.at(k - 1));
            grid.setCellText(L.rowAbsImportance(), col, in.importance.at(k - 1));
            for (int r : {L.rowAbsImportance(), L.rowRelImportance()})
                grid.setTextColor({r, col, r, col}, kOld);
        }
        for (int n = 1; n <= 31; ++n) core::HeadingLabel(n).setTextColor(kOld);
        qfdtest::dialogs().clearShown();
    }

    void choose(const char* item) { qfdtest::ChooseMenuItem(item); }
    bool checked(const char* item) const { return w->menuItem(item).checked(); }

    // The customer rows (1-based) whose three cells are red; fails on a row
    // whose cells disagree or that has an unmarked colour other than expected.
    std::set<int> redRows(unsigned unmarkedName, unsigned unmarkedWeight) {
        auto& grid = core::Grid();
        std::set<int> red;
        for (int j = 1; j <= L.c; ++j) {
            const int r = L.customerRow(j);
            const unsigned name = grid.textColor(r, 0), abs = grid.textColor(r, L.colAbsWeight()),
                           rel = grid.textColor(r, L.colRelWeight());
            if (name == kRed) {
                EXPECT_EQ(abs, kRed) << "row " << j;
                EXPECT_EQ(rel, kRed) << "row " << j;
                red.insert(j);
            } else {
                EXPECT_EQ(name, unmarkedName) << "row " << j;
                EXPECT_EQ(abs, unmarkedWeight) << "row " << j;
                EXPECT_EQ(rel, unmarkedWeight) << "row " << j;
            }
        }
        return red;
    }
    // The technical columns (1-based) whose cells and heading label are red.
    std::set<int> redColumns(unsigned unmarkedCell, unsigned unmarkedLabel) {
        auto& grid = core::Grid();
        std::set<int> red;
        for (int k = 1; k <= L.t; ++k) {
            const int col = L.technicalColumn(k);
            const unsigned abs = grid.textColor(L.rowAbsImportance(), col),
                           rel = grid.textColor(L.rowRelImportance(), col),
                           label = core::HeadingLabel(k + 1).textColor();
            if (abs == kRed) {
                EXPECT_EQ(rel, kRed) << "column " << k;
                EXPECT_EQ(label, kRed) << "column " << k;
                red.insert(k);
            } else {
                EXPECT_EQ(rel, unmarkedCell) << "column " << k;
                EXPECT_EQ(abs, unmarkedCell) << "column " << k;
                EXPECT_EQ(label, unmarkedLabel) << "column " << k;
            }
        }
        return red;
    }
    // Heading labels beyond the technical requirements, and the competitor
    // and caption labels, are never coloured.
    void expectOtherLabelsUntouched() {
        for (int n = 1; n <= 31; ++n) {
            if (n >= 2 && n <= L.t + 1) continue;
            EXPECT_EQ(core::HeadingLabel(n).textColor(), kOld) << "label " << n;
        }
    }

    platform::Window* w = nullptr;
    core::HouseLayout L;
};

// ---------------------------------------------------------------------------
// No data: the message, no check mark, no colour.

struct NoDataCase {
    const char* label;
    bool english;
    const char* item;
    const char* text;
    const char* caption;
};

void PrintTo(const NoDataCase& c, std::ostream* os) {
    *os << c.label;
}

class NoData : public Marking, public ::testing::WithParamInterface<NoDataCase> {
    std::string settings() const override {
        return GetParam().english ? "Update=202419\nLan=EN" : "Update=202419";
    }
};

TEST_P(NoData, FreshStartupHouseAsksForData) {
    // The house of the start-up, untouched: weights and importances are "0".
    L = core::CurrentLayout();
    auto& grid = core::Grid();
    ASSERT_EQ(grid.cellText(L.rowAbsImportance(), 7), "0");
    grid.setTextColor({L.customerRow(1), 0, L.customerRow(1), 0}, kOld);
    qfdtest::dialogs().clearShown();
    qfdtest::dialogs().queueButton(platform::kIdOk);

    choose(GetParam().item);

    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    const platform::DialogRequest& d = qfdtest::dialogs().shown()[0];
    EXPECT_EQ(d.kind, "message");
    EXPECT_EQ(d.text, GetParam().text);
    EXPECT_EQ(d.caption, GetParam().caption);
    EXPECT_EQ(d.style, 16);
    EXPECT_EQ(d.owner, mw::kWindow);
    EXPECT_FALSE(checked(kTop));
    EXPECT_FALSE(checked(kBottom));
    EXPECT_EQ(grid.textColor(L.customerRow(1), 0), kOld);
}

TEST_P(NoData, NamedRowsAllZeroAskForData) {
    build({3, 3, {"a", "b", "c"}, {"0.0", "0.0", "0.0"}, {"x", "y", "z"}, {"0.0", "0.0", "0.0"}});
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choose(GetParam().item);
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    EXPECT_EQ(qfdtest::dialogs().shown()[0].text, GetParam().text);
    EXPECT_FALSE(checked(kTop));
    EXPECT_FALSE(checked(kBottom));
    EXPECT_TRUE(redRows(kOld, kOld).empty());
    EXPECT_TRUE(redColumns(kOld, kOld).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, NoData,
    ::testing::Values(NoDataCase{"TopEnglish", true, kTop, "Please input data!", "Message:"},
                      NoDataCase{"BottomEnglish", true, kBottom, "Please input data!", "Message:"},
                      NoDataCase{"TopChinese", false, kTop, "请填入数据！", "信息："},
                      NoDataCase{"BottomChinese", false, kBottom, "请填入数据！", "信息："}),
    [](const auto& testInfo) { return std::string(testInfo.param.label); });

// ---------------------------------------------------------------------------
// Which rows and columns one run marks.

struct MarkCase {
    const char* label;
    bool top;
    Inputs in;
    std::set<int> rows;    // red customer rows
    std::set<int> columns; // red technical columns
};

void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << c.label;
}

class MarkRun : public Marking, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MarkRun, MarksTheExtremesAndMovesTheCheckMark) {
    const MarkCase& mc = GetParam();
    build(mc.in);
    const char* own = mc.top ? kTop : kBottom;
    const char* other = mc.top ? kBottom : kTop;
    w->menuItem(other).setChecked(true);

    choose(own);

    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
    EXPECT_TRUE(checked(own));
    EXPECT_FALSE(checked(other));
    EXPECT_EQ(redRows(0x000000, kTheme), mc.rows);
    EXPECT_EQ(redColumns(kTheme, 0x000000), mc.columns);
    expectOtherLabelsUntouched();
}

const std::vector<std::string> kTech5 = {"t1", "t2", "t3", "t4", "t5"};

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkRun,
    ::testing::Values(
        // Three equal highest values take the three places.
        MarkCase{"TopThreeEqual",
                 true,
                 {5,
                  5,
                  {"a", "b", "c", "d", "e"},
                  {"6.0", "6.0", "6.0", "4.5", "1.0"},
                  kTech5,
                  {"47.0", "27.0", "32.0", "10.0", "5.0"}},
                 {1, 2, 3},
                 {1, 2, 3}},
        // 6.0, 6.0, 4.5 are the three; both rows with 4.5 are red.
        MarkCase{"TopDuplicatesMarkFourRows",
                 true,
                 {5,
                  5,
                  {"a", "b", "c", "d", "e"},
                  {"6.0", "4.5", "6.0", "3.0", "4.5"},
                  kTech5,
                  {"9.0", "9.0", "9.0", "9.0", "1.0"}},
                 {1, 2, 3, 5},
                 {1, 2, 3, 4}},
        // An unnamed row equal to a selected value is red too; the list holds only named rows.
        MarkCase{"BottomUnnamedRowEqualToSelected",
                 false,
                 {5,
                  5,
                  {"a", "b", "c", "d", ""},
                  {"1.0", "2.0", "3.0", "4.0", "1.0"},
                  kTech5,
                  {"47.0", "27.0", "32.0", "10.0", "5.0"}},
                 {1, 2, 3, 5},
                 {2, 4, 5}},
        // Unnamed columns do not enter the list: its lowest values are those of t1 to t3.
        MarkCase{"BottomUnnamedColumnsIgnored",
                 false,
                 {5,
                  5,
                  {"a", "b", "c", "d", "e"},
                  {"5.0", "4.0", "3.0", "2.0", "1.0"},
                  {"t1", "t2", "t3", "", ""},
                  {"20.0", "30.0", "40.0", "1.0", "2.0"}},
                 {3, 4, 5},
                 {1, 2, 3}},
        // Two named rows only: both of them, nothing else.
        MarkCase{"FewerThanThreeNamedRows",
                 true,
                 {5,
                  5,
                  {"a", "", "b", "", ""},
                  {"3.0", "0.0", "5.0", "0.0", "0.0"},
                  {"t1", "t2", "", "", ""},
                  {"8.0", "2.0", "0.0", "0.0", "0.0"}},
                 {1, 3},
                 {1, 2}},
        // Single-precision equality: "4.5" and "4.50" are the same value.
        MarkCase{
            "EqualValuesWrittenDifferently",
            true,
            {4, 3, {"a", "b", "c", "d"}, {"4.50", "4.5", "2.0", "1.0"}, {"x", "y", "z"}, {"1", "2", "3"}},
            {1, 2, 3},
            {1, 2, 3}},
        // Text that is no number counts as 0.
        MarkCase{
            "NonNumericCountsAsZero",
            false,
            {4, 3, {"a", "b", "c", "d"}, {"x", "7.0", "8.0", "9.0"}, {"x", "y", "z"}, {"abc", "5.0", "0"}},
            {1, 2, 3},
            {1, 2, 3}}),
    [](const auto& testInfo) { return std::string(testInfo.param.label); });

// Weights but no relationship values: only the customer part changes.
TEST_F(Marking, CustomerWeightsOnlyMarkOnlyTheCustomerPart) {
    build({4,
           4,
           {"a", "b", "c", "d"},
           {"8.0", "4.5", "3.0", "1.0"},
           {"w", "x", "y", "z"},
           {"0.0", "0.0", "0.0", "0.0"}});
    choose(kTop);
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
    EXPECT_TRUE(checked(kTop));
    EXPECT_EQ(redRows(0x000000, kTheme), (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(redColumns(kOld, kOld).empty()) << "technical cells and labels keep their colours";
    expectOtherLabelsUntouched();
}

TEST_F(Marking, ChoosingTheSameItemTwiceClearsEveryMark) {
    build({4,
           4,
           {"a", "b", "c", "d"},
           {"8.0", "4.5", "3.0", "1.0"},
           {"w", "x", "y", "z"},
           {"12.0", "9.0", "3.0", "1.0"}});
    choose(kTop);
    ASSERT_TRUE(checked(kTop));
    choose(kTop);
    EXPECT_FALSE(checked(kTop));
    EXPECT_FALSE(checked(kBottom));
    EXPECT_TRUE(redRows(0x000000, kTheme).empty());
    EXPECT_TRUE(redColumns(kTheme, 0x000000).empty());
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
}

TEST_F(Marking, SwitchingFromTopToBottomMovesTheCheckMark) {
    build({5,
           4,
           {"a", "b", "c", "d", "e"},
           {"8.0", "6.0", "4.5", "3.0", "1.0"},
           {"w", "x", "y", "z"},
           {"12.0", "9.0", "3.0", "1.0"}});
    choose(kTop);
    ASSERT_EQ(redRows(0x000000, kTheme), (std::set<int>{1, 2, 3}));
    choose(kBottom);
    EXPECT_TRUE(checked(kBottom));
    EXPECT_FALSE(checked(kTop));
    EXPECT_EQ(redRows(0x000000, kTheme), (std::set<int>{3, 4, 5}));
    EXPECT_EQ(redColumns(kTheme, 0x000000), (std::set<int>{2, 3, 4}));
    // And back off again from the bottom item.
    choose(kBottom);
    EXPECT_FALSE(checked(kBottom));
    EXPECT_TRUE(redRows(0x000000, kTheme).empty());
}

} // namespace

// A recomputation that changes the values the marks were made for takes the
// marks away, as a cell edit does; one that changes nothing keeps them.
TEST(StaleMarks, ARecomputationWithOtherValuesClearsTheMarks) {
    platform::Window& w = qfdtest::StartProgramWith("Update=202419");
    g.customerCount = g.technicalCount = 4;
    g.singleCompetitor = 0;
    ASSERT_TRUE(core::BuildHouse());
    const core::HouseLayout L = core::CurrentLayout();
    platform::AdvancedGrid& grid = core::Grid();
    for (int j = 1; j <= 4; ++j) {
        const int r = L.customerRow(j);
        grid.setCellText(r, 0, "need " + std::to_string(j));
        grid.setCellText(r, L.colImportance(), std::to_string(j + 1));
        for (int k = 1; k <= 4; ++k) grid.setCellText(r, L.technicalColumn(k), (j + k) % 2 ? "9" : "1");
        for (int m = 1; m <= L.evaluationCount(); ++m) grid.setCellText(r, L.ratingColumn(m), "3");
    }
    for (int k = 1; k <= 4; ++k) grid.setCellText(1, L.technicalColumn(k), "tech " + std::to_string(k));
    core::RecomputeHouse();
    qfdtest::settle();
    qfdtest::ChooseMenuItem(kTop);
    ASSERT_TRUE(w.menuItem(kTop).checked());
    const int top = L.customerRow(4); // importance 5, the largest weight
    ASSERT_EQ(grid.textColor(top, 0), kRed);

    core::RecomputeHouse();
    qfdtest::settle();
    EXPECT_TRUE(w.menuItem(kTop).checked()) << "the same values keep their marks";
    EXPECT_EQ(grid.textColor(top, 0), kRed);

    // An edit, marks again, then the toolbar's Undo (which recomputes) brings the old weights back.
    qfdtest::testTypeIntoCell(grid, L.customerRow(1), L.colImportance(), "9", qfdtest::FinishBy::Enter);
    qfdtest::settle();
    qfdtest::ChooseMenuItem(kTop);
    ASSERT_TRUE(w.menuItem(kTop).checked());
    ASSERT_EQ(grid.textColor(L.customerRow(1), 0), kRed);
    auto* tb = static_cast<QToolBar*>(w.toolBar(mw::kToolbar).widget());
    tb->actions().at(5)->trigger();
    qfdtest::settle();
    ASSERT_EQ(grid.cellText(L.customerRow(1), L.colImportance()), "2.0");
    EXPECT_FALSE(w.menuItem(kTop).checked());
    EXPECT_EQ(grid.textColor(L.customerRow(1), 0), 0x000000u);
}
