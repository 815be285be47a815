#pragma once
// The house's geometry in one place: where every section of the house lies in
// the grid as a function of the three counts (HouseLayout), where the house's
// controls stand on the window as a function of the grid's place, the column
// unit and the row height (HouseGeometry), the roof-pair slot numbering, and
// the routines that place each group of controls and build the house.

#include "platform/grid_model.h"

#include <array>
#include <string>

namespace core {

using platform::GridRange;

// Grid rows and columns of every section of the house for c customer
// requirements, t technical requirements and o = 1 (one competitor) or 0 (two).
struct HouseLayout {
    int c = 15; // customer requirements
    int t = 20; // technical requirements
    int o = 0;  // 1 = one competitor, 0 = two

    int rows() const { return c + 13 - o; }
    int columns() const { return t + 15 - o; }
    int lastRow() const { return c + 12 - o; }
    int lastColumn() const { return t + 14 - o; }
    // The largest house the grid is laid out for at start-up.
    static constexpr int kMaxRows = 28;
    static constexpr int kMaxColumns = 35;

    // ---- rows ----
    static constexpr int directionRow() { return 0; }
    // Rows 1 to 6 are the heading area; row 1 of the technical and competitor
    // columns repeats their heading texts.
    static constexpr int headingRow() { return 1; }
    static constexpr int lastHeadingRow() { return 6; }
    int customerRow(int j) const { return j + 6; }
    static constexpr int firstCustomerRow() { return 7; }
    int lastCustomerRow() const { return c + 6; }
    int rowAbsImportance() const { return c + 7; }
    int rowRelImportance() const { return c + 8; }
    // The technical evaluation: competitor A, B (two competitors only), own company, target.
    int evaluationRow(int r) const { return c + 8 + r; } // r = 1 to evaluationCount()
    int rowTechA() const { return c + 9; }
    int rowTechB() const { return c + 10; } // two competitors only
    int rowTechOwn() const { return c + 11 - o; }
    int rowImprovementTarget() const { return c + 12 - o; }
    // The last competitor's row (B, or A with one competitor).
    int rowLastCompetitor() const { return c + 10 - o; }
    // The relationship legend beside the technical evaluation: 9, 3 and 1.
    int rowLegendStrong() const { return c + 9; }
    int rowLegendModerate() const { return c + 10; }
    int rowLegendWeak() const { return c + 11; }

    // ---- columns ----
    static constexpr int nameColumn() { return 0; }
    // Columns 1 to 5 are hidden (width 0) under the wide name column.
    static constexpr int firstHiddenColumn() { return 1; }
    static constexpr int lastHiddenColumn() { return 5; }
    static constexpr int colImportance() { return 6; }
    int technicalColumn(int k) const { return k + 6; }
    static constexpr int firstTechnicalColumn() { return 7; }
    int lastTechnicalColumn() const { return t + 6; }
    bool isTechnicalColumn(int col) const {
        return col >= firstTechnicalColumn() && col <= lastTechnicalColumn();
    }
    // The competitive evaluation: competitor A, B (two competitors only), own company, target.
    int ratingColumn(int m) const { return t + 6 + m; } // m = 1 to evaluationCount()
    int colRatingA() const { return t + 7; }
    int colRatingB() const { return t + 8; } // two competitors only
    int colOwn() const { return t + 9 - o; }
    int colTarget() const { return t + 10 - o; }
    int colRatio() const { return t + 11 - o; }
    int colSalesPoint() const { return t + 12 - o; }
    int colAbsWeight() const { return t + 13 - o; }
    int colRelWeight() const { return t + 14 - o; }
    // The direction row's legend: "+" and its text over the rating columns,
    // "-" and its text over the derived columns.
    int colPositiveSymbol() const { return t + 7; }
    int colPositiveText() const { return t + 8; }
    int colNegativeSymbol() const { return t + 11 - o; }
    int colNegativeText() const { return t + 12 - o; }
    // The relationship legend: colour swatches, then the texts.
    int colLegendSwatch() const { return t + 10 - o; }
    int colLegendText() const { return t + 11 - o; }
    // The technical-evaluation block's caption (the evaluation headings stand over it).
    int colEvaluationCaption() const { return t + 8; }

