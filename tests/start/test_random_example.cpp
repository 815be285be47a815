// The random example: the order and the rules of its draws, the cells and
// labels it writes in every shape of house, the save prompt before it, and the
// untitled, unmodified house it leaves with every derived value recomputed.
#include "start/random_example.h"

#include "core/document_commands.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "editing/undo_redo.h"
#include "platform/chart.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/number.h"
#include "platform/runtime.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include "resources/main_window.h"
#include "resources/start_window.h"
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mw = resources::main_window;
namespace sw = resources::start_window;

namespace {

using core::g;
using core::HouseLayout;
using start::RoofMark;

// Shorthand for the test support's menu helper, so each test picks a main-window menu item by its
// resource id.
constexpr auto choose = &qfdtest::ChooseMenuItem;

// The example's closing second passes on the program's clock, which waits
// move on at once in the tests.
platform::Window& start() {
    return qfdtest::StartProgramWith("");
}

// Builds a house of c customer requirements, t technical requirements and competitor setting o; o
// == 1 gives one competitor and o == 0 two, as the column and row helpers below and the
// one-competitor test show.
void build(int c, int t, int o) {
    ASSERT_TRUE(qfdtest::BuildHouseOf(c, t, o));
}

// The seed is set before the menu item is chosen because choosing runs the example at once; every
// comparison with predict relies on this order.
void runExample(std::uint32_t seed) {
    start::SetExampleSeedForTesting(seed);
    choose(mw::menu::kRandomExample);
}

// Reads a cell's text from the main grid, so the checks compare texts exactly as written, such as
// "1.2".
std::string cell(int row, int col) {
    return core::Grid().cellText(row, col);
}

// The rating columns of a customer row in the order the example draws them: competitor A, then B
// only with two competitors, then the own company and the target. predict draws one rating per
// entry in this order, so reordering it would shift every later draw.
std::vector<int> ratingColumns(const HouseLayout& L) {
    if (L.o == 1) return {L.colRatingA(), L.colOwn(), L.colTarget()};
    return {L.colRatingA(), L.colRatingB(), L.colOwn(), L.colTarget()};
}

// The evaluation rows of a technical column with the own company last; predict relies on that,
// since the value drawn for the last row is the own rating the target is derived from.
std::vector<int> evaluationRows(const HouseLayout& L) {
    if (L.o == 1) return {L.rowTechA(), L.rowTechOwn()};
    return {L.rowTechA(), L.rowTechB(), L.rowTechOwn()};
}

// Reads a roof slot's mark from its label's back colour: a missing label or the theme background
// counts as None, and any other colour records a failure for that slot and still returns None.
RoofMark markOf(int slot) {
    auto* label = dynamic_cast<platform::Label*>(platform::ControlFromRef(g.roofLabels(slot)));
    if (!label) return RoofMark::None;
    if (label->backColor() == core::kPositiveMark) return RoofMark::Positive;
    if (label->backColor() == core::kNegativeMark) return RoofMark::Negative;
    EXPECT_EQ(label->backColor(), g.themeBackColour) << "slot " << slot;
    return RoofMark::None;
}

// A rating is a single digit from 1 to 5, so "10", " 3" and "" all fail.
bool isRating(const std::string& s) {
    return s.size() == 1 && s[0] >= '1' && s[0] <= '5';
}

// Converts through the program's own number routine, so the target checks compare what the program
// itself reads from the cell.
int number(const std::string& s) {
    return platform::ValueToInteger(s);
}

// Every rule of the example on the house as it stands after one, the derived
// values included.
void expectExampleRules(bool english) {
    // The layout is read after the example has run, so the checks follow whatever house it left.
    const HouseLayout L = core::CurrentLayout();
    SCOPED_TRACE(testing::Message() << "house " << L.c << "x" << L.t << "x" << L.o);
    // The texts the example may write: three sales points, and relation cells that are empty or 1,
    // 3 or 9, each relation with its own back colour and white for an empty cell.
    const std::set<std::string> salesPoints = {"1.0", "1.2", "1.5"};
    const std::set<std::string> relations = {"", "1", "3", "9"};
    const std::map<std::string, unsigned> relationColours = {
        {"1", core::kWeakColour}, {"3", core::kModerateColour}, {"9", core::kStrongColour}, {"", 0xFFFFFF}};
    platform::AdvancedGrid& grid = core::Grid();

    // Customer rows are numbered from 1; row j's name is the fixed text followed by j, e.g. "客户需求
    // 3" for the third.
    for (int j = 1; j <= L.c; ++j) {
        const int r = L.customerRow(j);
        EXPECT_EQ(cell(r, L.nameColumn()),
                  (english ? "Customer requirement " : "客户需求 ") + platform::ValueToText(j));
        // Importance has the form digit, point, digit with tenths never 0, matching predict's
        // draws of 0 to 9 and 1 to 9: "0.5" and "9.9" pass, "3.0" and "10.2" fail.
        const std::string importance = cell(r, L.colImportance());
        EXPECT_TRUE(importance.size() == 3 && importance[0] >= '0' && importance[0] <= '9' &&
                    importance[1] == '.' && importance[2] >= '1' && importance[2] <= '9')
            << importance;
        for (int col : ratingColumns(L)) EXPECT_TRUE(isRating(cell(r, col))) << r << "," << col;
        EXPECT_TRUE(salesPoints.count(cell(r, L.colSalesPoint()))) << cell(r, L.colSalesPoint());
        // Derived values of the row.
        EXPECT_FALSE(cell(r, L.colRatio()).empty());
        // For derived values only their presence is checked; their figures come from the
        // recomputation.
        EXPECT_FALSE(cell(r, L.colAbsWeight()).empty());
        EXPECT_FALSE(cell(r, L.colRelWeight()).empty());
    }

    for (int k = 1; k <= L.t; ++k) {
        const int c = L.technicalColumn(k);
        const std::string name = (english ? "T. requirement " : "技术需求 ") + platform::ValueToText(k);
        // The technical name must appear both on the heading label numbered k + 1 and in the
        // grid's heading row.
        EXPECT_EQ(core::HeadingLabel(k + 1).caption(), name);
        EXPECT_EQ(cell(L.headingRow(), c), name);
        const std::string direction = cell(L.directionRow(), c);
        EXPECT_TRUE(direction.empty() || direction == "+" || direction == "-") << direction;
        for (int r : evaluationRows(L)) EXPECT_TRUE(isRating(cell(r, c))) << r << "," << c;
        const std::string target = cell(L.rowImprovementTarget(), c);
        ASSERT_TRUE(isRating(target)) << target;
        // The target follows the direction: with "+" it rises above the own rating unless that is
        // already 5, with "-" it falls below it unless that is 1, and with no direction it equals
        // it; own 3 with "+" allows only 4 or 5.
        const int own = number(cell(L.rowTechOwn(), c)), aim = number(target);
        if (direction == "+")
            EXPECT_TRUE(own == 5 ? aim == 5 : aim > own) << own << " -> " << aim;
        else if (direction == "-")
            EXPECT_TRUE(own == 1 ? aim == 1 : aim < own) << own << " -> " << aim;
        else
            EXPECT_EQ(aim, own);
        // Each column must hold at least one relation, and every cell's back colour must match its
        // text, white for an empty one.
        int related = 0;
        for (int j = 1; j <= L.c; ++j) {
            const std::string v = cell(L.customerRow(j), c);
            ASSERT_TRUE(relations.count(v)) << v;
            if (!v.empty()) ++related;
            EXPECT_EQ(grid.backColor(L.customerRow(j), c), relationColours.at(v)) << j << "," << k;
        }
        EXPECT_GE(related, 1) << "column " << k;
        EXPECT_FALSE(cell(L.rowAbsImportance(), c).empty());
        EXPECT_FALSE(cell(L.rowRelImportance(), c).empty());
    }
    // Called for its colour check only; a slot may carry any of the three marks.
    for (int slot = 1; slot <= core::RoofSlotCount(L.t); ++slot) markOf(slot);

    // Both charts carry the indexes of the competitors, the own company and the target.
    for (const char* name : {mw::kSatisfactionChart, mw::kEvaluationChart}) {
        // With two competitors each chart has 4 categories and with one competitor 3; ratings are
        // 1 to 5, so a positive sum shows that values were written.
        auto& chart = core::MainWin().get<platform::LineChart>(name);
        EXPECT_EQ(chart.categoryCount(), 4 - L.o) << name;
        double sum = 0;
        for (int i = 0; i < chart.categoryCount(); ++i) {
            chart.setCurrentCategory(i);
            sum += chart.value();
        }
        EXPECT_GT(sum, 0) << name;
    }
}

// ---- the rules on several shapes and seeds -------------------------------------------

struct Shape {
    int c, t, o;
};

// Lets gtest print a shape as "15x20x0" in failure messages.
void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.c << "x" << s.t << "x" << s.o;
}

