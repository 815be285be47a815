// Validation of the input regions and the recomputation of the derived values,
// the scores and the two line charts, driven through the program's own entries
// on a real main window.
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/recompute.h"
#include "platform/chart.h"
#include "platform/controls.h"
#include "platform/runtime.h"
#include "program/program.h"
#include "tests/support/grid_driver.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include "resources/compare_window.h"
#include "resources/main_window.h"
#include <functional>
#include <string>
#include <vector>

namespace cmpw = resources::compare_window;
namespace mw = resources::main_window;

namespace {

using core::g;
using Rows = std::vector<std::vector<std::string>>;

// One house's inputs as texts, where an empty string leaves the cell empty. build places them into
// a freshly built grid whose shape comes from c, t and o. Nothing here checks that the vector
// sizes agree with the counts; build writes exactly what the vectors hold.
struct House {
    // These are copied into g.customerCount, g.technicalCount and g.singleCompetitor before the
    // house is built. o = 1 drops competitor B, so each ratings row has three entries (A, own,
    // target) and the sales column moves from t+12 to t+11.
    int c = 3, t = 3, o = 0;
    Rows relations;                      // c rows of t texts
    std::vector<std::string> importance; // c
    Rows ratings;                        // c rows: A, B (two competitors), own, target
    std::vector<std::string> sales;      // c
    Rows technical;                      // A, B (two competitors), own, improvement target; t each
    std::vector<std::string> names;      // heading labels 22 to 24-o
};

// The house of the worked example: two competitors, three by three.
House workedExample() {
    House h;
    // Relationship column sums here are 9+1 = 10, 3+9 = 12 and 1+9 = 10. The evaluation scores
    // weight the technical ratings by these sums.
    h.relations = {{"9", "", "1"}, {"", "3", "9"}, {"1", "9", ""}};
    h.importance = {"5", "3", "2"};
    h.ratings = {{"3", "2", "3", "4"}, {"4", "5", "2", "3"}, {"2", "3", "4", "4"}};
    h.sales = {"1.2", "1", "1.5"};
    h.technical = {{"3", "2", "4"}, {"4", "3", "2"}, {"2", "5", "3"}, {"4", "5", "4"}};
    h.names = {"Alpha", "Beta", "Us"};
    return h;
}

// Every cell read and write in these tests goes through the house grid that core::Grid returns.
platform::AdvancedGrid& grid() {
    return core::Grid();
}
std::string text(int row, int col) {
    return grid().cellText(row, col);
}

// Menu choices such as the language are made through the same helper the program's menus use.
constexpr auto chooseMenuItem = &qfdtest::ChooseMenuItem;

// Builds an empty house of the counts and writes the inputs that are given.
void build(const House& h) {
    // build starts the program itself, so each case begins from a fresh start. The counts must be
    // in g before BuildHouse reads them.
    qfdtest::StartProgram();
    g.customerCount = h.c;
    g.technicalCount = h.t;
    g.singleCompetitor = h.o;
    // ASSERT_TRUE inside a void helper leaves build only; the calling test carries on, and its
    // later expectations then fail.
    ASSERT_TRUE(core::BuildHouse());
    qfdtest::settle();
    auto& gr = grid();
    // Layout for t = 3, o = 0: relations fill rows 7.. and columns 7.., importance sits in column
    // 6, ratings in columns 10 to 13, sales in column 15, and technical rows in rows c+9 to c+12.
    for (std::size_t j = 0; j < h.relations.size(); ++j)
        for (std::size_t k = 0; k < h.relations[j].size(); ++k)
            gr.setCellText(static_cast<int>(j) + 7, static_cast<int>(k) + 7, h.relations[j][k]);
    for (std::size_t j = 0; j < h.importance.size(); ++j)
        gr.setCellText(static_cast<int>(j) + 7, 6, h.importance[j]);
    for (std::size_t j = 0; j < h.ratings.size(); ++j)
        for (std::size_t m = 0; m < h.ratings[j].size(); ++m)
            gr.setCellText(static_cast<int>(j) + 7, h.t + 7 + static_cast<int>(m), h.ratings[j][m]);
    for (std::size_t j = 0; j < h.sales.size(); ++j)
        gr.setCellText(static_cast<int>(j) + 7, h.t + 12 - h.o, h.sales[j]);
    for (std::size_t r = 0; r < h.technical.size(); ++r)
        for (std::size_t k = 0; k < h.technical[r].size(); ++k)
            gr.setCellText(h.c + 9 + static_cast<int>(r), static_cast<int>(k) + 7, h.technical[r][k]);
    // Names go into heading labels 22 onward, not into the grid. The run's name copy moves them to
    // column 0 of the technical rows.
    for (std::size_t i = 0; i < h.names.size(); ++i)
        core::HeadingLabel(22 + static_cast<int>(i)).setCaption(h.names[i]);
    // With this flag at 1 the run copies label captions into the grid's name cells.
    // CompetitorNamesFollowTheLastClickedSide shows that 0 copies the other way.
    g.competitorNamesFromLabels = 1;
    // Messages raised while building are dropped, so a test sees only the messages of the run it
    // starts.
    qfdtest::dialogs().clearShown();
}

// Both bounds are inclusive: column(6, 7, 9) returns the three importance texts.
std::vector<std::string> column(int col, int row1, int row2) {
    std::vector<std::string> v;
    for (int r = row1; r <= row2; ++r) v.push_back(text(r, col));
    return v;
}
std::vector<std::string> row(int r, int col1, int col2) {
    std::vector<std::string> v;
    for (int c = col1; c <= col2; ++c) v.push_back(text(r, c));
    return v;
}
using Texts = std::vector<std::string>;

// The title, category names and values read back from one line chart.
struct ChartContent {
    std::string title;
    std::vector<std::string> names;
    std::vector<double> values;
};
// Each category is read by making it current first, because categoryName and value report only the
// current one. The chart is left on its last category.
ChartContent chart(const char* name) {
    auto& ch = core::MainWin().get<platform::LineChart>(name);
    ChartContent out{ch.title(), {}, {}};
    for (int i = 0; i < ch.categoryCount(); ++i) {
        ch.setCurrentCategory(i);
        out.names.push_back(ch.categoryName());
        out.values.push_back(ch.value());
    }
    return out;
}

// ---------------------------------------------------------------------------
// Derived values

TEST(Recompute, WorkedExampleTwoCompetitors) {
    build(workedExample());
    // Worked numbers: each ratio is target / own, so 4/3 gives 1.333. Each weight is importance ×
    // ratio × sales, so 5 × 1.333 × 1.2 = 7.998 gives 8.0, and its relative weight is 8 / 15.5 =
    // 0.516. Each technical importance sums importance × relation, so 5×9 + 2×1 = 47, and its
    // relative value is 47 / 106 = 0.443.
    core::RecomputeHouse();
    const int c = 3, t = 3;
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());