    // Competitors and own company (rows and columns above), and with the target.
    int competitorCount() const { return 3 - o; }
    int evaluationCount() const { return 4 - o; }

    // ---- heading labels ----
    // The heading label over the importance column.
    static constexpr int headingImportance() { return 1; }
    // The column heading label n (1 to 29) stands over.
    int headingColumn(int n) const {
        if (n == headingImportance()) return colImportance();
        if (n <= 21) return technicalColumn(n - 1);
        if (n <= 24 - o) return ratingColumn(n - 21);
        return colTarget() + (n - 25);
    }
    // The heading label of technical requirement k, and the requirement of a technical column.
    static constexpr int technicalHeading(int k) { return k + 1; }
    static constexpr int requirementOfColumn(int col) { return col - 6; }
    // The heading label of competitor (or own company) e, 1 to competitorCount().
    static constexpr int competitorHeading(int e) { return 21 + e; }
    static constexpr int headingCompetitorA() { return 22; }
    static constexpr int headingCompetitorB() { return 23; } // two competitors only
    int headingOwnCompany() const { return 24 - o; }
    // The right-hand headings: target, improvement ratio, sales point, absolute and relative weight.
    static constexpr int headingTarget() { return 25; }
    static constexpr int headingAbsWeight() { return 28; }
    static constexpr int headingRelWeight() { return 29; }
    // The two words of the technical-evaluation block's title, side by side over its caption.
    static constexpr int headingEvaluationLeft() { return 30; }
    static constexpr int headingEvaluationRight() { return 31; }
    static constexpr std::array<int, 2> evaluationHeadings() {
        return {headingEvaluationLeft(), headingEvaluationRight()};
    }
    // The row a competitor heading (22 to 24, the own company's included) names
    // in the technical evaluation.
    int competitorNameRow(int n) const { return evaluationRow(n - headingCompetitorA() + 1); }

