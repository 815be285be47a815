#include "core/house_layout.h"

#include "core/globals.h"
#include "core/main_window.h"
#include "core/markers.h"
#include "core/notifications.h"
#include "platform/chart.h"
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

GridRange cell(int r, int c) {
    return GridRange{r, c, r, c};
}
GridRange range(int r1, int c1, int r2, int c2) {
    return GridRange{r1, c1, r2, c2};
}

} // namespace

int GridHeightFor(int roofCanvasHeight) {
    return platform::ScreenGetHeight() - roofCanvasHeight -
           platform::GetSystemMetrics(platform::SM_CYCAPTION) -
           platform::GetSystemMetrics(platform::SM_CYFRAME) - MainWin().statusBar(mw::kStatusBar).height() -
           15;
}

HouseLayout CurrentLayout() {
    return HouseLayout{g.customerCount, g.technicalCount, g.singleCompetitor};
}

bool CountsInRange(int customers, int technicals, int singleCompetitor) {
    return customers >= 3 && customers <= 15 && technicals >= 3 && technicals <= 20 &&
           (singleCompetitor == 0 || singleCompetitor == 1);
}

int RoofSlot(int a, int d, int t) {
    return (d - 1) * t - d * (d - 1) / 2 + a;
}

int RoofSlotCount(int t) {
    return t * (t - 1) / 2;
}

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

void PlaceCornerCanvas() {
    platform::DrawPanel& corner = MainWin().drawPanel(mw::kCornerCanvas);
    corner.setTop(Grid().top() + g.rowHeight + 1);
    corner.setHeight(6 * g.rowHeight - 2);
    corner.clear();
    DrawCornerDiagonals();
}

void PlaceCornerCaptions() {
    platform::Window& w = MainWin();
    const double H = w.control(mw::kCornerCanvas).height();
    w.control(mw::kTechnicalCornerCaption).setTop(1);
    auto& l5 = w.control(mw::kCustomerCornerCaption);
    l5.setTop(trunc(H - l5.height() - 1));
    w.control(mw::kCorrelationCornerCaption).setTop(trunc(0.6 * H + 1));
}

void PlaceRoofFrameLines() {
    platform::Window& w = MainWin();
    const int h = w.control(mw::kRoofCanvas).height();
    w.control(mw::kFrameLeftLine).setHeight(h);
    w.control(mw::kFrameRightLine).setHeight(h);
    w.control(mw::kFrameRightLine).setLeft(Grid().width());
}

void PlaceGridBorderLines() {
    platform::Window& w = MainWin();
    const platform::Control& grid = Grid();
    auto& b14 = w.control(mw::kGridTopBorder);
    b14.setLeft(grid.left());
    b14.setTop(grid.top());
    b14.setWidth(35 * g.columnUnit);
    auto& b15 = w.control(mw::kGridLeftBorder);
    b15.setLeft(grid.left());
    b15.setTop(grid.top());
    b15.setHeight(28 * g.rowHeight);
}

void PlaceHeadingRows() {
    const int top = Grid().top();
    for (int n = 1; n <= 29; ++n) {
        platform::Label& hl = HeadingLabel(n);
        hl.setTop(top + g.rowHeight + 1);
        hl.setHeight(6 * g.rowHeight - 1);
        platform::AppProcessEvents();
    }
}

bool ChartsZoomed() {
    return MainWin().control(mw::kSatisfactionChart).top() != 0;
}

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
    for (int i = 0; i < 3; ++i) {
        w.control(captions[i]).setTop(swatches[i]->top());
        w.control(boxes[i]).setTop(swatches[i]->top() - 2);
    }
}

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

void PlaceRoofLabel(int slot, int a, int d) {
    platform::Window& w = MainWin();
    platform::Control* c = platform::ControlFromRef(g.roofLabels(slot));
    if (!c) return;
    const platform::Control& tmpl = w.control(mw::kRoofLabelTemplate);
    const platform::DrawPanel& canvas = w.drawPanel(mw::kRoofCanvas);
    double W = canvas.width(), H = canvas.height();
    int t = g.technicalCount;
    c->setLeft(trunc((a + (d - 1) / 2.0) * W / t - tmpl.width() / 2.0));
    c->setTop(trunc((t - d) * H / t - tmpl.height() / 2.0));
}