    ASSERT_EQ(g.relationColumnSums.size(), 3);
    EXPECT_EQ(g.relationColumnSums(1), 10);
    EXPECT_EQ(g.relationColumnSums(2), 12);
    EXPECT_EQ(g.relationColumnSums(3), 10);

    EXPECT_EQ(column(6, 7, 9), (Texts{"5.0", "3.0", "2.0"}));
    EXPECT_EQ(column(t + 12, 7, 9), (Texts{"1.2", "1.0", "1.5"}));
    EXPECT_EQ(column(t + 11, 7, 9), (Texts{"1.333", "1.500", "1.000"}));
    EXPECT_EQ(column(t + 13, 7, 9), (Texts{"8.0", "4.5", "3.0"}));
    EXPECT_EQ(column(t + 14, 7, 9), (Texts{"0.516", "0.290", "0.194"}));
    EXPECT_EQ(row(c + 7, 7, 9), (Texts{"47.0", "27.0", "32.0"}));
    EXPECT_EQ(row(c + 8, 7, 9), (Texts{"0.443", "0.255", "0.302"}));
    // Satisfaction for each rating column is Σ importance × rating / 5 / Σ importance. For A: (5×3
    // + 3×4 + 2×2) / 5 / 10 = 0.620.
    EXPECT_EQ(row(c + 7, t + 7, t + 10), (Texts{"0.620", "0.620", "0.580", "0.740"}));
    // Evaluation for each technical row is Σ rating × relation column sum / 5 / Σ column sums. For
    // A: (3×10 + 2×12 + 4×10) / 5 / 32 = 0.5875, written 0.588.
    EXPECT_EQ(column(t + 7, c + 9, c + 12), (Texts{"0.588", "0.600", "0.688", "0.875"}));

    // The scores are the satisfaction and evaluation values × 100, in that order: entries 1 to 4
    // come from the satisfaction row, 5 to 8 from the evaluation column.
    const float scores[8] = {62, 62, 58, 74, 58.8f, 60, 68.8f, 87.5f};
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(g.currentScores(i), scores[i - 1]) << "entry " << i;

    // Names copied from the heading labels into the name cells.
    EXPECT_EQ(column(0, c + 9, c + 11), (Texts{"Alpha", "Beta", "Us"}));

    ChartContent one = chart(mw::kSatisfactionChart);
    // The satisfaction chart takes its title from the cell below the satisfaction values, (c+8,
    // t+7).
    EXPECT_EQ(one.title, text(c + 8, t + 7));
    EXPECT_EQ(one.title, core::IsEnglish() ? "Customer satisfaction" : "客户满意度");
    // The last category's name comes from heading label 25, not from a grid cell.
    EXPECT_EQ(one.names, (Texts{"Alpha", "Beta", "Us", core::HeadingLabel(25).caption()}));
    EXPECT_EQ(one.values, (std::vector<double>{0.62, 0.62, 0.58, 0.74}));
    ChartContent two = chart(mw::kEvaluationChart);
    const std::string l30 = core::HeadingLabel(30).caption(), l31 = core::HeadingLabel(31).caption();
    EXPECT_EQ(two.title, core::IsEnglish() ? l30 + " " + l31 : l30 + l31);
    // In the evaluation chart the last name is read from the target row's name cell in column 0.
    EXPECT_EQ(two.names, (Texts{"Alpha", "Beta", "Us", text(c + 12, 0)}));
    EXPECT_EQ(two.values, (std::vector<double>{0.588, 0.6, 0.688, 0.875}));
    EXPECT_TRUE(core::MainWin().control(mw::kSatisfactionChart).visible());
    EXPECT_TRUE(core::MainWin().control(mw::kEvaluationChart).visible());
}

TEST(Recompute, EnglishChartTitleJoinsTheCaptionsWithABlank) {
    // The language is chosen before build, which calls StartProgram again. The expected titles
    // show that the choice is still in force at the run.
    qfdtest::StartProgram();
    chooseMenuItem(mw::menu::kEnglish);
    ASSERT_TRUE(core::IsEnglish());
    build(workedExample());
    core::RecomputeHouse();
    EXPECT_EQ(chart(mw::kSatisfactionChart).title, "Customer satisfaction");
    EXPECT_EQ(chart(mw::kEvaluationChart).title,
              core::HeadingLabel(30).caption() + " " + core::HeadingLabel(31).caption());
}