class ExampleShapes : public ::testing::TestWithParam<Shape> {};

// Five seeds run one after another on the same house, so each run also starts from the house the
// previous example left.
TEST_P(ExampleShapes, EverySeedFollowsTheRules) {
    const Shape s = GetParam();
    start();
    build(s.c, s.t, s.o);
    for (std::uint32_t seed : {1u, 2u, 3u, 77u, 20240109u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        runExample(seed);
        expectExampleRules(false);
        // The example leaves the house unmodified, so the next seed runs without a save prompt;
        // the streamed text reads the first dialog and is only built when the check fails, that is
        // when one exists.
        EXPECT_TRUE(qfdtest::dialogs().shown().empty()) << qfdtest::dialogs().shown().front().text;
    }
    // The example fills the house it finds and keeps its shape.
    const HouseLayout L = core::CurrentLayout();
    EXPECT_EQ(L.c, s.c);
    EXPECT_EQ(L.t, s.t);
    EXPECT_EQ(L.o, s.o);
}

// Covers the largest house, the smallest with both competitor settings and one in between; each
// case is named like "3x3x1".
INSTANTIATE_TEST_SUITE_P(Houses, ExampleShapes,
                         ::testing::Values(Shape{15, 20, 0}, Shape{15, 20, 1}, Shape{3, 3, 0}, Shape{3, 3, 1},
                                           Shape{8, 13, 0}),
                         [](const auto& testInfo) {
                             const Shape& s = testInfo.param;
                             return std::to_string(s.c) + "x" + std::to_string(s.t) + "x" +
                                    std::to_string(s.o);
                         });

// ---- the order of the draws ------------------------------------------------------------

// What the documented order of draws writes, drawn here from a generator of the same seed.
struct Prediction {
    // A later put on the same cell replaces the earlier one, which is how the extra "9" or "3" of
    // a column with too few relations overrides the empty text drawn there.
    std::map<std::pair<int, int>, std::string> cells;
    std::vector<RoofMark> roof;
};

Prediction predict(const HouseLayout& L, std::uint32_t seed) {
    // A generator of the same seed reproduces the example only if every draw below happens in the
    // program's order with the same bounds; one draw too many or too few shifts every value after
    // it.
    start::ExampleRandom r(seed);
    Prediction p;
    auto put = [&](int row, int col, const std::string& v) { p.cells[{row, col}] = v; };
    for (int j = 1; j <= L.c; ++j) {
        const int row = L.customerRow(j);
        // Importance draws a whole part from 0 to 9 and tenths from 1 to 9, so draws of 4 and 7
        // write "4.7".
        const int whole = r.draw(0, 9);
        const int tenths = r.draw(1, 9);
        put(row, L.colImportance(), std::to_string(whole) + "." + std::to_string(tenths));
        for (int col : ratingColumns(L)) put(row, col, std::to_string(r.draw(1, 5)));
        // A draw of 1, 2 or 3 picks "1.0", "1.2" or "1.5".
        put(row, L.colSalesPoint(), std::vector<std::string>{"1.0", "1.2", "1.5"}[r.draw(1, 3) - 1]);
    }
    for (int k = 1; k <= L.t; ++k) {
        const int col = L.technicalColumn(k);
        // Of four outcomes, 2 means "+", 3 means "-", and 1 or 4 leave the direction empty, so
        // about half the columns have none.
        const int d = r.draw(1, 4);
        const std::string direction = d == 2 ? "+" : d == 3 ? "-" : "";
        put(L.directionRow(), col, direction);
        int own = 0;
        for (int row : evaluationRows(L)) {
            own = r.draw(1, 5);
            put(row, col, std::to_string(own));
        }
        // A target draw happens only when there is room: with "+", own 2 draws from 1 to 3 and
        // gives 3 to 5, while own 4 or 5 gives 5 with no draw; with "-", own 4 draws from 1 to 3
        // and gives 1 to 3, while own 1 or 2 gives 1 with no draw.
        int target = own;
        if (direction == "+") target = own <= 3 ? own + r.draw(1, 5 - own) : 5;
        if (direction == "-") target = own >= 3 ? own - r.draw(1, own - 1) : 1;
        put(L.rowImprovementTarget(), col, std::to_string(target));
    }
    // Relations are drawn column by column after all directions and targets. A draw from 1 to 2t
    // gives "1", "3" or "9" for 1, 2 or 3 and empty otherwise; for t = 20 a cell stays empty with
    // probability 37/40.
    for (int k = 1; k <= L.t; ++k) {
        const int col = L.technicalColumn(k);
        int written = 0;
        for (int j = 1; j <= L.c; ++j) {
            const int m = r.draw(1, 2 * L.t);
            const std::string v = m == 1 ? "1" : m == 2 ? "3" : m == 3 ? "9" : "";
            written += !v.empty();
            put(L.customerRow(j), col, v);
        }
        // A column with one relation gets a "9" and one without any gets a "3", each on a row
        // drawn from 1 to c; that row may be the one already written, which is then overwritten.
        if (written == 1) put(L.customerRow(r.draw(1, L.c)), col, "9");
        if (written == 0) put(L.customerRow(r.draw(1, L.c)), col, "3");
    }
    // Roof slots come last; a draw from 1 to t gives Positive for 1, Negative for 2 and None
    // otherwise, so for t = 3 each mark has probability 1/3.
    for (int slot = 1; slot <= core::RoofSlotCount(L.t); ++slot) {
        const int m = r.draw(1, L.t);
        p.roof.push_back(m == 1 ? RoofMark::Positive : m == 2 ? RoofMark::Negative : RoofMark::None);
    }
    return p;
}

TEST(Example, ValuesFollowTheDocumentedOrderOfDraws) {
    start();
    // A two-competitor and a one-competitor house, so both lists of rating columns and evaluation
    // rows are checked against the draws.
    for (const Shape s : {Shape{15, 20, 0}, Shape{6, 9, 1}}) {
        build(s.c, s.t, s.o);
        for (std::uint32_t seed : {5u, 4242u}) {
            SCOPED_TRACE(testing::Message() << s.c << "x" << s.t << "x" << s.o << " seed " << seed);
            runExample(seed);
            const Prediction p = predict(core::CurrentLayout(), seed);
            // Only predicted cells are compared; names and derived values are covered by
            // expectExampleRules.
            for (const auto& [at, text] : p.cells)
                EXPECT_EQ(cell(at.first, at.second), text) << at.first << "," << at.second;
            for (int slot = 1; slot <= static_cast<int>(p.roof.size()); ++slot)
                EXPECT_EQ(markOf(slot), p.roof[static_cast<std::size_t>(slot - 1)]) << "slot " << slot;
        }
    }
}

// Draws houses directly with a generator rather than through the window; equal seeds must give
// equal relations and roof, and seeds 9 and 10 different relations.
TEST(Example, TheSameSeedDrawsTheSameHouseAndAnotherSeedAnother) {
    const HouseLayout L{15, 20, 0};
    start::ExampleRandom a(9), b(9), c(10);
    const start::ExampleHouse first = start::DrawExampleHouse(L, false, a);
    const start::ExampleHouse again = start::DrawExampleHouse(L, false, b);
    const start::ExampleHouse other = start::DrawExampleHouse(L, false, c);
    EXPECT_EQ(first.relations, again.relations);
    EXPECT_EQ(first.roof, again.roof);
    EXPECT_NE(first.relations, other.relations);
}

// With three technical requirements each pair is positive, negative or
// unmarked with probability 1/3; over 3000 examples every share lies within a
// margin of about five standard deviations.
TEST(Example, RoofPairsOfThreeRequirementsAreEquallyLikelyEachWay) {
    const HouseLayout L{5, 3, 0};
    constexpr int kRuns = 3000;
    // counts[slot][mark] indexes by the mark's integer value, so it relies on RoofMark's three
    // values converting to 0, 1 and 2.
    int counts[3][3] = {};
    for (int seed = 1; seed <= kRuns; ++seed) {
        start::ExampleRandom r(static_cast<std::uint32_t>(seed));
        const start::ExampleHouse h = start::DrawExampleHouse(L, false, r);
        ASSERT_EQ(h.roof.size(), 3u);
        for (int slot = 0; slot < 3; ++slot)
            ++counts[slot][static_cast<int>(h.roof[static_cast<std::size_t>(slot)])];
    }
    for (int slot = 0; slot < 3; ++slot)
        for (int mark = 0; mark < 3; ++mark) {
            const double share = static_cast<double>(counts[slot][mark]) / kRuns;
            // The standard deviation of a share is sqrt((1/3)(2/3)/3000), about 0.0086, so the
            // margin of 0.045 is about 5.2 of them.
            EXPECT_NEAR(share, 1.0 / 3, 0.045) << "slot " << slot + 1 << " mark " << mark;
        }
}

// Every technical column relates to a customer requirement, also where few
// rows leave most columns without a drawn one: such a column gets a single
// "3", a column with a single drawn one a "9".
TEST(Example, EveryTechnicalColumnRelates) {
    // With 3 rows and 20 columns a cell holds a relation with probability 3/40, so a column draws
    // none with probability (37/40)^3, about 0.79, and the fallback "3" is common over 300 seeds.
    const HouseLayout L{3, 20, 0};
    int onlyModerate = 0, withStrong = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        start::ExampleRandom r(seed);
        const start::ExampleHouse h = start::DrawExampleHouse(L, false, r);
        for (int k = 0; k < L.t; ++k) {
            // A multiset keeps duplicates, so a column with two drawn "3" values does not count as
            // holding a single "3".
            std::multiset<std::string> values;
            for (int j = 0; j < L.c; ++j) {
                const std::string& v = h.relations[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
                if (!v.empty()) values.insert(v);
            }
            ASSERT_FALSE(values.empty()) << "seed " << seed << " column " << k + 1;
            if (values == std::multiset<std::string>{"3"}) ++onlyModerate;
            if (values.count("9")) ++withStrong;
        }
    }
    EXPECT_GT(onlyModerate, 0);
    EXPECT_GT(withStrong, 0);
}

// ---- names and rows of the competitors ---------------------------------------------------

TEST(Example, OneCompetitorEnglishNamesAndRows) {
    platform::Window& w = start();
    // English is chosen before the house is built and filled, so both the built labels and the
    // example's texts are English.
    choose(mw::menu::kEnglish);
    build(4, 5, 1);
    runExample(31);
    const HouseLayout L = core::CurrentLayout();
    EXPECT_EQ(core::HeadingLabel(22).caption(), "Competitor A");
    EXPECT_EQ(core::HeadingLabel(23).caption(), "Your company");
    EXPECT_EQ(cell(L.headingRow(), L.colRatingA()), "Competitor A");
    EXPECT_EQ(cell(L.headingRow(), L.colOwn()), "Your company");
    // With one competitor the target column's heading cell stays empty.
    EXPECT_EQ(cell(L.headingRow(), L.colTarget()), "");
    EXPECT_EQ(cell(L.rowTechA(), L.nameColumn()), "Competitor A");
    EXPECT_EQ(cell(L.rowTechOwn(), L.nameColumn()), "Your company");
    EXPECT_EQ(cell(L.rowImprovementTarget(), L.nameColumn()), "Design targets");
    EXPECT_EQ(w.editBox(mw::kDescriptionBox).content(),
              "Project name:\r\n\r\nDescription:\r\n\r\nOperator:\r\n\r\nDate:\r\n\r\nRemark:");
    EXPECT_EQ(w.label(mw::kTechnicalCornerCaption).caption(), "Technical\r\nRequirements");
    EXPECT_EQ(w.label(mw::kCustomerCornerCaption).caption(), "Customer\r\nRequirements");
    EXPECT_EQ(w.caption(), "Quality Function Deployment (QFD  " + g.versionText + ") - Untitled.qfd");
    // rfind from position 0 returning 0 means the pane text starts with the prefix; the seconds
    // after it vary.
    EXPECT_TRUE(w.statusBar(mw::kStatusBar).text(mw::kTimingPane).rfind("Time Consumption (Example): ", 0) ==
                0);
    expectExampleRules(true);
}

TEST(Example, TwoCompetitorChineseNamesAndRows) {
    platform::Window& w = start();
    build(3, 4, 0);
    runExample(8);
    const HouseLayout L = core::CurrentLayout();
    // The three names in column order, checked on heading labels 22 to 24, in the heading row and
    // in the name column of the evaluation rows.
    const char* names[] = {"竞争对手 A", "竞争对手 B", "贵公司"};
    const int columns[] = {L.colRatingA(), L.colRatingB(), L.colOwn()};
    const int rows[] = {L.rowTechA(), L.rowTechB(), L.rowTechOwn()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(core::HeadingLabel(22 + i).caption(), names[i]);
        EXPECT_EQ(cell(L.headingRow(), columns[i]), names[i]);
        EXPECT_EQ(cell(rows[i], L.nameColumn()), names[i]);
    }
    EXPECT_EQ(cell(L.rowImprovementTarget(), L.nameColumn()), "改进目标");
    EXPECT_EQ(w.editBox(mw::kDescriptionBox).content(),
              "项目名称：\r\n\r\n项目描述：\r\n\r\n制作人：\r\n\r\n日期：\r\n\r\n备注：");
    EXPECT_EQ(w.label(mw::kTechnicalCornerCaption).caption(), "技术\r\n需求");
    EXPECT_EQ(w.label(mw::kCustomerCornerCaption).caption(), "客户\r\n需求");
    EXPECT_EQ(w.caption(), "质量功能展开（QFD  " + g.versionText + "）- 未命名.qfd");
}

// ---- what the example leaves -------------------------------------------------------------

bool saveDisabled() {
    // Save counts as disabled when the toolbar's state for the Save button has the disabled bit
    // set.
    return (core::MainWin().toolBar(mw::kToolbar).state(mw::kSaveButton) & platform::ToolBar::kDisabled) != 0;
}

TEST(Example, LeavesAnUntitledUnmodifiedHouseWithoutHistoryOrPendingWork) {
    platform::Window& w = start();
    build(5, 6, 0);
    // A saved document with an undo history, autosave, a pending update
    // check and the top-three marks on.
    g.documentPath = qfdtest::programDir() + "/saved.qfd";
    // openedPath is set too, so the test can show the example clears documentPath but leaves
    // openedPath.
    g.openedPath = g.documentPath;
    w.setCaption(core::MainWindowCaption(g.documentPath));
    // Two undo records, then one undo, leave both the undo and the redo stack non-empty.
    editing::PushUndoRecord(7, 7, 1, 1, "9", editing::kCellText);
    editing::PushUndoRecord(7, 8, 1, 1, "3", editing::kCellText);
    editing::PerformUndo();
    ASSERT_GT(g.undoStack.count(), 0);
    ASSERT_GT(g.redoStack.count(), 0);
    // Writing "5" into the autosave box starts the autosave timer, as the next assertion requires.
    w.editBox(mw::kAutosaveBox).setContent("5");
    ASSERT_GT(w.timer(mw::kAutosaveTimer).period(), 0);
    w.timer(mw::kUpdateCheckTimer).setPeriod(1500);
    w.menuItem(mw::menu::kMarkTopThree).setChecked(true);
    core::WritePane(mw::kLastSavePane, "Last time (Manual): 08:00:00");
    core::SetSaveEnabled(true);
    // Heights and the positive-mode box are taken before the example, which must leave them alone.
    const int roofHeight = g.roofHeight, rowHeight = g.rowHeight;
    const bool positiveMode = w.checkBox(mw::kPositiveModeBox).checked();

    runExample(3);

    EXPECT_EQ(w.caption(), core::MainWindowCaption(""));
    EXPECT_FALSE(core::IsModified());
    EXPECT_TRUE(saveDisabled());
    EXPECT_EQ(g.documentPath, "");
    EXPECT_EQ(g.openedPath, qfdtest::programDir() + "/saved.qfd");
    EXPECT_EQ(g.undoStack.count(), 0);
    EXPECT_EQ(g.redoStack.count(), 0);
    EXPECT_TRUE(w.menuItem(mw::menu::kUndo).disabled());
    EXPECT_TRUE(w.menuItem(mw::menu::kRedo).disabled());
    EXPECT_EQ(w.editBox(mw::kAutosaveBox).content(), "");
    EXPECT_EQ(w.timer(mw::kAutosaveTimer).period(), 0);
    EXPECT_EQ(w.timer(mw::kUpdateCheckTimer).period(), 0);
    EXPECT_FALSE(w.menuItem(mw::menu::kMarkTopThree).checked());
    auto& bar = w.statusBar(mw::kStatusBar);
    EXPECT_EQ(bar.text(mw::kLastSavePane), "");
    EXPECT_EQ(w.label(mw::kLastSaveFooter).caption(), "");
    // "秒" takes three bytes in UTF-8, so the pane text's last three bytes are compared with it.
    EXPECT_EQ(bar.text(mw::kTimingPane).rfind("耗时（示例）：", 0), 0u) << bar.text(mw::kTimingPane);
    EXPECT_EQ(bar.text(mw::kTimingPane).substr(bar.text(mw::kTimingPane).size() - 3), "秒");
    // The footer label repeats the pane text exactly.
    EXPECT_EQ(w.label(mw::kTimingFooter).caption(), bar.text(mw::kTimingPane));
    EXPECT_TRUE(w.label(mw::kTechnicalCornerCaption).visible());
    EXPECT_TRUE(w.label(mw::kCustomerCornerCaption).visible());
    EXPECT_FALSE(w.label(mw::kBusyBar).visible());
    EXPECT_FALSE(w.disabled());
    EXPECT_EQ(g.roofHeight, roofHeight);
    EXPECT_EQ(g.rowHeight, rowHeight);
    EXPECT_EQ(w.checkBox(mw::kPositiveModeBox).checked(), positiveMode);

    // The untitled house is saved under a new name.
    qfdtest::dialogs().queueText(std::nullopt);
    // The empty answer queued for the text dialog cancels Save as, so the file dialog is shown for
    // the untitled house and nothing is written.
    choose(mw::menu::kSave);
    ASSERT_FALSE(qfdtest::dialogs().shown().empty());
    EXPECT_EQ(qfdtest::dialogs().shown().back().kind, "file");
    EXPECT_EQ(qfdtest::dialogs().shown().back().style, 1);
}

// The grid's texts and the caption, to compare a house before and after.
struct Snapshot {
    // All cell texts row by row, then the window caption; the defaulted == compares both.
    std::vector<std::string> cells;
    std::string caption;
    bool operator==(const Snapshot&) const = default;
};
Snapshot snapshot() {
    Snapshot s;
    platform::AdvancedGrid& grid = core::Grid();
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c) s.cells.push_back(grid.cellText(r, c));
    s.caption = core::MainWin().caption();
    return s;
}