void DrawCornerDiagonals() {
    platform::DrawPanel& corner = MainWin().drawPanel(mw::kCornerCanvas);
    double W = corner.width(), H = corner.height();
    corner.drawLine(0, 0, trunc(W), trunc(0.6 * H));
    corner.drawLine(0, 0, trunc(0.6 * W), trunc(H));
}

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
            platform::Control* label =
                slot <= oldCount ? platform::ControlFromRef(g.roofLabels(slot)) : nullptr;
            if (label) {
                label->copyFrom(tmpl);
                label->setMousePointer(tmpl.mousePointer());
                if (tip) tip->detach(*label);
                label->renderAll();
            } else {
                label = platform::ControlCopy(tmpl);
                g.roofLabels(slot) = label->ref();
            }
            label->setTag(std::to_string(slot + 99));
            PlaceRoofLabel(slot, a, d);
            label->setVisible(true);
            if (auto* lbl = dynamic_cast<platform::Label*>(label)) lbl->setBackColor(g.themeBackColour);
            platform::AppProcessEvents();
        }
    }
    g.roofTechnicalCount = t;
}

bool BuildHouse() {
    // Counts of 0 take the defaults; anything else out of range is refused.
    if (g.technicalCount == 0) g.technicalCount = 20;
    if (g.customerCount == 0) g.customerCount = 15;
    if (!CountsInRange(g.customerCount, g.technicalCount, g.singleCompetitor)) return false;

    platform::Window& w = MainWin();
    platform::AdvancedGrid& grid = Grid();
    const HouseLayout L = CurrentLayout();
    const int c = L.c, t = L.t, o = L.o;
    const bool chinese = IsChinese();
    const unsigned back = g.themeBackColour, text = g.themeTextColour;

    ClearTopBottomMarks();

    grid.reset();
    grid.setRowCount(L.rows());
    grid.setColumnCount(L.columns());

    platform::DrawPanel& roof = w.drawPanel(mw::kRoofCanvas);
    roof.setHeight(g.roofHeight);
    grid.setHeight(GridHeightFor(roof.height()));
    grid.setTop(roof.height());
    g.maxRowHeight = grid.height() / grid.rowCount();

    const int u = g.columnUnit;
    const int gl = grid.left(), y0 = grid.top();
    for (int r = 0; r < grid.rowCount(); ++r) grid.setRowHeight(r, g.rowHeight);
    platform::AppProcessEvents();
    for (int k = 0; k < grid.columnCount(); ++k) grid.setColumnWidth(k, grid.width() / 35);
    platform::AppProcessEvents();

    // Corner canvas with its diagonals and captions.
    PlaceCornerCanvas();
    PlaceCornerCaptions();

    // Roof frame lines, marking-mode rows and grid border lines.
    PlaceRoofFrameLines();
    PlaceMarkingModeRows();
    w.shape(mw::kGridTopBorder).setLineColor(g.themeLineColour);
    PlaceGridBorderLines();
    PlaceHeadingRows();

    platform::Control& chart1 = w.control(mw::kSatisfactionChart);
    platform::Control& chart2 = w.control(mw::kEvaluationChart);
    if (!ChartsZoomed()) {
        chart1.setTop(0);
        chart2.setTop(g.roofHeight / 2);
        chart1.setHeight(g.roofHeight / 2);
        chart2.setHeight(g.roofHeight / 2);
    }

    roof.setLeft(gl + 7 * u);
    roof.setWidth(t * u);
    roof.setHeight(g.roofHeight);
    roof.setBackColor(back);
    roof.setPenColor(g.themeLineColour);
    roof.clear();

    // Technical and competitor heading labels.
    for (int n = 2; n <= 21; ++n) {
        platform::Label& hl = HeadingLabel(n);
        hl.setCaption("");
        hl.setVisible(false);
    }
    for (int k = 1; k <= t; ++k) {
        platform::Label& hl = HeadingLabel(k + 1);
        hl.setCaption("");
        hl.setFontAngle(900);
        hl.setLeft(gl + (k + 6) * u);
        hl.setVisible(true);
        platform::AppProcessEvents();
    }
    for (int n = 22; n <= 24; ++n) {
        platform::Label& hl = HeadingLabel(n);
        hl.setCaption("");
        hl.setVisible(false);
    }
    for (int e = 1; e <= 3 - o; ++e) {
        platform::Label& hl = HeadingLabel(21 + e);
        hl.setCaption("");
        hl.setLeft(gl + (t + 6 + e) * u);
        hl.setVisible(true);
        platform::AppProcessEvents();
    }

    DrawRoofLattice();

    RebuildRoofLabels(t);

    // Grid cells.
    grid.mergeCells(range(0, 0, 0, 6));
    grid.setColumnWidth(0, 6 * u);
    for (int k = 1; k <= 5; ++k) grid.setColumnWidth(k, 0);
    for (int col = 6; col <= t + 14 - o; ++col) {
        grid.mergeCells(range(1, col, 6, col));
        grid.setTextColor(range(1, col, 6, col), 0xFFFFFF);
    }

    // Direction row.
    grid.setTextColor(range(0, 7, 0, t + 6), kDirectionColour);
    grid.setFontStyle(range(0, 7, 0, t + 6), true);
    grid.setAlignment(range(0, 7, 0, t + 6), 2);
    for (int col : {t + 7, t + 11 - o}) {
        grid.setTextColor(cell(0, col), kDirectionColour);
        grid.setFontStyle(cell(0, col), true);
        grid.setAlignment(cell(0, col), 2);
    }
    grid.setCellText(0, t + 7, "+");
    grid.setCellText(0, t + 11 - o, "-");
    // Theme text colours of the fixed areas.
    grid.setTextColor(cell(0, 0), text);
    grid.setTextColor(cell(0, t + 8), text);
    grid.setTextColor(cell(0, t + 12 - o), text);
    grid.setTextColor(range(7, t + 11 - o, c + 6, t + 11 - o), text);
    grid.setTextColor(range(7, t + 13 - o, c + 6, t + 14 - o), text);
    grid.setTextColor(range(c + 7, t + 7, c + 8, t + 10 - o), text);
    grid.setTextColor(range(c + 7, t + 11 - o, c + 8, t + 14 - o), text);
    grid.setTextColor(cell(c + 12 - o, 0), text);
    grid.setTextColor(range(c + 9, t + 7, c + 12 - o, t + 7), text);
    grid.setTextColor(range(c + 9, t + 11 - o, c + 12 - o, t + 11 - o), text);

    for (int k = 1; k <= t; ++k) {
        grid.setCellText(c + 7, k + 6, "0");
        grid.setCellText(c + 8, k + 6, "0");
    }
    for (int j = 1; j <= c; ++j) {
        grid.setCellText(j + 6, t + 11 - o, "1");
        grid.setCellText(j + 6, t + 12 - o, "1.0");
        grid.setCellText(j + 6, t + 13 - o, "0");
        grid.setCellText(j + 6, t + 14 - o, "0");
    }
    platform::AppProcessEvents();

    for (int i = 0; i < 5; ++i) HeadingLabel(25 + i).setLeft(gl + (t + 10 - o + i) * u);

    // Read-only ranges, with the merges and fixed colours between them.
    grid.setReadOnly(range(0, 0, 1, 0), true);
    grid.setReadOnly(range(c + 7, 0, c + 8, t + 14 - o), true);
    grid.mergeCells(range(c + 7, 6, c + 12 - o, 6));
    grid.setReadOnly(range(c + 7, 6, c + 12 - o, 6), true);
    grid.mergeCells(range(c + 8, t + 7, c + 8, t + 10 - o));
    grid.setReadOnly(cell(c + 8, t + 7), true);
    grid.setReadOnly(cell(c + 12 - o, 0), true);
    for (int col = t + 7; col <= t + 10 - o; ++col) grid.setCellText(c + 7, col, "0");
    grid.setBackColor(range(c + 7, t + 7, c + 8, t + 10 - o), kSatisfactionColour);
    grid.setReadOnly(range(c + 7, t + 7, c + 8, t + 10 - o), true);
    for (int r = c + 9; r <= c + 12 - o; ++r) grid.setCellText(r, t + 7, "0");
    grid.setBackColor(range(c + 9, t + 7, c + 12 - o, t + 8), kEvaluationColour);
    grid.mergeCells(range(c + 9, t + 8, c + 12 - o, t + 8));
    if (o == 0) grid.mergeCells(range(c + 9, t + 9, c + 12, t + 9));
    grid.setReadOnly(range(c + 9, t + 7, c + 12 - o, t + 8), true);
    grid.setReadOnly(range(0, t + 7, 0, t + 14 - o), true);
    grid.setReadOnly(range(7, t + 11 - o, c + 7, t + 11 - o), true);
    grid.setReadOnly(cell(c + 12 - o, 0), true);
    grid.setReadOnly(range(7, t + 13 - o, c + 6, t + 14 - o), true);
    grid.mergeCells(range(c + 7, t + 11 - o, c + 8, t + 14 - o));
    grid.setWordWrap(cell(c + 7, t + 11 - o), true);
    for (int r = c + 9; r <= c + 12 - o; ++r) grid.mergeCells(range(r, t + 11 - o, r, t + 14 - o));
    grid.setReadOnly(range(c + 9, t + 9 - o, c + 12 - o, t + 11), true);
    grid.setCellText(c + 7, 0, HeadingLabel(28).caption());
    grid.setCellText(c + 8, 0, HeadingLabel(29).caption());
    grid.setAlignment(range(7, 6, c + 6, t + 14 - o), 2);
    grid.setAlignment(range(c + 7, 7, c + 8, t + 10 - o), 2);
    grid.setAlignment(range(c + 9, 7, c + 12 - o, t + 7), 2);
    platform::AppProcessEvents();

    // Labels 30 and 31 over the technical-evaluation caption block; row 0 legend merges.
    {
        auto& l30 = HeadingLabel(30);
        auto& l31 = HeadingLabel(31);
        int top = y0 + (c + 9) * g.rowHeight + 2;
        int h = o == 0 ? 4 * g.rowHeight - 5 : 3 * g.rowHeight - 2;
        l30.setTop(top);
        l31.setTop(top);
        l30.setLeft(gl + (t + 8) * u);
        l31.setLeft(trunc(gl + (t + 8.5) * u - 1));
        l30.setHeight(h);
        l31.setHeight(h);
    }
    grid.mergeCells(range(0, t + 8, 0, t + 10 - o));
    grid.mergeCells(range(0, t + 12 - o, 0, t + 14 - o));

    // Texts of the interface language and the grid's face.
    grid.setCellText(0, 0, chinese ? "改进方向" : "Direction of improvement");
    grid.setCellText(0, t + 8, chinese ? "正向改进" : "Pos. improvement");
    grid.setCellText(0, t + 12 - o, chinese ? "反向改进" : "Neg. improvement");
    grid.setCellText(c + 8, t + 7, chinese ? "客户满意度" : "Customer satisfaction");
    grid.setCellText(c + 7, t + 11 - o, chinese ? "1 - 最差\r\n5 - 最好" : "1 - Worst\r\n5 - Best");
    grid.setCellText(c + 12 - o, 0, chinese ? "改进目标" : "Design targets");
    grid.setCellText(c + 9, t + 11 - o, chinese ? "强相关（9）" : "Strong relationship（9）");
    grid.setCellText(c + 10, t + 11 - o, chinese ? "中等相关（3）" : "Moderate relationship（3）");
    grid.setCellText(c + 11, t + 11 - o, chinese ? "弱相关（1）" : "Weak relationship（1）");
    grid.setFontFace(range(0, 0, c + 12 - o, t + 15 - o), chinese ? "宋体" : "Arial");

    Notify(Notice::HouseLaidOut);

    // Backgrounds of the fixed areas, the name cells and the legend swatches.
    grid.setBackColor(range(0, 0, 1, 0), back);
    grid.setBackColor(range(0, t + 7, 0, t + 14 - o), back);
    grid.setBackColor(range(1, 6, 6, 6), back);
    grid.setBackColor(range(1, t + 10 - o, 6, t + 14 - o), back);
    grid.setBackColor(range(7, t + 11 - o, c + 6, t + 11 - o), back);
    grid.setBackColor(range(7, t + 13 - o, c + 6, t + 14 - o), back);
    grid.setBackColor(range(c + 7, 0, c + 8, 0), back);
    grid.setBackColor(range(c + 7, 7, c + 8, t + 6), back);
    grid.setBackColor(range(c + 7, t + 11 - o, c + 12 - o, t + 14 - o), back);
    grid.setBackColor(cell(c + 12 - o, 0), back);
    if (o == 0)
        grid.setBackColor(range(c + 9, t + 9, c + 12, t + 9), back);
    else
        grid.setBackColor(cell(c + 9, t + 8), back);
    grid.setBackColor(range(c + 12 - o, t + 9 - o, c + 12 - o, t + 14 - o), back);
    grid.setBackColor(range(c + 9, 0, c + 11 - o, 0), 0xFFFFFF);
    grid.setBackColor(cell(c + 9, t + 10 - o), kStrongColour);
    grid.setBackColor(cell(c + 10, t + 10 - o), kModerateColour);
    grid.setBackColor(cell(c + 11, t + 10 - o), kWeakColour);
    grid.setGridBackColor(back);

    // Line charts beside the roof, and the description box in their place.
    if (!ChartsZoomed()) {
        int width = u * grid.columnCount() - roof.left() - roof.width();
        chart1.setWidth(width);
        chart2.setWidth(width);
        chart1.setLeft(roof.left() + roof.width());
        w.control(mw::kDescriptionBox).setLeft(chart1.left());
        chart2.setLeft(chart1.left());
        chart1.setHeight(roof.height() / 2);
        chart2.setHeight(roof.height() / 2);
        g.chartHeight = roof.height() / 2;
    }
    for (const char* name : {mw::kSatisfactionChart, mw::kEvaluationChart}) {
        auto& ch = w.get<platform::LineChart>(name);
        ch.setCategoryCount(4 - o);
        for (int i = 0; i < 4 - o; ++i) {
            ch.setCurrentCategory(i);
            ch.setCategoryName("");
            ch.setValue(0);
        }
    }
    {
        std::string a = HeadingLabel(30).caption(), b = HeadingLabel(31).caption();
        w.get<platform::LineChart>(mw::kEvaluationChart).setTitle(IsEnglish() ? a + " " + b : a + b);
    }
    return true;
}

} // namespace core