TEST(Recompute, OneCompetitorHouse) {
    House h;
    h.o = 1;
    h.relations = {{"9", "3", ""}, {"", "1", "9"}, {"3", "", "1"}};
    h.importance = {"4", "2.5", "1"};
    h.ratings = {{"2", "3", "5"}, {"4", "4", "4"}, {"1", "", "3"}}; // A, own, target
    h.sales = {"1.5", "1", "1.2"};
    h.technical = {{"2", "4", "1"}, {"3", "3", "5"}, {"5", "4", "5"}}; // A, own, target
    h.names = {"Alpha", "Us"};
    build(h);
    // With one competitor only labels 22 and 23 are copied. This caption must not reach the grid.
    core::HeadingLabel(24).setCaption("unused");
    // Slots 2 and 6 belong to competitor B. Seeding them shows that a one-competitor run leaves
    // them unchanged.
    g.currentScores(2) = 11;
    g.currentScores(6) = 22;
    core::RecomputeHouse();
    const int c = 3, t = 3;
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
    // The one-competitor layout is c+12 rows by t+14 columns: ratings are t+7 to t+9, ratio t+10,
    // sales t+11, weight t+12 and relative weight t+13.
    ASSERT_EQ(grid().rowCount(), c + 12);
    ASSERT_EQ(grid().columnCount(), t + 14);

    EXPECT_EQ(column(6, 7, 9), (Texts{"4.0", "2.5", "1.0"}));
    EXPECT_EQ(column(t + 11, 7, 9), (Texts{"1.5", "1.0", "1.2"}));
    // Row 3 has no own rating, so its ratio is the fixed text 1.000 rather than a quotient.
    EXPECT_EQ(column(t + 10, 7, 9), (Texts{"1.667", "1.000", "1.000"}));
    // 4 x 1.667 x 1.5 = 10.002; the row without an own rating has no weight.
    EXPECT_EQ(column(t + 12, 7, 9), (Texts{"10.0", "2.5", "0.0"}));
    EXPECT_EQ(column(t + 13, 7, 9), (Texts{"0.800", "0.200", "0.000"}));
    // 4×9 + 1×3 = 39, 4×3 + 2.5×1 = 14.5 and 2.5×9 + 1×1 = 23.5, so the relative values are 39 /
    // 77 = 0.506 and so on.
    EXPECT_EQ(row(c + 7, 7, 9), (Texts{"39.0", "14.5", "23.5"}));
    EXPECT_EQ(row(c + 8, 7, 9), (Texts{"0.506", "0.188", "0.305"}));
    // Satisfaction sums 19, 22, 33 over 5 x 7.5; evaluation sums 50, 98, 126 over 5 x 26.
    EXPECT_EQ(row(c + 7, t + 7, t + 9), (Texts{"0.507", "0.587", "0.880"}));
    EXPECT_EQ(column(t + 7, c + 9, c + 11), (Texts{"0.385", "0.754", "0.969"}));

    EXPECT_EQ(g.currentScores(1), 50.7f);
    EXPECT_EQ(g.currentScores(2), 11.0f) << "competitor B is left alone";
    EXPECT_EQ(g.currentScores(3), 58.7f);
    EXPECT_EQ(g.currentScores(4), 88.0f);
    EXPECT_EQ(g.currentScores(5), 38.5f);
    EXPECT_EQ(g.currentScores(6), 22.0f) << "competitor B is left alone";
    EXPECT_EQ(g.currentScores(7), 75.4f);
    EXPECT_EQ(g.currentScores(8), 96.9f);

    // Only labels 22 and 23 take part in the name copy: (c+11, 0) keeps its caption.
    EXPECT_EQ(column(0, c + 9, c + 10), (Texts{"Alpha", "Us"}));
    // This cell's default caption depends on the language, and the run leaves it as built.
    EXPECT_EQ(text(c + 11, 0), core::IsChinese() ? "改进目标" : "Design targets");

    ChartContent one = chart(mw::kSatisfactionChart);
    EXPECT_EQ(one.names, (Texts{"Alpha", "Us", core::HeadingLabel(25).caption()}));
    EXPECT_EQ(one.values, (std::vector<double>{0.507, 0.587, 0.88}));
    ChartContent two = chart(mw::kEvaluationChart);
    EXPECT_EQ(two.names, (Texts{"Alpha", "Us", text(c + 11, 0)}));
    EXPECT_EQ(two.values, (std::vector<double>{0.385, 0.754, 0.969}));
}

// Small houses whose results depend on the exact arithmetic: each expected
// text differs from what a plainer computation gives.
struct ArithmeticCase {
    const char* what;
    House house;
    // The cell is given in the two-competitor 3 by 3 layout: (10, 10) is A's satisfaction, (11,
    // 7..8) the relative technical importances, and (7, 14), (7, 16) and (7, 17) the first row's
    // ratio, weight and relative weight.
    int row, col; // the cell to look at
    const char* expected;
};

// Only the importances and competitor A's ratings are filled. B, own and target stay empty, so
// only cell (10, 10) carries the case.
House importancesAndRatingsA(std::vector<std::string> importance, std::vector<std::string> ratingsA) {
    House h;
    h.importance = std::move(importance);
    for (const std::string& r : ratingsA) h.ratings.push_back({r, "", "", ""});
    return h;
}

TEST(Recompute, ArithmeticIsExact) {
    House techImportance;
    // Absolute technical importances 0.3 and 4.5: their single-precision sum is
    // a little above 4.8, so 0.3 / sum = 0.0624999... and 4.5 / sum = 0.93749...;
    // double sums give 0.063 and 0.938.
    techImportance.importance = {"0.1", "0.5", ""};
    // The relations 3 and 9 give the absolute technical importances 0.1 × 3 = 0.3 and 0.5 × 9 =
    // 4.5.
    techImportance.relations = {{"3", "", ""}, {"", "9", ""}, {"", "", ""}};

    House doubleRounding;
    // 0.5 x 0.333 x 1.5 = 0.24975: rounded to 0.250 first, then written 0.3 (not 0.2).
    doubleRounding.importance = {"0.5", "1", "1"};
    // Row 1 has own 3 and target 1, so its ratio is 1/3, written 0.333. Rows 2 and 3 have ratio 1
    // and weight 1 × 1 × 1 = 1.
    doubleRounding.ratings = {{"", "", "3", "1"}, {"", "", "1", "1"}, {"", "", "1", "1"}};
    doubleRounding.sales = {"1.5", "1", "1"};

    House ratioReadBack;
    // The weight uses the written ratio 0.333, not 1/3: 1.1 x 0.333 x 1.5 = 0.549 gives 0.5 (1/3 gives
    // 0.55, written 0.6); the relative weight reads the written 0.5 back: 0.5 / 1.5 = 0.333.
    ratioReadBack.importance = {"1.1", "1", ""};
    // Row 3 has no ratings, so its weight is 0. The weight sum is then 0.5 + 1 = 1.5, which gives
    // the relative weights 0.333 and 0.667.
    ratioReadBack.ratings = {{"", "", "3", "1"}, {"", "", "1", "1"}, {"", "", "", ""}};
    ratioReadBack.sales = {"1.5", "1", "1"};

    const std::vector<ArithmeticCase> cases = {
        // Importances 3.4, 2.4, 7; satisfaction sum 28; 28 / 5 / 12.8 = 0.4375 exactly, but the
        // single-precision importance sum lies above 12.8: 0.437 (double sums give 0.438).
        {"single-precision importance sum", importancesAndRatingsA({"3.4", "2.4", "7"}, {"2", "3", "2"}), 10,
         10, "0.437"},
        // 13.6 / 5 / 12.8 = 0.2125: the division by 5 in double on the single-precision sum gives
        // 0.213 (dividing by 5 in single precision gives 0.212).
        {"division by 5 first, in double", importancesAndRatingsA({"7.5", "0.8", "4.5"}, {"1", "2", "1"}), 10,
         10, "0.213"},
        {"single-precision technical importance sum", techImportance, 11, 7, "0.062"},
        {"technical importance sum, second column", techImportance, 11, 8, "0.937"},
        {"absolute weight rounded twice", doubleRounding, 7, 16, "0.3"},
        {"ratio of the double-rounding row", doubleRounding, 7, 14, "0.333"},
        {"absolute weight from the written ratio", ratioReadBack, 7, 16, "0.5"},
        {"relative weight from the written weight", ratioReadBack, 7, 17, "0.333"},
        {"relative weight of the second row", ratioReadBack, 8, 17, "0.667"},
    };
    // Each case builds its own house from scratch, so cases cannot leak into each other.
    for (const ArithmeticCase& k : cases) {
        SCOPED_TRACE(k.what);
        build(k.house);
        core::RecomputeHouse();
        EXPECT_TRUE(qfdtest::dialogs().shown().empty());
        EXPECT_EQ(text(k.row, k.col), k.expected);
    }
}