struct PromptCase {
    const char* name;
    // A button id answering the save prompt.
    int answer;
    const char* saveTarget; // "": untitled (Save as, cancelled); "folder": a write that fails; "file": saved
    // Whether the example is expected to have filled the house.
    bool filled;
};

void PrintTo(const PromptCase& c, std::ostream* os) {
    *os << c.name;
}

class SavePromptAnswer : public ::testing::TestWithParam<PromptCase> {};

TEST_P(SavePromptAnswer, DecidesWhetherTheExampleRuns) {
    const PromptCase p = GetParam();
    platform::Window& w = start();
    build(4, 4, 0);
    // The path is the target name plus ".qfd" in the program's directory; for "folder" a directory
    // is made there so writing the file fails, and for "" the document stays untitled and the path
    // is only checked not to be a file.
    const std::string target = p.saveTarget;
    const std::string path = qfdtest::programDir() + "/" + target + ".qfd";
    if (target == "folder") std::filesystem::create_directory(path);
    if (!target.empty()) {
        g.documentPath = path;
        w.setCaption(core::MainWindowCaption(path));
    }
    // Typing into the first customer row and marking the document modified makes the example ask
    // to save first, and gives the snapshot a cell the example must overwrite if it runs.
    core::Grid().setCellText(core::CurrentLayout().customerRow(1), 0, "typed by the user");
    core::MarkModified();
    const Snapshot before = snapshot();

    auto& d = qfdtest::dialogs();
    // Answers are queued in the order the dialogs appear: the prompt first, then for Yes either
    // the Save as name, cancelled when untitled, or OK for the message that follows a titled save.
    d.queueButton(p.answer);
    if (p.answer == platform::kIdYes && target.empty()) d.queueText(std::nullopt);       // Save as cancelled
    if (p.answer == platform::kIdYes && !target.empty()) d.queueButton(platform::kIdOk); // failed / saved
    runExample(11);

    ASSERT_FALSE(d.shown().empty());
    EXPECT_EQ(d.shown().front().text, "是否保存修改？");
    EXPECT_EQ(d.shown().front().style, 51);
    EXPECT_EQ(d.shown().front().owner, mw::kWindow);
    // No queued answer is left over, so exactly the expected dialogs were shown.
    EXPECT_EQ(d.pending(), 0u);
    if (p.filled) {
        EXPECT_NE(snapshot(), before);
        EXPECT_EQ(w.caption(), core::MainWindowCaption(""));
        expectExampleRules(false);
    } else {
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(core::IsModified());
    }
    // A regular file exists only when Yes saved to a titled path; the folder stays a directory and
    // the untitled case writes nothing.
    EXPECT_EQ(std::filesystem::is_regular_file(path), target == "file" && p.answer == platform::kIdYes);
}