    // ---- regions ----
    GridRange cell(int row, int col) const { return {row, col, row, col}; }
    GridRange all() const { return {0, 0, lastRow(), lastColumn()}; }
    // Every cell of the largest grid (the grid keeps 28 x 36 cells' formats).
    static constexpr GridRange largestGrid() { return {0, 0, kMaxRows - 1, kMaxColumns}; }
    GridRange directionCaption() const { return {0, 0, 1, 0}; }
    GridRange directionCells() const { return {0, firstTechnicalColumn(), 0, lastTechnicalColumn()}; }
    GridRange directionLegend() const { return {0, colPositiveSymbol(), 0, lastColumn()}; }
    GridRange positiveLegendText() const { return {0, colPositiveText(), 0, colTarget()}; }
    GridRange negativeLegendText() const { return {0, colNegativeText(), 0, lastColumn()}; }
    GridRange headingCells(int col) const { return {headingRow(), col, lastHeadingRow(), col}; }
    GridRange rightHeadings() const { return {headingRow(), colTarget(), lastHeadingRow(), lastColumn()}; }
    GridRange relations() const {
        return {firstCustomerRow(), firstTechnicalColumn(), lastCustomerRow(), lastTechnicalColumn()};
    }
    GridRange customerBody() const {
        return {firstCustomerRow(), colImportance(), lastCustomerRow(), lastColumn()};
    }
    GridRange ratios() const { return {firstCustomerRow(), colRatio(), lastCustomerRow(), colRatio()}; }
    GridRange weights() const {
        return {firstCustomerRow(), colAbsWeight(), lastCustomerRow(), colRelWeight()};
    }
    GridRange importanceRows() const {
        return {rowAbsImportance(), nameColumn(), rowRelImportance(), lastColumn()};
    }
    // The importance rows from their captions to the last technical column,
    // over the foot of the importance column between them.
    GridRange importanceRowsToTechnical() const {
        return {rowAbsImportance(), nameColumn(), rowRelImportance(), lastTechnicalColumn()};
    }
    GridRange importanceCaptions() const {
        return {rowAbsImportance(), nameColumn(), rowRelImportance(), nameColumn()};
    }
    GridRange importanceValues() const {
        return {rowAbsImportance(), firstTechnicalColumn(), rowRelImportance(), lastTechnicalColumn()};
    }
    // The merged cell under the importances of the customer rows.
    GridRange importanceColumnFoot() const {
        return {rowAbsImportance(), colImportance(), lastRow(), colImportance()};
    }
    // Customer-satisfaction indexes (first row) and their caption (second row).
    GridRange satisfactionBlock() const {
        return {rowAbsImportance(), colRatingA(), rowRelImportance(), colTarget()};
    }
    GridRange satisfactionValues() const {
        return {rowAbsImportance(), colRatingA(), rowAbsImportance(), colTarget()};
    }
    GridRange satisfactionCaption() const {
        return {rowRelImportance(), colRatingA(), rowRelImportance(), colTarget()};
    }
    // The rating-scale legend ("1 - 最差 / 5 - 最好") over the derived columns.
    GridRange ratingScaleLegend() const {
        return {rowAbsImportance(), colRatio(), rowRelImportance(), lastColumn()};
    }
    // Technical-evaluation indexes (column A) and the block's caption column.
    GridRange evaluationBlock() const {
        return {rowTechA(), colRatingA(), lastRow(), colEvaluationCaption()};
    }
    GridRange evaluationValues() const { return {rowTechA(), colRatingA(), lastRow(), colRatingA()}; }
    GridRange evaluationCaption() const {
        return {rowTechA(), colEvaluationCaption(), lastRow(), colEvaluationCaption()};
    }
    GridRange nameColumnBelowHeadings() const {
        return {firstCustomerRow(), nameColumn(), lastRow(), nameColumn()};
    }
    // The technical columns under the customer rows: importances and the technical evaluation.
    GridRange lowerTechnicalCells() const {
        return {rowAbsImportance(), firstTechnicalColumn(), lastRow(), lastTechnicalColumn()};
    }
    GridRange evaluationRatings() const {
        return {rowTechA(), firstTechnicalColumn(), lastRow(), lastTechnicalColumn()};
    }
    // The technical evaluation's row names (competitors and own company) and their importance column.
    GridRange evaluationNames() const { return {rowTechA(), nameColumn(), rowTechOwn(), nameColumn()}; }
    GridRange evaluationImportanceColumn() const {
        return {rowTechA(), colImportance(), lastRow(), colImportance()};
    }
    // The cell right of the evaluation caption in the two-competitor house
    // (the own company's column), or the caption column itself with one competitor.
    GridRange evaluationSideColumn() const { return {rowTechA(), t + 9, lastRow(), t + 9}; }
    // The derived columns right of the technical evaluation: legend rows and the last row.
    GridRange lowerRight() const { return {rowAbsImportance(), colRatio(), lastRow(), lastColumn()}; }
    GridRange legendRow(int row) const { return {row, colRatio(), row, lastColumn()}; }
    GridRange legendTexts() const { return {rowTechA(), colRatio(), lastRow(), colRatio()}; }
    // The read-only block between the evaluation caption and the legend texts.
    GridRange evaluationRightReadOnly() const { return {rowTechA(), t + 9 - o, lastRow(), t + 11}; }
    GridRange lastRowRight() const { return {lastRow(), t + 9 - o, lastRow(), lastColumn()}; }
    GridRange lastRowRightOfTarget() const { return {lastRow(), t + 10, lastRow(), lastColumn()}; }
    // The cell of the evaluation block's first row left of the target column.
    GridRange evaluationCorner() const { return cell(rowTechA(), t + 9 - o); }
    // The fixed captions and legends whose text is the whole point of their
    // cell, drawn smaller where their own size cannot show them whole: the
    // direction row's three captions, the satisfaction caption, the rating
    // scale and the three relationship legends (each cell a merge begins at).
    std::array<GridRange, 9> shrinkingTexts() const {
        return {cell(directionRow(), nameColumn()),
                cell(directionRow(), colPositiveText()),
                cell(directionRow(), colNegativeText()),
                cell(rowRelImportance(), colRatingA()),
                cell(rowAbsImportance(), colRatio()),
                cell(rowLegendStrong(), colLegendText()),
                cell(rowLegendModerate(), colLegendText()),
                cell(rowLegendWeak(), colLegendText()),
                // The captions of the rows under the matrix: the weights, the
                // competitors' names and the design targets.
                {rowAbsImportance(), nameColumn(), rowImprovementTarget(), nameColumn()}};
    }
    // Relationship legend texts as the theme colours them (a range that runs
    // past the legend in the one-competitor house).
    GridRange legendTextsThemed() const { return {rowTechA(), colRatio(), rowTechOwn(), t + 11}; }
    // The technical importance rows as the theme colours their texts; the
    // range runs past the grid's last column, which clips it.
    GridRange importanceRowsThemed() const {
        return {rowAbsImportance(), nameColumn(), rowRelImportance(), 3 * t + 19};
    }
};

// Where the house's controls stand on the main window, from the grid's left
// and top, the width of one column unit and the row height. Every pixel value
// computed from decimals is truncated toward zero.
struct HouseGeometry {
    HouseLayout L;
    int gridLeft = 0, gridTop = 0, unit = 0, rowHeight = 0;