// Each guard replaces a division by zero or a missing operand with a fixed text: 1.000 for a
// ratio, 0.0 for a weight or absolute value, and 0.000 for a relative value or satisfaction.
TEST(Recompute, ZeroGuardsWriteTheirFixedTexts) {
    struct Case {
        const char* what;
        House house;
        std::vector<std::pair<std::pair<int, int>, const char*>> cells;
    };
    House noOwnOrTarget = workedExample();
    // Row 1 lacks its own rating and row 2 its target. Row 3 still computes: 2 × 4/4 × 1.5 = 3.0,
    // which is the whole weight sum, so its relative weight is 1.000.
    noOwnOrTarget.ratings = {{"3", "2", "", "4"}, {"4", "5", "2", ""}, {"2", "3", "4", "4"}};
    House noRowComputable = workedExample();
    // All three weights become 0.0, so the weight sum is 0 and every relative weight takes the
    // fixed text.
    noRowComputable.ratings = {{"3", "2", "", "4"}, {"4", "5", "2", ""}, {"2", "3", "", ""}};
    House noImportance = workedExample();
    // With no importance the importance sum is 0, so satisfaction, absolute and relative technical
    // importance, and weight all take their fixed texts.
    noImportance.importance = {"", "", ""};
    House noRelationship = workedExample();
    // All relation column sums are 0, so every evaluation value in column 10, rows 12 to 15, is
    // 0.000.
    noRelationship.relations = {{"", "", ""}, {"", "", ""}, {"", "", ""}};
    House zeroImportance = workedExample();
    zeroImportance.importance = {"0.0", "3", "2"};
    House emptyRating = workedExample();
    emptyRating.ratings[0][0] = "";
    // The empty rating in A's first row and in A's first technical value both count as 0.
    emptyRating.technical[0][0] = "";

    const std::vector<Case> cases = {
        {"a row without own rating or target",
         noOwnOrTarget,
         {{{7, 14}, "1.000"},
          {{7, 16}, "0.0"},
          {{7, 17}, "0.000"},
          {{8, 14}, "1.000"},
          {{8, 16}, "0.0"},
          {{8, 17}, "0.000"},
          {{9, 16}, "3.0"},
          {{9, 17}, "1.000"}}},
        {"no row has both an own rating and a target",
         noRowComputable,
         {{{7, 16}, "0.0"},
          {{8, 16}, "0.0"},
          {{9, 16}, "0.0"},
          {{7, 17}, "0.000"},
          {{8, 17}, "0.000"},
          {{9, 17}, "0.000"}}},
        {"no importance at all",
         noImportance,
         {{{10, 10}, "0.000"},
          {{10, 11}, "0.000"},
          {{10, 12}, "0.000"},
          {{10, 13}, "0.000"},
          {{10, 7}, "0.0"},
          {{10, 8}, "0.0"},
          {{10, 9}, "0.0"},
          {{11, 7}, "0.000"},
          {{11, 8}, "0.000"},
          {{11, 9}, "0.000"},
          {{7, 16}, "0.0"},
          {{7, 17}, "0.000"}}},
        {"no relationship at all",
         noRelationship,
         {{{12, 10}, "0.000"},
          {{13, 10}, "0.000"},
          {{14, 10}, "0.000"},
          {{15, 10}, "0.000"},
          {{10, 7}, "0.0"},
          {{11, 7}, "0.000"}}},
        // Importance 0.0 weighs nothing, and its row's relative weight is the fixed text.
        {"an importance of 0.0", zeroImportance, {{{7, 6}, "0.0"}, {{7, 16}, "0.0"}, {{7, 17}, "0.000"}}},
        // An empty rating adds 0, but its row still counts in the denominator:
        // (0 + 4 x 3 + 2 x 2) / 5 / 10 = 0.320; (0 x 10 + 2 x 12 + 4 x 10) / 5 / 32 = 0.400.
        {"an empty rating counts as 0", emptyRating, {{{10, 10}, "0.320"}, {{12, 10}, "0.400"}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        build(k.house);
        core::RecomputeHouse();
        EXPECT_TRUE(qfdtest::dialogs().shown().empty());
        // Each case lists every cell whose text it fixes, checked after one run.
        for (const auto& [pos, expected] : k.cells)
            EXPECT_EQ(text(pos.first, pos.second), expected)
                << "cell (" << pos.first << ", " << pos.second << ")";
    }
}

// The Show charts menu item decides only visibility. The charts are filled on every run whatever
// its state.
TEST(Recompute, ChartsStayHiddenWhenTheChartItemIsUnchecked) {
    build(workedExample());
    core::MainWin().menuItem(mw::menu::kShowCharts).setChecked(false);
    core::RecomputeHouse();
    EXPECT_FALSE(core::MainWin().control(mw::kSatisfactionChart).visible());
    EXPECT_FALSE(core::MainWin().control(mw::kEvaluationChart).visible());
    EXPECT_EQ(chart(mw::kEvaluationChart).values, (std::vector<double>{0.588, 0.6, 0.688, 0.875}))
        << "refilled anyway";
    // Checking the item again has no effect until the next run shows the charts.
    core::MainWin().menuItem(mw::menu::kShowCharts).setChecked(true);
    core::RecomputeHouse();
    EXPECT_TRUE(core::MainWin().control(mw::kSatisfactionChart).visible());
}

// ---------------------------------------------------------------------------
// Validation

enum class Region { Relationship, Importance, SalesPoint, CustomerRating, Direction, TechnicalRating };

// One text typed into one cell, run through the after-edit check.
struct ValidationCase {
    Region region;
    int row, col; // in the worked example's house (c = t = 3, two competitors)
    const char* typed;
    const char* accepted; // the text after the run; nullptr = refused
};

// With t = 3 and two competitors, the sales column is t+12 = 15 and the target rating column is
// t+10 = 13.
constexpr int kSales = 15, kTarget = 13;

// Built once and shared by both language instances. Accepted texts are rewritten in their normal
// form: an importance is rounded to one decimal (7.25 becomes 7.3), and trailing letters after a
// number are dropped. An empty text is refused only for a sales point, and a bare 0 is refused
// while 0.0 and 00 are accepted.
const std::vector<ValidationCase>& validationCases() {
    static const std::vector<ValidationCase> cases = {
        {Region::Relationship, 7, 7, "3", "3"},
        {Region::Relationship, 7, 7, "1", "1"},
        {Region::Relationship, 7, 7, "", ""},
        {Region::Relationship, 7, 8, "9", "9"},
        {Region::Relationship, 7, 7, " 9", nullptr},
        {Region::Relationship, 7, 7, "9 ", nullptr},
        {Region::Relationship, 7, 7, "9.0", nullptr},
        {Region::Relationship, 7, 7, "９", nullptr},
        {Region::Relationship, 7, 7, "2", nullptr},
        {Region::Importance, 7, 6, "8", "8.0"},
        {Region::Importance, 7, 6, "7.25", "7.3"},
        {Region::Importance, 7, 6, "9.95", "10.0"},
        {Region::Importance, 7, 6, "10", "10.0"},
        {Region::Importance, 7, 6, "10.00000005", "10.0"},
        {Region::Importance, 7, 6, "5abc", "5.0"},
        {Region::Importance, 7, 6, "0.0", "0.0"},
        {Region::Importance, 7, 6, "00", "0.0"},
        {Region::Importance, 7, 6, "0.04", "0.0"},
        {Region::Importance, 7, 6, "", ""},
        {Region::Importance, 7, 6, "10.5", nullptr},
        {Region::Importance, 7, 6, "10.000001", nullptr},
        {Region::Importance, 7, 6, "-1", nullptr},
        {Region::Importance, 7, 6, ".5", nullptr},
        {Region::Importance, 7, 6, " 5", nullptr},
        {Region::Importance, 7, 6, "0", nullptr},
        {Region::Importance, 7, 6, "５", nullptr},
        {Region::Importance, 7, 6, "abc", nullptr},
        {Region::SalesPoint, 7, kSales, "1", "1.0"},
        {Region::SalesPoint, 7, kSales, "01", "1.0"},
        {Region::SalesPoint, 7, kSales, "1.0", "1.0"},
        {Region::SalesPoint, 7, kSales, "１", "1.0"},
        {Region::SalesPoint, 7, kSales, "1.00000005", "1.0"},
        {Region::SalesPoint, 8, kSales, "1.2", "1.2"},
        {Region::SalesPoint, 8, kSales, "1.5", "1.5"},
        {Region::SalesPoint, 7, kSales, "1.20", nullptr},
        {Region::SalesPoint, 7, kSales, "2", nullptr},
        {Region::SalesPoint, 7, kSales, "", nullptr},
        {Region::CustomerRating, 7, 10, "1", "1"},
        {Region::CustomerRating, 7, 10, "5", "5"},
        {Region::CustomerRating, 7, 10, "", ""},
        {Region::CustomerRating, 7, 10, "0", nullptr},
        {Region::CustomerRating, 7, 11, "6", nullptr},
        {Region::CustomerRating, 7, 12, "1.0", nullptr},
        {Region::CustomerRating, 7, kTarget, " 3", nullptr},
        {Region::Direction, 0, 7, "+", "+"},
        {Region::Direction, 0, 8, "-", "-"},
        {Region::Direction, 0, 9, "", ""},
        {Region::Direction, 0, 7, "＋", nullptr},
        {Region::Direction, 0, 7, "+ ", nullptr},
        {Region::Direction, 0, 7, "1", nullptr},
        {Region::TechnicalRating, 12, 7, "5", "5"},
        {Region::TechnicalRating, 13, 8, "", ""},
        {Region::TechnicalRating, 12, 7, "0", nullptr},
        {Region::TechnicalRating, 14, 9, "2.0", nullptr},
        {Region::TechnicalRating, 15, 9, "6", nullptr},
    };
    return cases;
}

// The message text one region's refusal must show, in each language.
struct Rule {
    const char* english;
    const char* chinese;
};
// Customer and technical ratings share one rule. The final return is reached only for a value
// outside the enum.
Rule ruleOf(Region r) {
    switch (r) {
    case Region::Relationship:
        return {"Please input the number: \xE2\x80\x98"
                "1', '3' or '9'",
                "请输入数字： \xE2\x80\x98"
                "1\xE2\x80\x98，\xE2\x80\x99"
                "3\xE2\x80\x98或\xE2\x80\x99"
                "9'"};
    case Region::Importance:
        return {"Please input a number: '(0-10]'\r\n[0-excluded, 10-inclued]",
                "请输入一个数字：\xE2\x80\x98(0-10]\xE2\x80\x99\r\n[0-不包括, 10-包括]"};
    case Region::SalesPoint:
        return {"Please input the number: '1', '1.2' or '1.5'", "请输入数字：\xE2\x80\x98"
                                                                "1\xE2\x80\x99, \xE2\x80\x98"
                                                                "1.2\xE2\x80\x99或\xE2\x80\x98"
                                                                "1.5\xE2\x80\x99"};
    case Region::CustomerRating:
    case Region::TechnicalRating:
        return {"Please input an integer: \xE2\x80\x98"
                "1-5'",
                "请输入一个整数：'1-5'"};
    case Region::Direction:
        return {"Please input the symbol: \xE2\x80\x98+' or '-'",
                "请输入字符：\xE2\x80\x98+\xE2\x80\x98或\xE2\x80\x99-'"};
    }
    return {"", ""};
}

class Validation : public ::testing::TestWithParam<bool> {};

// Each case types a text into one cell of the worked example's house and lets
// the run after the edit check it.
TEST_P(Validation, TypedTextIsAcceptedOrRefusedWithTheRegionsRule) {
    // true runs every case in English, false in Chinese.
    const bool english = GetParam();
    qfdtest::StartProgram();
    chooseMenuItem(english ? mw::menu::kEnglish : mw::menu::kChinese);
    ASSERT_EQ(core::IsEnglish(), english);
    const House base = workedExample();
    const int stale = 11; // (c+8, 7): written by every run that gets past the checks

    for (const ValidationCase& k : validationCases()) {
        SCOPED_TRACE(std::string("cell (") + std::to_string(k.row) + ", " + std::to_string(k.col) +
                     ") typed \"" + k.typed + "\"");
        build(base);
        // The text before the edit is what a refusal must put back. The program reads it from
        // g.cellTextBeforeEdit, not from the grid.
        const std::string before = text(k.row, k.col);
        g.cellTextBeforeEdit = before;
        grid().setCellText(k.row, k.col, k.typed);
        // (11, 7) is overwritten with a marker. If the run still shows it afterwards, the run
        // stopped at the checks.
        grid().setCellText(stale, 7, "stale");
        // A refused text raises one message box, which needs a queued OK reply.
        if (!k.accepted) qfdtest::dialogs().queueButton(platform::kIdOk);
        core::RecomputeAfterCellEdit(k.row, k.col);
        qfdtest::settle();

        const auto& shown = qfdtest::dialogs().shown();
        // A refused sales point is reported, but the run goes on; every other refusal stops it.
        const bool goesOn = k.accepted || k.region == Region::SalesPoint;
        if (k.accepted) {
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(text(k.row, k.col), k.accepted);
        } else {
            ASSERT_EQ(shown.size(), 1u);
            const Rule rule = ruleOf(k.region);
            EXPECT_EQ(shown[0].kind, "message");
            EXPECT_EQ(shown[0].text, english ? rule.english : rule.chinese);
            EXPECT_EQ(shown[0].caption, english ? "Message:" : "信息：");
            // Each refusal message must use style 16 and be owned by the main window.
            EXPECT_EQ(shown[0].style, 16);
            EXPECT_EQ(shown[0].owner, mw::kWindow);
            EXPECT_EQ(text(k.row, k.col), before) << "the edited cell gets its previous text back";
        }
        EXPECT_EQ(text(stale, 7) != "stale", goesOn) << "whether the run went on";
        if (k.region == Region::Relationship && k.accepted) {
            const std::string v = k.accepted;
            // 9, 3 and 1 each have their own colour, used for both the background and the text of
            // an accepted relationship. An empty cell gets a 0xFFFFFF background with 0x000000
            // text.
            const unsigned colour = v == "9"   ? 0x0000FF
                                    : v == "3" ? 0xFF8800
                                    : v == "1" ? 0x606060
                                               : 0xFFFFFF;
            EXPECT_EQ(grid().backColor(k.row, k.col), colour);
            EXPECT_EQ(grid().textColor(k.row, k.col), v.empty() ? 0x000000u : colour);
        }
        qfdtest::dialogs().clearShown();
    }
}

// The instances are named after the language that each parameter value selects.
INSTANTIATE_TEST_SUITE_P(BothLanguages, Validation, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? "English" : "Chinese";
                         });

TEST(Validation, RelationshipFailureStopsBeforeTheOtherRegions) {
    House h = workedExample();
    // The bad text sits at (8, 8). The relationship check visits cells row by row and stops there.
    h.relations = {{"9", "", "1"}, {"", "x", "9"}, {"1", "9", ""}};
    build(h);
    auto& gr = grid();
    // Seeded colour: a cell the check never reaches keeps it.
    gr.setBackColor({9, 7, 9, 7}, 0x123456); // (9, 7) comes after the failing cell
    g.cellTextBeforeEdit = "3";
    qfdtest::dialogs().queueButton(platform::kIdOk);
    core::RecomputeHouse();
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    // RecomputeHouse is not an after-edit run, so cellTextBeforeEdit is not written back.
    EXPECT_EQ(text(8, 8), "x") << "not after a cell edit: the cell keeps its text";
    // Cells before the failing one, (7, 7), (7, 8) and (8, 7), were already recoloured by their
    // values.
    EXPECT_EQ(gr.backColor(7, 7), 0x0000FFu);
    EXPECT_EQ(gr.backColor(7, 8), 0xFFFFFFu);
    EXPECT_EQ(gr.backColor(8, 7), 0xFFFFFFu);
    EXPECT_EQ(gr.backColor(9, 7), 0x123456u);
    // A run that stops at the relationships never gets to normalise the importances, so they keep
    // the build's unrounded texts.
    EXPECT_EQ(column(6, 7, 9), (Texts{"5", "3", "2"})) << "importances not rewritten";
    EXPECT_EQ(column(15, 7, 9), (Texts{"1.2", "1", "1.5"}));
    EXPECT_EQ(text(7, 14), "1") << "derived cells keep the build's texts";
    EXPECT_EQ(text(10, 7), "0");
}

TEST(Validation, OnlyTheEditedCellGetsItsPreviousTextBack) {
    // An opened document with a bad importance in row 3: editing another cell
    // reports it, and row 3 keeps its text.
    House h = workedExample();
    // 11 is above the importance limit of 10. The check finds it no matter which cell was edited.
    h.importance = {"5", "3", "11"};
    build(h);
    g.cellTextBeforeEdit = "3";
    grid().setCellText(7, 10, "4");
    qfdtest::dialogs().queueButton(platform::kIdOk);
    // The edited cell (7, 10) holds a valid rating, so it keeps "4". The restore applies only to
    // the edited cell, and the failing cell is a different one.
    core::RecomputeAfterCellEdit(7, 10);
    qfdtest::settle();
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    EXPECT_EQ(text(9, 6), "11");
    EXPECT_EQ(text(7, 10), "4");

    // The same after a queued run without an edit and after a synchronous run.
    for (bool queued : {true, false}) {
        qfdtest::dialogs().clearShown();
        qfdtest::dialogs().queueButton(platform::kIdOk);
        g.cellTextBeforeEdit = "unrelated";
        if (queued)
            core::RecomputeInBackground();
        else
            core::RecomputeHouse();
        qfdtest::settle();
        ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
        EXPECT_EQ(text(9, 6), "11");
    }
}

TEST(Validation, RefusedSalesPointsAreReportedAndTheRunGoesOn) {
    House h = workedExample();
    // Both 2 and 0.8 are refused. Each refusal gives its own message, and the valid "1" is still
    // rewritten as "1.0".
    h.sales = {"2", "1", "0.8"};
    build(h);
    g.cellTextBeforeEdit = "1.5";
    qfdtest::dialogs().queueButton(platform::kIdOk);
    // One OK is queued for each of the two messages.
    qfdtest::dialogs().queueButton(platform::kIdOk);
    core::RecomputeInBackground();
    qfdtest::settle();
    const auto& shown = qfdtest::dialogs().shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, shown[1].text);
    EXPECT_EQ(column(15, 7, 9), (Texts{"2", "1.0", "0.8"}));
    // The run computed with the texts as they stand: 5 x 1.333 x 2 = 13.33, 2 x 1 x 0.8 = 1.6.
    EXPECT_EQ(column(16, 7, 9), (Texts{"13.3", "4.5", "1.6"}));
}

