// The derived cells of the house, currentScores and the two line charts.
//
// Running sums are single precision (AddSingle: each addition in double, rounded
// back to float); products and quotients are double. Every step reads the cells
// that the step before it wrote, so later values build on the rounded texts.
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/recompute.h"
#include "platform/chart.h"
#include "platform/number.h"
#include "platform/runtime.h"

#include "resources/main_window.h"
#include <string>
#include <vector>

namespace mw = resources::main_window;

namespace core {

namespace {

using platform::MathRound;
using platform::NumberToFormattedText;

// Cells keeps only a reference to the grid, so the grid must outlive it. The value method parses a
// cell's current text through ValueToNumber, so every read sees text as written, not an unrounded
// number.
struct Cells {
    platform::AdvancedGrid& grid;
    double value(int row, int col) const { return platform::ValueToNumber(grid.cellText(row, col)); }
    void write(int row, int col, const std::string& text) const { grid.setCellText(row, col, text); }
};

// Improvement ratio and absolute weight of every customer row.
void writeRatiosAndAbsoluteWeights(const HouseLayout& L, const Cells& cells) {
    for (int j = 1; j <= L.c; ++j) {
        const int row = L.customerRow(j);
        const double own = cells.value(row, L.colOwn());
        // When own counts as zero, the target cell is not read at all.
        const double target = CountsAsZero(own) ? 0 : cells.value(row, L.colTarget());
        // If either own or target is zero, the ratio falls back to 1.000 and the absolute weight
        // to 0.0, which also avoids dividing by zero.
        if (CountsAsZero(own) || CountsAsZero(target)) {
            cells.write(row, L.colRatio(), "1.000");
            cells.write(row, L.colAbsWeight(), "0.0");
            continue;
        }
        // The ratio is rounded to three decimals; for example, a target of 4 over an own rating of
        // 3 gives 1.333.
        cells.write(row, L.colRatio(), NumberToFormattedText(MathRound(target / own, 3), 3));
        // This re-reads the ratio cell, so the weight uses the rounded text: 5 × 1.333 × 1.2 =
        // 7.998, which is written as "8.0".
        const double weight = cells.value(row, L.colImportance()) * cells.value(row, L.colRatio()) *
                              cells.value(row, L.colSalesPoint());
        // Rounded to three decimals first, then written with one: 0.24975 gives 0.3.
        cells.write(row, L.colAbsWeight(), NumberToFormattedText(MathRound(weight, 3), 1));
    }
}

void writeRelativeWeights(const HouseLayout& L, const Cells& cells) {
    float sum = 0;
    // The total adds up the one-decimal absolute weights that the previous step wrote.
    for (int j = 1; j <= L.c; ++j) sum = AddSingle(sum, cells.value(L.customerRow(j), L.colAbsWeight()));
    for (int j = 1; j <= L.c; ++j) {
        const int row = L.customerRow(j);
        // A row gets 0.000 when own, importance or the total counts as zero. Otherwise a weight of
        // 8.0 in a total of 40.0 gives 0.200.
        const bool computable = !CountsAsZero(cells.value(row, L.colOwn())) &&
                                !CountsAsZero(cells.value(row, L.colImportance())) && !CountsAsZero(sum);
        cells.write(row, L.colRelWeight(),
                    computable
                        ? NumberToFormattedText(MathRound(cells.value(row, L.colAbsWeight()) / sum, 3), 3)
                        : "0.000");
    }
}

void writeAbsoluteTechnicalImportances(const HouseLayout& L, const Cells& cells) {
    for (int k = 1; k <= L.t; ++k) {
        const int col = L.technicalColumn(k);
        float sum = 0;
        for (int j = 1; j <= L.c; ++j) {
            const int row = L.customerRow(j);
            // Each customer row adds its importance times its relation cell in this technical
            // column.
            sum = AddSingle(sum, cells.value(row, L.colImportance()) * cells.value(row, col));
        }
        cells.write(L.rowAbsImportance(), col, NumberToFormattedText(sum, 1));
    }
}

void writeRelativeTechnicalImportances(const HouseLayout& L, const Cells& cells) {
    float sum = 0;
    for (int k = 1; k <= L.t; ++k)
        sum = AddSingle(sum, cells.value(L.rowAbsImportance(), L.technicalColumn(k)));
    for (int k = 1; k <= L.t; ++k) {
        const int col = L.technicalColumn(k);
        // A zero total gives "0.000" in every column; otherwise each column shows its share of the
        // absolute sum, rounded to three decimals.
        cells.write(L.rowRelImportance(), col,
                    CountsAsZero(sum) ? "0.000"
                                      : NumberToFormattedText(
                                            MathRound(cells.value(L.rowAbsImportance(), col) / sum, 3), 3));
    }
}

// The total of the relationship column sums, truncated after every addition.
int relationColumnTotal(const HouseLayout& L) {
    int total = 0;
    for (int k = 1; k <= L.t; ++k)
        total = platform::TruncateToInt(static_cast<double>(total) + g.relationColumnSums(k));
    return total;
}

// Customer-satisfaction indexes (row c+7) and technical-evaluation indexes (column t+7).
void writeIndexes(const HouseLayout& L, const Cells& cells, int total) {
    // There are n evaluation categories; both vectors are indexed from m - 1, for m counted from
    // 1.
    const int n = L.evaluationCount();
    float importanceSum = 0;
    for (int j = 1; j <= L.c; ++j)
        importanceSum = AddSingle(importanceSum, cells.value(L.customerRow(j), L.colImportance()));
    std::vector<float> satisfaction(n, 0.0f), evaluation(n, 0.0f);
    // Satisfaction index m sums importance times the rating in rating column m over all customer
    // rows.
    for (int m = 1; m <= n; ++m)
        for (int j = 1; j <= L.c; ++j) {
            const int row = L.customerRow(j);
            satisfaction[m - 1] = AddSingle(satisfaction[m - 1], cells.value(row, L.colImportance()) *
                                                                     cells.value(row, L.ratingColumn(m)));
        }
    // Evaluation index r sums each technical cell of evaluation row r, weighted by that column's
    // relation sum.
    for (int r = 1; r <= n; ++r)
        for (int k = 1; k <= L.t; ++k)
            evaluation[r - 1] =
                AddSingle(evaluation[r - 1], cells.value(L.evaluationRow(r), L.technicalColumn(k)) *
                                                 static_cast<double>(g.relationColumnSums(k)));
    // The division by 5 comes first, on the single-precision sum.
    for (int m = 1; m <= n; ++m) {
        // For example, a single-precision sum of 150 becomes 30 after the division by 5; with an
        // importance sum of 75 it is written as 0.400. These indexes go into rowAbsImportance
        // under the rating columns.
        const double s = static_cast<double>(satisfaction[m - 1]) / 5;
        cells.write(L.rowAbsImportance(), L.ratingColumn(m),
                    CountsAsZero(importanceSum) ? "0.000"
                                                : NumberToFormattedText(MathRound(s / importanceSum, 3), 3));
        // A zero relation total gives "0.000"; the evaluation indexes are written in colRatingA of
        // each evaluation row.
        const double e = static_cast<double>(evaluation[m - 1]) / 5;
        cells.write(L.evaluationRow(m), L.colRatingA(),
                    total == 0 ? "0.000" : NumberToFormattedText(MathRound(e / total, 3), 3));
    }
}

// currentScores from the index cells; competitor B's entries stay as they are
// in a one-competitor house.
void writeScores(const HouseLayout& L, const Cells& cells) {
    // Each score is the index cell times 100, narrowed to float; for example, 0.400 becomes 40.
    auto score = [&](int row, int col) { return static_cast<float>(cells.value(row, col) * 100); };
    const int ci = L.rowAbsImportance(), ct = L.colRatingA();
    ScoreSet& s = g.currentScores;
    // Entries 1 to 4 come from the satisfaction indexes and entries 5 to 8 from the evaluation
    // indexes.
    s(1) = score(ci, L.colRatingA());
    if (L.o == 0) s(2) = score(ci, L.colRatingB());
    s(3) = score(ci, L.colOwn());
    s(4) = score(ci, L.colTarget());
    s(5) = score(L.rowTechA(), ct);
    if (L.o == 0) s(6) = score(L.rowTechB(), ct);
    s(7) = score(L.rowTechOwn(), ct);
    s(8) = score(L.rowImprovementTarget(), ct);
}

} // namespace

// The vector is resized to t, and each column stores its float relation sum through TruncateToInt.
// WriteDerivedValues reads these sums without recomputing them.
void ComputeRelationColumnSums() {
    const HouseLayout L = CurrentLayout();
    const Cells cells{Grid()};
    g.relationColumnSums.redim(L.t);
    for (int k = 1; k <= L.t; ++k) {
        float sum = 0;
        for (int j = 1; j <= L.c; ++j)
            sum = AddSingle(sum, cells.value(L.customerRow(j), L.technicalColumn(k)));
        g.relationColumnSums(k) = platform::TruncateToInt(sum);
    }
}

// The order of steps carries the data forward. Ratios feed absolute weights, which feed relative
// weights; absolute technical importances feed relative ones; the indexes feed the scores, and the
// scores come before the charts.
void WriteDerivedValues() {
    const HouseLayout L = CurrentLayout();
    const Cells cells{Grid()};
    writeRatiosAndAbsoluteWeights(L, cells);
    // Pending events get to run between steps, so handlers may see the house half updated.
    platform::AppProcessEvents();
    writeRelativeWeights(L, cells);
    platform::AppProcessEvents();
    writeAbsoluteTechnicalImportances(L, cells);
    platform::AppProcessEvents();
    writeRelativeTechnicalImportances(L, cells);
    platform::AppProcessEvents();
    const int total = relationColumnTotal(L);
    platform::AppProcessEvents();
    writeIndexes(L, cells, total);
    platform::AppProcessEvents();
    writeScores(L, cells);
    FillLineCharts();
    // Both charts are shown or hidden to match the check mark on the Show Charts menu item.
    const bool shown = MainWin().menuItem(mw::menu::kShowCharts).checked();
    MainWin().control(mw::kSatisfactionChart).setVisible(shown);
    MainWin().control(mw::kEvaluationChart).setVisible(shown);
}

// FillLineCharts copies the index cells that writeIndexes left into the two charts, one category
// per evaluation row. It is called at the end of WriteDerivedValues.
void FillLineCharts() {
    const HouseLayout L = CurrentLayout();
    const Cells cells{Grid()};
    platform::Window& w = MainWin();
    auto& satisfaction = w.get<platform::LineChart>(mw::kSatisfactionChart);
    auto& evaluation = w.get<platform::LineChart>(mw::kEvaluationChart);
    const int n = L.evaluationCount();
    satisfaction.setCategoryCount(n);
    evaluation.setCategoryCount(n);

    // The satisfaction chart takes its title from the relative-importance row under colRatingA.
    satisfaction.setTitle(cells.grid.cellText(L.rowRelImportance(), L.colRatingA()));
    for (int i = 0; i < n; ++i) {
        // The last category is the customer target, named after its heading.
        const bool target = i == n - 1;
        satisfaction.setCurrentCategory(i);
        satisfaction.setCategoryName(target ? HeadingLabel(HouseLayout::headingTarget()).caption()
                                            : cells.grid.cellText(L.evaluationRow(i + 1), L.nameColumn()));
        // Each point is the satisfaction index written in rowAbsImportance for that rating column.
        satisfaction.setValue(cells.value(L.rowAbsImportance(), L.ratingColumn(i + 1)));
    }

    const std::string& first = HeadingLabel(HouseLayout::headingEvaluationLeft()).caption();
    const std::string& second = HeadingLabel(HouseLayout::headingEvaluationRight()).caption();
    // In English the two heading captions are joined with a space; otherwise they are joined
    // directly.
    evaluation.setTitle(IsEnglish() ? first + " " + second : first + second);
    for (int i = 0; i < n; ++i) {
        evaluation.setCurrentCategory(i);
        evaluation.setCategoryName(cells.grid.cellText(L.evaluationRow(i + 1), L.nameColumn()));
        // Each point is the evaluation index that writeIndexes left in colRatingA.
        evaluation.setValue(cells.value(L.evaluationRow(i + 1), L.colRatingA()));
    }
}

} // namespace core