    struct Rect {
        int left = 0, top = 0, width = 0, height = 0;
    };

    // Grid column k (k >= 6) begins at the grid's left + k units.
    int columnLeft(int col) const { return gridLeft + col * unit; }
    int rowTop(int row) const { return gridTop + row * rowHeight; }
    // Cell (row, col) in the grid's own coordinates, one unit wide and one row
    // high (the name column, six units wide, starts at 0 as well).
    Rect cellInGrid(int row, int col) const { return {col * unit, row * rowHeight, unit, rowHeight}; }

    // Heading labels 1 to 29 cover rows 1 to 6 of their column, less the grid
    // lines: the grid draws a cell's lines on its last pixel column and row,
    // so the line under row 6 (the last pixel row of the heading area) stays
    // in sight.
    Rect headingLabel(int n) const {
        return {columnLeft(L.headingColumn(n)), headingTop(), unit - 1, headingHeight()};
    }
    int headingTop() const { return rowTop(HouseLayout::headingRow()) + 1; }
    int headingHeight() const { return 6 * rowHeight - 2; }
    // The evaluation headings stand side by side, half a unit wide each, over the
    // technical-evaluation caption; rows is 4 (two competitors, as built) or 3.
    int evaluationLabelLeft(int n) const {
        const int col = L.colEvaluationCaption();
        return n == HouseLayout::headingEvaluationLeft()
                   ? columnLeft(col)
                   : static_cast<int>(gridLeft + (col + 0.5) * unit - 1);
    }
    int evaluationLabelTop() const { return rowTop(L.rowTechA()) + 2; }
    int evaluationLabelWidth() const { return unit / 2 - 1; }
    static int evaluationLabelHeight(int rows, int rowHeight) {
        return rows == 4 ? 4 * rowHeight - 5 : 3 * rowHeight - 2;
    }
    // The roof canvas stands over the technical columns, the two line charts
    // (which 1 above 2) share the space right of it up to the grid's last column.
    Rect roofCanvas(int roofHeight) const {
        return {columnLeft(L.firstTechnicalColumn()), 0, L.t * unit, roofHeight};
    }
    Rect chart(int which, int roofHeight, int gridColumns) const {
        return chartBeside(roofCanvas(roofHeight), which, gridColumns);
    }
    // The same beside a roof canvas at roof.
    Rect chartBeside(const Rect& roof, int which, int gridColumns) const {
        const int left = roof.left + roof.width;
        return {left, which == 1 ? 0 : roof.height / 2, unit * gridColumns - roof.left - roof.width,
                roof.height / 2};
    }
    // A marking-mode caption beside its swatch (swatchTop, swatchHeight; gap
    // between the rows): from its left edge to the roof canvas, and centred on
    // the swatch as high as the gap lets it grow, so large sizes fit whole.
    Rect modeCaption(int left, int swatchTop, int swatchHeight, int gap) const {
        const int grow = gap / 2;
        return {left, swatchTop - grow, columnLeft(L.firstTechnicalColumn()) - 2 - left,
                swatchHeight + 2 * grow};
    }
    // The corner canvas over the heading rows of the name column.
    Rect cornerCanvas() const {
        return {gridLeft + 1, rowTop(HouseLayout::headingRow()) + 1, 6 * unit - 2, 6 * rowHeight - 2};
    }
    // The label of roof pair (a, a + d) of t requirements, centred on its lattice
    // crossing of a canvas W x H; w x h is the label's size.
    static Rect roofLabel(int a, int d, int t, double W, double H, int w, int h) {
        return {static_cast<int>((a + (d - 1) / 2.0) * W / t - w / 2.0),
                static_cast<int>((t - d) * H / t - h / 2.0), w, h};
    }
    // The three captions on a corner canvas W x H: 4 technical (top right),
    // 5 customer (bottom left), 6 correlation (lower right).
    static Rect cornerCaption(int n, double W, double H) {
        const int side = static_cast<int>(0.45 * W - 1), high = static_cast<int>(H / 4 - 1);
        if (n == 4) return {static_cast<int>(W - side + 1), 1, side, high};
        if (n == 5) return {1, static_cast<int>(H - high - 1), side, high};
        const int h6 = static_cast<int>(H / 5 - 1);
        return {static_cast<int>(0.6 * W), static_cast<int>(0.6 * H + 1), static_cast<int>(0.35 * W - 1), h6};
    }
    // The column marker: two side lines a pixel left of column col's edges,
    // as high as gridRows rows, with the top and bottom lines between them.
    int columnMarkerLeft(int col) const { return columnLeft(col) - 1; }
    int columnMarkerRight(int col) const { return columnLeft(col + 1) - 1; }
    int columnMarkerTop() const { return gridTop + 1; }
    int columnMarkerHeight(int gridRows) const { return gridRows * rowHeight; }
    int columnMarkerBottom(int gridRows) const { return gridTop + columnMarkerHeight(gridRows); }
    // The row marker around row row (the corner cell of row 1, column 0, spans
    // the six heading rows), as wide as gridColumns units.
    int rowMarkerTop(int row) const { return rowTop(row); }
    int rowMarkerBottom(int row, bool corner) const { return rowTop(corner ? 7 : row + 1); }
    int rowMarkerSideHeight(bool corner) const { return (corner ? 6 : 1) * rowHeight + 1; }
    int rowMarkerWidth(int gridColumns) const { return unit * gridColumns; }
};

// The layout of the counts in the globals.
HouseLayout CurrentLayout();
// CurrentLayout placed at the grid's place with the current unit and row height.
HouseGeometry CurrentGeometry();
bool CountsInRange(int customers, int technicals, int singleCompetitor);

// Roof pairs (a, b), a < b, distance d = b - a: slots numbered by d, then a, from 1.
int RoofSlot(int a, int d, int t);
int RoofSlotCount(int t);
// The pair of a slot; false when m is no slot of t.
bool RoofPairOfSlot(int m, int t, int* a, int* d);
// The tag of the roof label of slot m, the decimal text of m + 99: the handlers
// that all roof labels share find a label's slot by it.
std::string RoofLabelTag(int m);
// Fixed colours of the house: direction symbols, the index blocks and the three
// relationship strengths (cells and legend swatches).
constexpr unsigned kDirectionColour = 0xC080FF;
constexpr unsigned kSatisfactionColour = 0x00E080;
constexpr unsigned kEvaluationColour = 0x00FFFF;
constexpr unsigned kStrongColour = 0x0000FF;
constexpr unsigned kModerateColour = 0xFF8800;
constexpr unsigned kWeakColour = 0x606060;
// Text on the fixed-colour blocks (the index blocks, the technical-evaluation
// caption): black reads on them whatever the theme.
constexpr unsigned kFixedBlockText = 0x000000;
// Colours that mark a pair.
constexpr unsigned kPositiveMark = 0x800000;
constexpr unsigned kNegativeMark = 0x0060C0;

// Lays down an empty house for the counts in the globals. Refuses (false, the
// house unchanged) counts outside customers 3-15, technicals 3-20, mode 0-1.
bool BuildHouse();

// The grid's height under a roof canvas of the given height: what the screen
// leaves after the roof, the window's caption and frame and the status bar.
int GridHeightFor(int roofCanvasHeight);
// The largest row height at which the whole house (its rows under a roof of
// the given height) fits above the status bar; less than 1 when none does.
int MaxRowHeightFor(int roofHeight);
// The roof canvas roofHeight high and the grid right under it, as high as
// GridHeightFor leaves it; maxRowHeight := MaxRowHeightFor that roof.
void PlaceRoofAndGrid();
// The corner canvas under the grid's first row, cleared, with its diagonals.
void PlaceCornerCanvas();
// The three captions on the corner canvas, placed by its height.
void PlaceCornerCaptions();
// Their sizes and left edges for the corner canvas's size (start-up).
void SizeCornerCaptions();
// The roof's two frame lines, as high as the roof canvas.
void PlaceRoofFrameLines();
// The grid's two border lines at its top-left corner, spanning the largest house.
void PlaceGridBorderLines();
// Heading labels 1 to 29 over grid rows 1 to 6 (top and height).
void PlaceHeadingRows();
// The heading labels' columns for the current counts: labels of the technical
// requirements and the competitors shown over their columns (the others
// hidden), the right-hand labels and labels 30 and 31 moved with them.
void PlaceHeadingColumns();
// Labels 30 and 31 over the technical-evaluation caption, rows high (4 or 3).
void PlaceEvaluationLabels(int rows);
// Only their left edges, for a new technical count.
void PlaceEvaluationLabelColumns();
// The roof canvas over the technical columns (left and width).
void PlaceRoofCanvas();
// The normal (not zoomed) place of line chart which (1 or 2) beside the roof
// canvas where it stands.
HouseGeometry::Rect NormalChartPlace(int which);
// The line charts (unless zoomed) and the description box right of the roof
// canvas: their left edges only.
void PlaceChartColumns();
// Unless zoomed, the line charts in full (left, width, heights); chartHeight
// follows the roof even while zoomed, so that un-zooming lays them out anew.
void PlaceCharts();
// The project description box over the charts' place, when it is shown.
void PlaceDescriptionBox();
// Places the marking-mode rows beside the roof (swatches, captions, boxes).
void PlaceMarkingModeRows();
// Draws the roof lattice on the roof canvas with its pen.
void DrawRoofLattice();
// Gives the roof one fresh label per pair of t requirements (template look,
// theme background, default pointer, no tip) and records t in roofTechnicalCount.
void RebuildRoofLabels(int t);
// Places the roof label of slot m (pair a, distance d) on the canvas.
void PlaceRoofLabel(int slot, int a, int d);
// Draws the two diagonals of the corner canvas.
void DrawCornerDiagonals();
// Whether the line charts are zoomed (the first chart's top is not 0).
bool ChartsZoomed();

} // namespace core