TEST(Validation, EditedSalesPointGetsItsTextBackAndTheRunComputesWithIt) {
    build(workedExample());
    // The before-edit text is 1.5 while the build wrote 1.2. The restored text comes from
    // g.cellTextBeforeEdit, not from what the cell held.
    g.cellTextBeforeEdit = "1.5";
    grid().setCellText(7, kSales, "");
    qfdtest::dialogs().queueButton(platform::kIdOk);
    core::RecomputeAfterCellEdit(7, kSales);
    qfdtest::settle();
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    // The run goes on with the restored 1.5, so 5 × 1.333 × 1.5 = 9.9975 is written 10.0.
    EXPECT_EQ(text(7, kSales), "1.5");
    EXPECT_EQ(text(7, 16), "10.0") << "5 x 1.333 x 1.5 = 9.9975";
}

TEST(Validation, OneCompetitorRegions) {
    House h;
    h.o = 1;
    h.importance = {"1", "1", "1"};
    build(h);
    const int t = 3, c = 3;
    // The ratio column t+10 is not a rating column with one competitor.
    grid().setCellText(7, t + 10, "x");
    core::RecomputeHouse();
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
    // The ratio cell is rewritten whatever it held. With empty own and target ratings it gets the
    // fixed 1.000.
    EXPECT_EQ(text(7, t + 10), "1.000");

    // (7, t+9) is the target rating column with one competitor, and (c+11, 8) the technical target
    // row. Both are checked under the rating rule.
    for (auto [r, col] : {std::pair{7, t + 9}, std::pair{c + 11, 8}}) {
        SCOPED_TRACE(std::to_string(r) + ", " + std::to_string(col));
        build(h);
        grid().setCellText(r, col, "6");
        qfdtest::dialogs().queueButton(platform::kIdOk);
        core::RecomputeHouse();
        ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
        const Rule rule = ruleOf(Region::CustomerRating);
        EXPECT_EQ(qfdtest::dialogs().shown()[0].text, core::IsEnglish() ? rule.english : rule.chinese);
    }
}