// Cancel, a cancelled Save as and a failed write leave the house as it was; No and a successful
// save let the example run.
INSTANTIATE_TEST_SUITE_P(Answers, SavePromptAnswer,
                         ::testing::Values(PromptCase{"Cancel", platform::kIdCancel, "file", false},
                                           PromptCase{"No", platform::kIdNo, "file", true},
                                           PromptCase{"YesSaved", platform::kIdYes, "file", true},
                                           PromptCase{"YesSaveAsCancelled", platform::kIdYes, "", false},
                                           PromptCase{"YesWriteFailed", platform::kIdYes, "folder", false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- the start window and the closing second ------------------------------------------------

// Stands in for the start window: a window of that name, hidden.
platform::Window& loadStartWindow() {
    // Registers a 300 by 200 definition only when none exists, so a later call reuses it, and
    // loads the window owned by the main window.
    if (!platform::FindWindowDef(sw::kWindow)) {
        platform::WindowDef def;
        def.name = sw::kWindow;
        def.width = 300;
        def.height = 200;
        EXPECT_TRUE(platform::RegisterWindowDef(def));
    }
    platform::Window* s = platform::WindowLoad(sw::kWindow, &core::MainWin());
    return *s;
}

TEST(Example, TheStartWindowTakesNoInputUntilTheClosingSecondHasPassed) {
    platform::Window& w = start();
    platform::Window& startWindow = loadStartWindow();
    // Seen at the moment the example writes the description.
    bool startDisabled = false, mainDisabled = false;
    // The handler fires when the example writes the description box, a point at which both windows
    // must be disabled.
    platform::ReplaceBindingForTesting(mw::kWindow, mw::kDescriptionBox, platform::Event::ContentChanged,
                                       [&](platform::EventArgs&) {
                                           startDisabled = startWindow.disabled();
                                           mainDisabled = w.disabled();
                                       });
    core::MarkModified();
    // The document is modified, so the prompt appears; No discards the changes and lets the
    // example run.
    qfdtest::dialogs().queueButton(platform::kIdNo);
    const std::uint64_t before = platform::ClockNow();
    runExample(4);
    EXPECT_TRUE(startDisabled);
    EXPECT_TRUE(mainDisabled);
    EXPECT_FALSE(startWindow.disabled());
    EXPECT_FALSE(w.disabled());
    // The prompt is the start window's while it is loaded.
    ASSERT_FALSE(qfdtest::dialogs().shown().empty());
    EXPECT_EQ(qfdtest::dialogs().shown().front().owner, sw::kWindow);
    // The closing second passed on the program's clock, which the test moves on.
    EXPECT_GE(platform::ClockNow() - before, 1000u);
    // Replaces the handler with one capturing nothing, so no later write to the description box
    // reaches this test's locals after they are gone.
    platform::ReplaceBindingForTesting(mw::kWindow, mw::kDescriptionBox, platform::Event::ContentChanged,
                                       [](platform::EventArgs&) {});
}

} // namespace
