/*
 * Lays out the house in the main window from the counts, heights, column unit and theme colours in
 * g. It places the roof canvas with its lattice and one label per pair of technical columns, the
 * grid, the corner canvas with diagonals and captions, frame and border lines, heading labels,
 * marking-mode rows, the charts and the description box. HouseLayout, built from g.customerCount,
 * g.technicalCount and g.singleCompetitor, gives rows, columns and cell ranges; HouseGeometry adds
 * the grid's position, column unit and row height to make rectangles. Each Place function takes
 * that geometry afresh, so it follows whatever g and the controls hold at the call. BuildHouse
 * runs the full sequence for an empty house, sizing roof and grid first because later steps read
 * the grid's top and the roof's height.
 */
#include "core/house_layout.h"

#include "core/globals.h"
#include "core/main_window.h"
#include "core/markers.h"
#include "core/notifications.h"
#include "platform/chart.h"
#include "platform/number.h"
#include "platform/runtime.h"

#include "resources/main_window.h"
#include <cmath>

namespace mw = resources::main_window;

namespace core {

using platform::GridRange;

namespace {

int trunc(double v) {
    return static_cast<int>(v);
}

} // namespace

// Screen height less the roof, the caption and frame metrics, the status bar and 15 pixels: a 1080
// screen, roof 300, caption 23, frame 4 and status bar 25 give 1080 - 300 - 23 - 4 - 25 - 15 =
// 713.
int GridHeightFor(int roofCanvasHeight) {
    return platform::ScreenGetHeight() - roofCanvasHeight -
           platform::GetSystemMetrics(platform::SM_CYCAPTION) -
           platform::GetSystemMetrics(platform::SM_CYFRAME) - MainWin().statusBar(mw::kStatusBar).height() -
           15;
}

// Divides the room between roof and status bar by the layout's row count, in integers: a status
// bar top of 900, roof 300 and 40 rows give 600 / 40 = 15. A roof taller than the status bar's top
// gives -1.
int MaxRowHeightFor(int roofHeight) {
    const int room = MainWin().statusBar(mw::kStatusBar).top() - roofHeight;
    const int rows = CurrentLayout().rows();
    return room >= 0 ? room / rows : -1;
}

void PlaceRoofAndGrid() {
    platform::DrawPanel& roof = MainWin().drawPanel(mw::kRoofCanvas);
    platform::AdvancedGrid& grid = Grid();
    roof.setHeight(g.roofHeight);
    grid.setHeight(GridHeightFor(roof.height()));
    grid.setTop(roof.height());
    g.maxRowHeight = MaxRowHeightFor(roof.height());
}

HouseLayout CurrentLayout() {
    return HouseLayout{g.customerCount, g.technicalCount, g.singleCompetitor};
}

// Accepted counts are 3 to 15 customers and 3 to 20 technicals, with singleCompetitor either 0 or
// 1: (15, 20, 1) passes and (2, 20, 0) fails.
bool CountsInRange(int customers, int technicals, int singleCompetitor) {
    return customers >= 3 && customers <= 15 && technicals >= 3 && technicals <= 20 &&
           (singleCompetitor == 0 || singleCompetitor == 1);
}

// Slots run diagonal by diagonal: diagonal d holds t - d pairs, and the diagonals before it hold
// (d - 1) * t - d * (d - 1) / 2. With t = 4, diagonal 1 is slots 1 to 3, diagonal 2 is slots 4 and
// 5, and diagonal 3 is slot 6; RoofSlot(2, 2, 4) = 4 - 1 + 2 = 5.
int RoofSlot(int a, int d, int t) {
    return (d - 1) * t - d * (d - 1) / 2 + a;
}

// One slot per pair of technical columns: t = 4 gives 6 and t = 20 gives 190, the size InitGlobals
// gives g.roofLabels.
int RoofSlotCount(int t) {
    return t * (t - 1) / 2;
}

// The inverse of RoofSlot, found by scanning each diagonal's first and last slot. With m = 5 and t
// = 4, the scan misses diagonal 1 (slots 1 to 3), lands in diagonal 2 (slots 4 to 5) and gives d =
// 2, a = 2. A slot of 0 or beyond RoofSlotCount(t) returns false and leaves a and d unwritten.
bool RoofPairOfSlot(int m, int t, int* a, int* d) {
    for (int dd = 1; dd <= t - 1; ++dd) {
        int first = RoofSlot(1, dd, t);
        int last = RoofSlot(t - dd, dd, t);
        if (m >= first && m <= last) {
            *d = dd;
            *a = m - first + 1;
            return true;
        }
    }
    return false;
}

// The tag is the slot plus 99 as text: slot 1 gives the text of 100 and slot 190 that of 289.
std::string RoofLabelTag(int m) {
    return platform::ValueToText(m + 99);
}

// Clearing erases the old diagonals, so they are drawn again at the new size.
void PlaceCornerCanvas() {
    platform::DrawPanel& corner = MainWin().drawPanel(mw::kCornerCanvas);
    const HouseGeometry::Rect r = CurrentGeometry().cornerCanvas();
    corner.setTop(r.top);
    corner.setHeight(r.height);
    corner.clear();
    DrawCornerDiagonals();
}

// The technical caption sits at the top and the customer caption against the bottom. The
// correlation caption sits just below 0.6 of the height, where the first diagonal meets the right
// edge. With H = 100 and a customer caption 20 high, the tops are 1, 79 and 61.
void PlaceCornerCaptions() {
    platform::Window& w = MainWin();
    const double H = w.control(mw::kCornerCanvas).height();
    w.control(mw::kTechnicalCornerCaption).setTop(1);
    auto& l5 = w.control(mw::kCustomerCornerCaption);
    l5.setTop(trunc(H - l5.height() - 1));
    w.control(mw::kCorrelationCornerCaption).setTop(trunc(0.6 * H + 1));
}

// Numbers 4 to 6 index the names in array order: technical, customer, correlation. Each caption is
// sized from the canvas's width and height, and PlaceCornerCaptions sets the tops.
void SizeCornerCaptions() {
    platform::Window& w = MainWin();
    const platform::Control& corner = w.control(mw::kCornerCanvas);
    const char* names[] = {mw::kTechnicalCornerCaption, mw::kCustomerCornerCaption,
                           mw::kCorrelationCornerCaption};
    for (int n = 4; n <= 6; ++n) {
        const HouseGeometry::Rect r = HouseGeometry::cornerCaption(n, corner.width(), corner.height());
        platform::Control& caption = w.control(names[n - 4]);
        caption.setLeft(r.left);
        caption.setWidth(r.width);
        caption.setHeight(r.height);
    }
}

// Both lines take the roof canvas's height, and the right line stands at an x equal to the grid's
// width.
void PlaceRoofFrameLines() {
    platform::Window& w = MainWin();
    const int h = w.control(mw::kRoofCanvas).height();
    w.control(mw::kFrameLeftLine).setHeight(h);
    w.control(mw::kFrameRightLine).setHeight(h);
    w.control(mw::kFrameRightLine).setLeft(Grid().width());
}

// Width and height use kMaxColumns and kMaxRows rather than the current counts, so the border
// lines span the largest house whatever the counts.
void PlaceGridBorderLines() {
    platform::Window& w = MainWin();
    const platform::Control& grid = Grid();
    auto& b14 = w.control(mw::kGridTopBorder);
    b14.setLeft(grid.left());
    b14.setTop(grid.top());
    b14.setWidth(HouseLayout::kMaxColumns * g.columnUnit);
    auto& b15 = w.control(mw::kGridLeftBorder);
    b15.setLeft(grid.left());
    b15.setTop(grid.top());
    b15.setHeight(HouseLayout::kMaxRows * g.rowHeight);
}

// Labels 1 to 29 share one top and height; PlaceEvaluationLabels places the evaluation labels 30
// and 31.
void PlaceHeadingRows() {
    const HouseGeometry G = CurrentGeometry();
    for (int n = 1; n <= 29; ++n) {
        platform::Label& hl = HeadingLabel(n);
        hl.setTop(G.headingTop());
        hl.setHeight(G.headingHeight());
        platform::AppProcessEvents();
    }
}

// A snapshot of the grid's position and of g's values; a geometry taken before the grid moves
// describes the old place.
HouseGeometry CurrentGeometry() {
    const platform::AdvancedGrid& grid = Grid();
    return HouseGeometry{CurrentLayout(), grid.left(), grid.top(), g.columnUnit, g.rowHeight};
}

// Heading n from 2 to 21 stands over technical column n - 1 and shows while n - 1 <= L.t; a hidden
// label keeps its old left. Competitor headings show up to the layout's competitor count, the
// headings from target to relative weight are moved in every case, and the evaluation labels
// follow.
void PlaceHeadingColumns() {
    const HouseGeometry G = CurrentGeometry();
    const HouseLayout& L = G.L;
    for (int n = 2; n <= 21; ++n) {
        platform::Label& hl = HeadingLabel(n);
        const bool shown = n - 1 <= L.t;
        if (shown) hl.setLeft(G.headingLabel(n).left);
        hl.setVisible(shown);
        platform::AppProcessEvents();
    }
    for (int e = 1; e <= 3; ++e) {
        platform::Label& hl = HeadingLabel(HouseLayout::competitorHeading(e));
        const bool shown = e <= L.competitorCount();
        if (shown) hl.setLeft(G.headingLabel(HouseLayout::competitorHeading(e)).left);
        hl.setVisible(shown);
        platform::AppProcessEvents();
    }
    for (int n = HouseLayout::headingTarget(); n <= HouseLayout::headingRelWeight(); ++n)
        HeadingLabel(n).setLeft(G.headingLabel(n).left);
    PlaceEvaluationLabelColumns();
}

void PlaceEvaluationLabelColumns() {
    const HouseGeometry G = CurrentGeometry();
    for (int n : HouseLayout::evaluationHeadings()) HeadingLabel(n).setLeft(G.evaluationLabelLeft(n));
}

// rows sets the labels' height through evaluationLabelHeight: ApplyRowAndRoofHeight passes 3 and
// BuildHouse passes the layout's evaluation count.
void PlaceEvaluationLabels(int rows) {
    const HouseGeometry G = CurrentGeometry();
    for (int n : HouseLayout::evaluationHeadings()) {
        platform::Label& l = HeadingLabel(n);
        l.setTop(G.evaluationLabelTop());
        l.setLeft(G.evaluationLabelLeft(n));
        l.setHeight(HouseGeometry::evaluationLabelHeight(rows, g.rowHeight));
    }
}

// Only left and width change; PlaceRoofAndGrid sets the roof's height together with the grid's.
void PlaceRoofCanvas() {
    const HouseGeometry::Rect r = CurrentGeometry().roofCanvas(g.roofHeight);
    platform::DrawPanel& roof = MainWin().drawPanel(mw::kRoofCanvas);
    roof.setLeft(r.left);
    roof.setWidth(r.width);
}

HouseGeometry::Rect NormalChartPlace(int which) {
    const platform::Control& roof = MainWin().control(mw::kRoofCanvas);
    return CurrentGeometry().chartBeside({roof.left(), roof.top(), roof.width(), roof.height()}, which,
                                         Grid().columnCount());
}

// The left of chart 1's normal place serves both charts and the description box.
void PlaceChartColumns() {
    platform::Window& w = MainWin();
    const int left = NormalChartPlace(1).left;
    // Zoomed charts stay where the zoom put them; the un-zoom lays them out anew.
    if (!ChartsZoomed()) {
        w.control(mw::kSatisfactionChart).setLeft(left);
        w.control(mw::kEvaluationChart).setLeft(left);
    }
    w.control(mw::kDescriptionBox).setLeft(left);
    PlaceDescriptionBox();
}

// g.chartHeight is half the roof's height, also while zoomed; zoomed charts keep their place and
// size, and only the description box moves. Both charts take chart 1's width and height.
void PlaceCharts() {
    platform::Window& w = MainWin();
    const platform::Control& roof = w.control(mw::kRoofCanvas);
    g.chartHeight = roof.height() / 2;
    if (ChartsZoomed()) {
        PlaceDescriptionBox();
        return;
    }
    const HouseGeometry::Rect place = NormalChartPlace(1);
    for (const char* name : {mw::kSatisfactionChart, mw::kEvaluationChart}) {
        platform::Control& chart = w.control(name);
        chart.setWidth(place.width);
        chart.setHeight(place.height);
    }
    PlaceChartColumns();
}

// A hidden box is left alone. Otherwise the box spans both charts' normal places, inset: chart 1
// at left 500, top 0, width 300, height 150, with chart 2 of height 150, gives left 502, top 2,
// width 297, height 297.
void PlaceDescriptionBox() {
    platform::Window& w = MainWin();
    platform::Control& box = w.control(mw::kDescriptionBox);
    if (!box.visible()) return;
    // The charts' own place beside the roof, also while they are zoomed elsewhere.
    const HouseGeometry G = CurrentGeometry();
    const HouseGeometry::Rect first = G.chart(1, g.roofHeight, Grid().columnCount());
    const HouseGeometry::Rect second = G.chart(2, g.roofHeight, Grid().columnCount());
    box.move(first.left + 2, first.top + 2, first.width - 3, first.height + second.height - 3);
}

// Zoom is judged only from the satisfaction chart's top: any top other than 0 counts as zoomed.
bool ChartsZoomed() {
    return MainWin().control(mw::kSatisfactionChart).top() != 0;
}

// The three swatches are spread below the toolbar within the frame line's height, with four equal
// gaps s. A frame of 300, a toolbar of 30 and swatches 20 high give s = (300 - 30 - 60) / 4 = 52
// and tops 82, 154 and 226. Each mode box sits 2 pixels above its swatch.
void PlaceMarkingModeRows() {
    platform::Window& w = MainWin();
    int frameH = w.control(mw::kFrameLeftLine).height();
    int toolH = w.control(mw::kToolbar).height();
    int swatchH = w.control(mw::kPositiveSwatch).height();
    int s = (frameH - toolH - 3 * swatchH) / 4;
    auto& l35 = w.control(mw::kPositiveSwatch);
    auto& l36 = w.control(mw::kNegativeSwatch);
    auto& l37 = w.control(mw::kClearSwatch);
    l35.setTop(s + toolH);
    l36.setTop(l35.top() + swatchH + s);
    l37.setTop(l36.top() + swatchH + s);
    const char* captions[3] = {mw::kPositiveModeCaption, mw::kNegativeModeCaption, mw::kClearModeCaption};
    const char* boxes[3] = {mw::kPositiveModeBox, mw::kNegativeModeBox, mw::kClearModeBox};
    platform::Control* swatches[3] = {&l35, &l36, &l37};
    const HouseGeometry G = CurrentGeometry();
    for (int i = 0; i < 3; ++i) {
        platform::Control& caption = w.control(captions[i]);
        const HouseGeometry::Rect r = G.modeCaption(caption.left(), swatches[i]->top(), swatchH, s);
        caption.move(r.left, r.top, r.width, r.height);
        w.control(boxes[i]).setTop(swatches[i]->top() - 2);
    }
}

// Each f draws a line rising rightwards from the bottom edge at (f - 1) * W / t, and its mirror
// rising leftwards, both ending at height (f - 1) * H / t around the centre; f = 1 gives the
// roof's two outer edges. With t = 4, W = 400, H = 200 and f = 2, the lines run from (99, 200) to
// (251, 50) and from (300, 200) to (149, 50).
void DrawRoofLattice() {
    platform::DrawPanel& canvas = MainWin().drawPanel(mw::kRoofCanvas);
    int t = g.technicalCount;
    for (int f = 1; f <= t; ++f) {
        double W = canvas.width(), H = canvas.height();
        double h = f - 1;
        canvas.drawLine(trunc(h * W / t - 1), trunc(H), trunc(W / 2 + h * W / (2.0 * t) + 1),
                        trunc(h * H / t));
        canvas.drawLine(trunc((t + 1 - f) * W / t), trunc(H), trunc(W / 2 - h * W / (2.0 * t) - 1),
                        trunc(h * H / t));
    }
}

// Every label takes the template's size; a slot whose reference gives no control is skipped.
void PlaceRoofLabel(int slot, int a, int d) {
    platform::Window& w = MainWin();
    platform::Control* c = platform::ControlFromRef(g.roofLabels(slot));
    if (!c) return;
    const platform::Control& tmpl = w.control(mw::kRoofLabelTemplate);
    const platform::DrawPanel& canvas = w.drawPanel(mw::kRoofCanvas);
    const HouseGeometry::Rect r = HouseGeometry::roofLabel(a, d, g.technicalCount, canvas.width(),
                                                           canvas.height(), tmpl.width(), tmpl.height());
    c->move(r.left, r.top, r.width, r.height);
}

// The diagonals run from the top-left corner to (W, 0.6 H) on the right edge and to (0.6 W, H) on
// the bottom edge.
void DrawCornerDiagonals() {
    platform::DrawPanel& corner = MainWin().drawPanel(mw::kCornerCanvas);
    double W = corner.width(), H = corner.height();
    corner.drawLine(0, 0, trunc(W), trunc(0.6 * H));
    corner.drawLine(0, 0, trunc(0.6 * W), trunc(H));
}

// oldCount comes from g.roofTechnicalCount, the count the existing labels were made for. Going
// from t = 5 (10 labels) to t = 4 (6 labels) destroys slots 7 to 10 and restyles 1 to 6; going
// from 4 to 5 restyles 1 to 6 and creates 7 to 10.
void RebuildRoofLabels(int t) {
    platform::Window& w = MainWin();
    const platform::Label& tmpl = w.label(mw::kRoofLabelTemplate);
    auto* tip = dynamic_cast<platform::BalloonTip*>(w.find(mw::kBalloonTip));
    const int oldCount = RoofSlotCount(g.roofTechnicalCount);
    // Labels beyond the new roof go. The others are renewed from the template,
    // exactly as fresh copies would be: creating and destroying up to 190 widgets
    // per build costs more than the rest of the build together.
    for (int m = RoofSlotCount(t) + 1; m <= oldCount; ++m) {
        platform::ControlDestroy(platform::ControlFromRef(g.roofLabels(m)));
        g.roofLabels(m) = platform::ControlRef{};
    }
    int slot = 0;
    for (int d = 1; d <= t - 1; ++d) {
        for (int a = 1; a <= t - d; ++a) {
            ++slot;
            auto* label = slot <= oldCount
                              ? dynamic_cast<platform::Label*>(platform::ControlFromRef(g.roofLabels(slot)))
                              : nullptr;
            if (label) {
                // The template's look on the existing widget.
                label->copyLookFrom(tmpl);
                // A reused label drops any tip attached to it earlier.
                if (tip) tip->detach(*label);
            } else {
                // Blank, a new roof label covers nothing of the roof: in a
                // window not yet shown its widget waits for the first frame.
                label = static_cast<platform::Label*>(platform::ControlCopyWidgetLater(tmpl));
                g.roofLabels(slot) = label->ref();
            }
            // Placed, and drawn once.
            label->setTag(RoofLabelTag(slot));
            label->setBackColorQuietly(g.themeBackColour);
            PlaceRoofLabel(slot, a, d);
            label->setVisible(true);
            label->renderAll();
            platform::AppProcessEvents();
        }
    }
    // Recorded last; ApplyRowAndRoofHeight repositions the labels only while this equals
    // g.technicalCount.
    g.roofTechnicalCount = t;
}

namespace {

// The grid emptied and sized for the counts, under a roof of the current height.
void resetGrid(const HouseLayout& L) {
    // Row heights come from g.rowHeight, and every column first gets the grid's width divided by
    // kMaxColumns, so a house with fewer columns leaves the rest of the width empty. formatColumns
    // later resets the name and hidden columns.
    platform::AdvancedGrid& grid = Grid();
    grid.reset();
    grid.setRowCount(L.rows());
    grid.setColumnCount(L.columns());
    PlaceRoofAndGrid();
    for (int r = 0; r < grid.rowCount(); ++r) grid.setRowHeight(r, g.rowHeight);
    platform::AppProcessEvents();
    for (int k = 0; k < grid.columnCount(); ++k)
        grid.setColumnWidth(k, grid.width() / HouseLayout::kMaxColumns);
    platform::AppProcessEvents();
}

// The frame around the grid: corner canvas, roof frame, marking modes, border lines, heading rows.
void placeFrame() {
    // The canvas is placed before the captions, which read its height.
    PlaceCornerCanvas();
    PlaceCornerCaptions();
    PlaceRoofFrameLines();
    PlaceMarkingModeRows();
    MainWin().shape(mw::kGridTopBorder).setLineColor(g.themeLineColour);
    PlaceGridBorderLines();
    PlaceHeadingRows();
}

// The roof canvas over the new technical columns, emptied, in the theme's colours.
void prepareRoofCanvas() {
    // Unzoomed charts get their top and height from g.roofHeight here, and their width and left
    // later in PlaceCharts.
    platform::Window& w = MainWin();
    if (!ChartsZoomed()) {
        const HouseGeometry G = CurrentGeometry();
        for (int which : {1, 2}) {
            const HouseGeometry::Rect r = G.chart(which, g.roofHeight, Grid().columnCount());
            platform::Control& chart = w.control(which == 1 ? mw::kSatisfactionChart : mw::kEvaluationChart);
            chart.setTop(r.top);
            chart.setHeight(r.height);
        }
    }
    // The roof's height is already set with the grid's (PlaceRoofAndGrid).
    PlaceRoofCanvas();
    platform::DrawPanel& roof = w.drawPanel(mw::kRoofCanvas);
    roof.setBackColor(g.themeBackColour);
    roof.setPenColor(g.themeLineColour);
    // The canvas is cleared after its colours are set, so the emptied canvas and the lattice drawn
    // next use the theme's colours.
    roof.clear();
}

// Empty heading captions over the new columns; technical headings show vertical text.
void resetHeadingLabels(const HouseLayout& L) {
    for (int n = 2; n <= 24; ++n) HeadingLabel(n).setCaption("");
    // Font angle 900 gives the first L.t headings their vertical text; all captions 2 to 24 were
    // emptied just before.
    for (int k = 1; k <= L.t; ++k) HeadingLabel(k + 1).setFontAngle(900);
    PlaceHeadingColumns();
}

// The name column six units wide over five hidden ones; merged heading cells with white text.
void formatColumns(const HouseLayout& L) {
    platform::AdvancedGrid& grid = Grid();
    const int u = g.columnUnit;
    // The direction row is merged from the name column to the importance column before the column
    // widths are set.
    grid.mergeCells({HouseLayout::directionRow(), HouseLayout::nameColumn(), HouseLayout::directionRow(),
                     HouseLayout::colImportance()});
    grid.setColumnWidth(HouseLayout::nameColumn(), 6 * u);
    for (int k = HouseLayout::firstHiddenColumn(); k <= HouseLayout::lastHiddenColumn(); ++k)
        grid.setColumnWidth(k, 0);
    for (int col = HouseLayout::colImportance(); col <= L.lastColumn(); ++col) {
        grid.mergeCells(L.headingCells(col));
        grid.setTextColor(L.headingCells(col), 0xFFFFFF);
    }
}

// The direction row: bold, centred symbols; "+" and "-" in the legend.
void formatDirectionRow(const HouseLayout& L) {
    platform::AdvancedGrid& grid = Grid();
    grid.setTextColor(L.directionCells(), kDirectionColour);
    grid.setFontStyle(L.directionCells(), true);
    grid.setAlignment(L.directionCells(), 2);
    // The "+" and "-" cells in row 0 get the same colour, bold style and alignment as the
    // direction cells.
    for (int col : {L.colPositiveSymbol(), L.colNegativeSymbol()}) {
        grid.setTextColor(L.cell(0, col), kDirectionColour);
        grid.setFontStyle(L.cell(0, col), true);
        grid.setAlignment(L.cell(0, col), 2);
    }
    grid.setCellText(0, L.colPositiveSymbol(), "+");
    grid.setCellText(0, L.colNegativeSymbol(), "-");
}

// The theme's text colour on the areas in the theme's background, black on
// the fixed-colour index blocks: the colours the theme gives them as well.
void colourFixedTexts(const HouseLayout& L) {
    platform::AdvancedGrid& grid = Grid();
    const unsigned text = g.themeTextColour;
    grid.setTextColor(L.cell(0, 0), text);
    grid.setTextColor(L.cell(HouseLayout::headingRow(), HouseLayout::nameColumn()), text);
    grid.setTextColor(L.cell(HouseLayout::headingRow(), HouseLayout::colImportance()), text);
    grid.setTextColor(L.cell(0, L.colPositiveText()), text);
    grid.setTextColor(L.cell(0, L.colNegativeText()), text);
    grid.setTextColor({HouseLayout::firstCustomerRow(), L.colRatio(), L.lastCustomerRow(), L.colRatio()},
                      text);
    grid.setTextColor(L.weights(), text);
    grid.setTextColor(L.importanceRowsToTechnical(), text);
    grid.setTextColor(L.evaluationImportanceColumn(), text);
    grid.setTextColor(L.satisfactionBlock(), kFixedBlockText);
    grid.setTextColor(L.ratingScaleLegend(), text);
    grid.setTextColor(L.cell(L.rowImprovementTarget(), 0), text);
    grid.setTextColor(L.evaluationValues(), kFixedBlockText);
    grid.setTextColor(L.legendTexts(), text);
    grid.setTextColor(L.evaluationCorner(), text);
    grid.setTextColor(L.lastRowRightOfTarget(), text);
}

// The values of an empty house: zero importances, ratio 1, sales point 1.0, zero weights.
void writeEmptyValues(const HouseLayout& L) {
    platform::AdvancedGrid& grid = Grid();
    for (int k = 1; k <= L.t; ++k) {
        grid.setCellText(L.rowAbsImportance(), L.technicalColumn(k), "0");
        grid.setCellText(L.rowRelImportance(), L.technicalColumn(k), "0");
    }
    for (int j = 1; j <= L.c; ++j) {
        grid.setCellText(L.customerRow(j), L.colRatio(), "1");
        grid.setCellText(L.customerRow(j), L.colSalesPoint(), "1.0");
        grid.setCellText(L.customerRow(j), L.colAbsWeight(), "0");
        grid.setCellText(L.customerRow(j), L.colRelWeight(), "0");
    }
    platform::AppProcessEvents();
}

// Read-only ranges, with the merges, index values and colours between them.
void lockDerivedCells(const HouseLayout& L) {
    platform::AdvancedGrid& grid = Grid();
    grid.setReadOnly(L.directionCaption(), true);
    grid.setReadOnly(L.importanceRows(), true);
    grid.mergeCells(L.importanceColumnFoot());
    grid.setReadOnly(L.importanceColumnFoot(), true);
    grid.mergeCells(L.satisfactionCaption());
    grid.setReadOnly(L.cell(L.rowRelImportance(), L.colRatingA()), true);
    grid.setReadOnly(L.cell(L.rowImprovementTarget(), 0), true);
    // The absolute-importance row of each evaluation column, and below it the first rating column
    // of each evaluation row, start at "0".
    for (int m = 1; m <= L.evaluationCount(); ++m)
        grid.setCellText(L.rowAbsImportance(), L.ratingColumn(m), "0");
    grid.setBackColor(L.satisfactionBlock(), kSatisfactionColour);
    grid.setReadOnly(L.satisfactionBlock(), true);
    for (int r = 1; r <= L.evaluationCount(); ++r) grid.setCellText(L.evaluationRow(r), L.colRatingA(), "0");
    grid.setBackColor(L.evaluationBlock(), kEvaluationColour);
    grid.mergeCells(L.evaluationCaption());
    // The evaluation side column is merged, and painted in paintFixedBackgrounds, only when L.o is
    // 0; otherwise only one caption cell gets the background.
    if (L.o == 0) grid.mergeCells(L.evaluationSideColumn());
    grid.setReadOnly(L.evaluationBlock(), true);
    grid.setReadOnly(L.directionLegend(), true);
    grid.setReadOnly({HouseLayout::firstCustomerRow(), L.colRatio(), L.rowAbsImportance(), L.colRatio()},
                     true);
    grid.setReadOnly(L.cell(L.rowImprovementTarget(), 0), true);
    grid.setReadOnly(L.weights(), true);
    grid.mergeCells(L.ratingScaleLegend());
    grid.setWordWrap(L.cell(L.rowAbsImportance(), L.colRatio()), true);
    for (int r = L.rowTechA(); r <= L.lastRow(); ++r) grid.mergeCells(L.legendRow(r));
    grid.setReadOnly(L.evaluationRightReadOnly(), true);
    // The importance rows' name cells copy the weight headings' captions, so they show whatever
    // those labels hold when the house is built.
    grid.setCellText(L.rowAbsImportance(), L.nameColumn(),
                     HeadingLabel(HouseLayout::headingAbsWeight()).caption());
    grid.setCellText(L.rowRelImportance(), L.nameColumn(),
                     HeadingLabel(HouseLayout::headingRelWeight()).caption());
    grid.setAlignment(L.customerBody(), 2);
    grid.setAlignment(
        {L.rowAbsImportance(), HouseLayout::firstTechnicalColumn(), L.rowRelImportance(), L.colTarget()}, 2);
    grid.setAlignment({L.rowTechA(), HouseLayout::firstTechnicalColumn(), L.lastRow(), L.colRatingA()}, 2);
    platform::AppProcessEvents();
}

// The fixed texts of the interface language, and the grid's face.
void writeFixedTexts(const HouseLayout& L) {
    platform::AdvancedGrid& grid = Grid();
    const bool chinese = IsChinese();
    grid.mergeCells(L.positiveLegendText());
    grid.mergeCells(L.negativeLegendText());
    grid.setCellText(L.directionRow(), L.nameColumn(), chinese ? "改进方向" : "Direction of improvement");
    grid.setCellText(L.directionRow(), L.colPositiveText(), chinese ? "正向改进" : "Pos. improvement");
    grid.setCellText(L.directionRow(), L.colNegativeText(), chinese ? "反向改进" : "Neg. improvement");
    grid.setCellText(L.rowRelImportance(), L.colRatingA(), chinese ? "客户满意度" : "Customer satisfaction");
    grid.setCellText(L.rowAbsImportance(), L.colRatio(),
                     chinese ? "1 - 最差\r\n5 - 最好" : "1 - Worst\r\n5 - Best");
    grid.setCellText(L.rowImprovementTarget(), L.nameColumn(), chinese ? "改进目标" : "Design targets");
    grid.setCellText(L.rowLegendStrong(), L.colLegendText(),
                     chinese ? "强相关（9）" : "Strong relationship（9）");
    grid.setCellText(L.rowLegendModerate(), L.colLegendText(),
                     chinese ? "中等相关（3）" : "Moderate relationship（3）");
    grid.setCellText(L.rowLegendWeak(), L.colLegendText(),
                     chinese ? "弱相关（1）" : "Weak relationship（1）");
    // The font face covers rows 0 to lastRow and columns 0 to lastColumn + 1.
    grid.setFontFace({0, 0, L.lastRow(), L.lastColumn() + 1}, chinese ? "宋体" : "Arial");
    // The marks move with their cells when rows and columns are inserted or deleted.
    for (const GridRange& r : L.shrinkingTexts()) grid.setShrinkToFit(r, true);
}

// Backgrounds of the fixed areas, the name cells and the legend swatches.
void paintFixedBackgrounds(const HouseLayout& L) {
    platform::AdvancedGrid& grid = Grid();
    const unsigned back = g.themeBackColour;
    grid.setBackColor(L.directionCaption(), back);
    grid.setBackColor(L.directionLegend(), back);
    grid.setBackColor(L.headingCells(HouseLayout::colImportance()), back);
    grid.setBackColor(L.rightHeadings(), back);
    grid.setBackColor(L.ratios(), back);
    grid.setBackColor(L.weights(), back);
    grid.setBackColor(L.importanceRowsToTechnical(), back);
    grid.setBackColor(L.lowerRight(), back);
    grid.setBackColor(L.cell(L.rowImprovementTarget(), 0), back);
    if (L.o == 0)
        grid.setBackColor(L.evaluationSideColumn(), back);
    else
        grid.setBackColor(L.cell(L.rowTechA(), L.colEvaluationCaption()), back);
    grid.setBackColor(L.lastRowRight(), back);
    // The evaluation name cells stay white in every theme.
    grid.setBackColor(L.evaluationNames(), 0xFFFFFF);
    grid.setBackColor(L.cell(L.rowLegendStrong(), L.colLegendSwatch()), kStrongColour);
    grid.setBackColor(L.cell(L.rowLegendModerate(), L.colLegendSwatch()), kModerateColour);
    grid.setBackColor(L.cell(L.rowLegendWeak(), L.colLegendSwatch()), kWeakColour);
    grid.setGridBackColor(back);
}

// Both line charts: one empty category per evaluation column; the lower chart's title.
void resetCharts(const HouseLayout& L) {
    platform::Window& w = MainWin();
    for (const char* name : {mw::kSatisfactionChart, mw::kEvaluationChart}) {
        auto& ch = w.get<platform::LineChart>(name);
        ch.setCategoryCount(L.evaluationCount());
        for (int i = 0; i < L.evaluationCount(); ++i) {
            ch.setCurrentCategory(i);
            ch.setCategoryName("");
            ch.setValue(0);
        }
    }
    std::string a = HeadingLabel(HouseLayout::headingEvaluationLeft()).caption(),
                b = HeadingLabel(HouseLayout::headingEvaluationRight()).caption();
    w.get<platform::LineChart>(mw::kEvaluationChart).setTitle(IsEnglish() ? a + " " + b : a + b);
}

} // namespace

bool BuildHouse() {
    // Counts of 0 take the defaults; anything else out of range is refused.
    if (g.technicalCount == 0) g.technicalCount = 20;
    if (g.customerCount == 0) g.customerCount = 15;
    // A count of 0 becomes its default before the check and stays in g even when the other count
    // is refused. technicalCount 0 with customerCount 2 leaves technicalCount at 20 and returns
    // false before anything is laid out.
    if (!CountsInRange(g.customerCount, g.technicalCount, g.singleCompetitor)) return false;
    const HouseLayout L = CurrentLayout();

    ClearTopBottomMarks();
    // The grid and roof are sized first, because placeFrame, prepareRoofCanvas and the heading
    // functions read the grid's top and the roof's height. The lattice is drawn after the canvas
    // is cleared, and the empty values are written before lockDerivedCells makes their ranges
    // read-only.
    resetGrid(L);
    placeFrame();
    prepareRoofCanvas();
    resetHeadingLabels(L);
    DrawRoofLattice();
    RebuildRoofLabels(L.t);
    formatColumns(L);
    formatDirectionRow(L);
    colourFixedTexts(L);
    writeEmptyValues(L);
    lockDerivedCells(L);
    PlaceEvaluationLabels(L.evaluationCount());
    writeFixedTexts(L);
    Notify(Notice::HouseLaidOut);
    paintFixedBackgrounds(L);
    // The charts are sized and placed after prepareRoofCanvas, so NormalChartPlace reads the roof
    // canvas's new left and width.
    PlaceCharts();
    resetCharts(L);
    return true;
}

} // namespace core