TEST(Validation, ColumnSumsAreTakenBeforeTheChecksAndTruncated) {
    House h = workedExample();
    // Column 1 sums to 2.5 + 9 = 11.5 and column 2 to -2.5. Both are truncated toward zero, to 11
    // and -2, even though 2.5 then fails the check.
    h.relations = {{"2.5", "-2.5", ""}, {"9", "", ""}, {"", "", ""}};
    build(h);
    qfdtest::dialogs().queueButton(platform::kIdOk);
    core::RecomputeHouse();
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    ASSERT_EQ(g.relationColumnSums.size(), 3);
    EXPECT_EQ(g.relationColumnSums(1), 11);
    EXPECT_EQ(g.relationColumnSums(2), -2);
    EXPECT_EQ(g.relationColumnSums(3), 0);
}

TEST(Validation, TypingIntoTheGridRunsTheChecksAfterTheEdit) {
    build(workedExample());
    auto& gr = grid();
    // Typing and pressing Enter goes through the grid's own edit handling. The full run follows,
    // as the rewritten importance (8, 6) shows.
    qfdtest::testTypeIntoCell(gr, 8, 7, "9", qfdtest::FinishBy::Enter);
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
    EXPECT_EQ(gr.backColor(8, 7), 0x0000FFu);
    EXPECT_EQ(gr.textColor(8, 7), 0x0000FFu);
    EXPECT_EQ(text(8, 6), "3.0");

    qfdtest::dialogs().queueButton(platform::kIdOk);
    // "x" is refused, and the cell gets back the "9" that it held before this edit.
    qfdtest::testTypeIntoCell(gr, 8, 7, "x", qfdtest::FinishBy::Enter);
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    EXPECT_EQ(qfdtest::dialogs().shown()[0].style, 16);
    EXPECT_EQ(text(8, 7), "9");
}

// ---------------------------------------------------------------------------
// Names, the comparison window and the scheduling of runs

TEST(Recompute, CompetitorNamesFollowTheLastClickedSide) {
    House h = workedExample();
    // The name copy takes place before the checks, so a run that stops still copies the names.
    h.relations[0][0] = "bad"; // the copy happens also in a run that stops
    build(h);
    const int c = 3;
    qfdtest::dialogs().queueButton(platform::kIdOk);
    core::RecomputeHouse();
    EXPECT_EQ(column(0, c + 9, c + 11), (Texts{"Alpha", "Beta", "Us"}));

    grid().setCellText(c + 9, 0, "Gamma");
    grid().setCellText(c + 10, 0, "Delta");
    grid().setCellText(c + 11, 0, "Self");
    // With the flag at 0 the copy runs the other way: the name cells in column 0 overwrite label
    // captions 22 to 24.
    g.competitorNamesFromLabels = 0;
    qfdtest::dialogs().queueButton(platform::kIdOk);
    core::RecomputeHouse();
    EXPECT_EQ(core::HeadingLabel(22).caption(), "Gamma");
    EXPECT_EQ(core::HeadingLabel(23).caption(), "Delta");
    EXPECT_EQ(core::HeadingLabel(24).caption(), "Self");
}

// The comparison window, loaded over the main window.
platform::Window* loadComparisonWindow() {
    // The main window is passed as the owner of the loaded comparison window.
    return platform::WindowLoad(cmpw::kWindow, &core::MainWin());
}

TEST(Recompute, EveryRunClosesTheComparisonWindowAndZeroesItsScores) {
    for (bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "run that stops at a check" : "run that passes");
        House h = workedExample();
        if (failing) h.ratings[0][0] = "7";
        build(h);
        // Only while the window loads does the scripted host answer messages that have no queued
        // reply.
        qfdtest::dialogs().setAnswerUnexpected(true);
        ASSERT_NE(loadComparisonWindow(), nullptr);
        qfdtest::dialogs().setAnswerUnexpected(false);
        qfdtest::dialogs().clearShown();
        // Seeding the comparison scores with 50 shows that the run sets them to 0.
        for (int i = 1; i <= 8; ++i) g.compareScores(i) = 50;
        if (failing) qfdtest::dialogs().queueButton(platform::kIdOk);
        core::RecomputeHouse();
        qfdtest::settle();
        // Both a passing run and one that stops at a rating of 7 close the window.
        EXPECT_EQ(platform::FindWindow(cmpw::kWindow), nullptr);
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(g.compareScores(i), 0.0f);
    }
}

// Lets a test act while a run shows its message box (the scripted host calls
// back for a message that has no queued reply).
class DuringMessage {
public:
    // Saves the host's current handler for unqueued messages and installs one that ignores the
    // text and calls action. The destructor puts the saved handler back, so the hook lasts exactly
    // one scope.
    explicit DuringMessage(std::function<void()> action) : saved_(qfdtest::dialogs().onUnexpected) {
        qfdtest::dialogs().onUnexpected = [action](const std::string&) { action(); };
    }
    ~DuringMessage() { qfdtest::dialogs().onUnexpected = saved_; }

private:
    std::function<void(const std::string&)> saved_;
};

TEST(Recompute, QueuedRunsWaitForTheHandlerAndCoalesce) {
    build(workedExample());
    // A run unchecks Mark top three. Checking it first shows when that happens.
    core::MainWin().menuItem(mw::menu::kMarkTopThree).setChecked(true);
    grid().setCellText(7, 6, "4");
    g.cellTextBeforeEdit = "5";
    // Neither request runs at once: both wait until the handler that asked returns, which settle
    // stands in for, and they become one pending run.
    core::RecomputeAfterCellEdit(7, 6);
    core::RecomputeInBackground();
    EXPECT_TRUE(core::RecomputePending());
    EXPECT_EQ(text(7, 6), "4") << "nothing runs before the asking handler returns";
    EXPECT_TRUE(core::MainWin().menuItem(mw::menu::kMarkTopThree).checked());
    qfdtest::settle();
    EXPECT_FALSE(core::RecomputePending());
    EXPECT_EQ(text(7, 6), "4.0");
    // The pending run normalised the edited importance to "4.0" and cleared the mark item.
    EXPECT_FALSE(core::MainWin().menuItem(mw::menu::kMarkTopThree).checked());

    // Two requests before the run starts are one run: one message.
    grid().setCellText(7, 7, "bad");
    qfdtest::dialogs().clearShown();
    qfdtest::dialogs().queueButton(platform::kIdOk);
    // Two requests made before the run starts coalesce, so the bad relationship is reported only
    // once.
    core::RecomputeInBackground();
    core::RecomputeInBackground();
    qfdtest::settle();
    EXPECT_EQ(qfdtest::dialogs().shown().size(), 1u);
}

TEST(Recompute, RequestsDuringARunBecomeOneMoreRunAfterIt) {
    House h = workedExample();
    h.relations[0][0] = "bad";
    build(h);
    int messages = 0;
    bool marksClearedFirst = false;
    {
        // The hook fires at the first run's message. Every request made inside it has to wait
        // until that run ends.
        DuringMessage hook([&] {
            ++messages;
            if (messages == 1) {
                marksClearedFirst = !core::MainWin().menuItem(mw::menu::kMarkTopThree).checked();
                // A second edit, a queued run and a synchronous one while the first run waits.
                core::RecomputeAfterCellEdit(7, 7);
                core::RecomputeInBackground();
                // A direct RecomputeHouse made while a run is under way does not nest; it is
                // counted among the requests for one later run.
                core::RecomputeHouse();
                EXPECT_EQ(messages, 1) << "no run inside the running one";
            }
        });
        core::MainWin().menuItem(mw::menu::kMarkTopThree).setChecked(true);
        g.cellTextBeforeEdit = "bad";
        core::RecomputeAfterCellEdit(7, 7);
        qfdtest::settle();
    }
    EXPECT_TRUE(marksClearedFirst) << "the marks are cleared before the run";
    // The second message comes from the single follow-up run, which hits the same bad
    // relationship.
    EXPECT_EQ(messages, 2) << "the first run and exactly one more";
    EXPECT_FALSE(core::RecomputePending());
}

// The reset between test cases drops a run that was queued and never
// started, as the end of a process does: the next case starts with none.
TEST(Recompute, TheResetBetweenCasesDropsAQueuedRun) {
    build(workedExample());
    core::RecomputeInBackground();
    ASSERT_TRUE(core::RecomputePending());

    // The reset and ForgetStartedProgram together stand for the end of a process: the queued run
    // disappears with them.
    program::ResetProgramForTesting();
    qfdtest::ForgetStartedProgram();
    EXPECT_FALSE(core::RecomputePending());
    // Starting again must not bring back the dropped run.
    qfdtest::StartProgram();
    EXPECT_FALSE(core::RecomputePending());
}

} // namespace
