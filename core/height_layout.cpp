#include "core/height_layout.h"

#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/markers.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/number.h"
#include "platform/runtime.h"

#include "resources/main_window.h"
#include "resources/start_window.h"
#include <cmath>

namespace mw = resources::main_window;
namespace sw = resources::start_window;

namespace core {

std::string RowHeightRangeCaption(int n) {
    return (IsChinese() ? "表格行高（15-" : "Row Height (15-") + std::to_string(n) + "）";
}

std::optional<int> StartWindowRowRange(int rowsBesideCustomers) {
    platform::Window* s = platform::FindWindow(sw::kWindow);
    if (!s) return std::nullopt;
    auto* roofBox = dynamic_cast<platform::EditBox*>(s->find(sw::kRoofHeightBox));
    auto* countBox = dynamic_cast<platform::EditBox*>(s->find(sw::kCustomerCountBox));
    if (!roofBox || !countBox) return std::nullopt;
    const double rows = platform::ValueToNumber(countBox->content()) + rowsBesideCustomers;
    if (!(rows > 0)) return std::nullopt; // a typed count that leaves no rows
    // The rows stand between the roof and the status bar, as MaxRowHeightFor
    // measures them for the open house, so the offered range is what fits.
    const double room =
        MainWin().statusBar(mw::kStatusBar).top() - platform::ValueToNumber(roofBox->content());
    const double n = std::floor(room / rows);
    return platform::TruncateToInt(n);
}

std::string StartWindowHeightsText(const std::string& roof, const std::string& row, bool chinese) {
    return chinese ? "当前屋顶高度：" + roof + "\r\n当前行高：" + row
                   : "Current Roof Height: " + roof + "\r\nCurrent Row Height: " + row;
}

void WriteStartWindowHeights(bool chinese) {
    platform::Window* s = platform::FindWindow(sw::kWindow);
    if (auto* l6 = s ? dynamic_cast<platform::Label*>(s->find(sw::kHeightsCaption)) : nullptr)
        l6->setCaption(StartWindowHeightsText(platform::ValueToText(g.roofHeight),
                                              platform::ValueToText(g.rowHeight), chinese));
}

bool WriteStartWindowRowRange() {
    platform::Window* s = platform::FindWindow(sw::kWindow);
    auto* l7 = s ? dynamic_cast<platform::Label*>(s->find(sw::kRowRangeCaption)) : nullptr;
    const std::optional<int> n = StartWindowRowRange();
    if (!l7 || !n) return false;
    l7->setCaption(RowHeightRangeCaption(*n));
    return true;
}

namespace {

// The start window's range and current-height captions follow the new heights.
void updateStartWindowTexts() {
    WriteStartWindowRowRange();
    WriteStartWindowHeights(IsChinese());
}

} // namespace

void ApplyRowAndRoofHeight() {
    platform::Window& w = MainWin();
    platform::AdvancedGrid& grid = Grid();
    const int t = g.technicalCount;

    HideSelectionMarkers();

    PlaceRoofAndGrid();
    platform::DrawPanel& roof = w.drawPanel(mw::kRoofCanvas);

    for (int r = 0; r < grid.rowCount(); ++r) grid.setRowHeight(r, g.rowHeight);
    platform::AppProcessEvents();

    // Corner canvas; its captions stay hidden until everything has moved.
    PlaceCornerCanvas();
    platform::Control& c4 = w.control(mw::kTechnicalCornerCaption);
    platform::Control& c5 = w.control(mw::kCustomerCornerCaption);
    platform::Control& c6 = w.control(mw::kCorrelationCornerCaption);
    for (platform::Control* cap : {&c4, &c5, &c6}) cap->setVisible(false);
    platform::AppProcessEvents();
    PlaceCornerCaptions();

    // Roof frame lines, marking-mode rows and grid border lines.
    PlaceRoofFrameLines();
    PlaceMarkingModeRows();
    PlaceGridBorderLines();
    PlaceHeadingRows();

    // chartHeight follows the roof even while zoomed, so un-zooming uses it.
    g.chartHeight = roof.height() / 2;
    PlaceDescriptionBox();
    if (!ChartsZoomed()) {
        const HouseGeometry G = CurrentGeometry();
        for (int which : {1, 2}) {
            const HouseGeometry::Rect r = G.chart(which, roof.height(), grid.columnCount());
            platform::Control& chart = w.control(which == 1 ? mw::kSatisfactionChart : mw::kEvaluationChart);
            chart.setTop(r.top);
            chart.setHeight(r.height);
        }
    }

    // Roof lattice and labels; every label keeps its colour, and so its mark.
    roof.clear();
    platform::AppProcessEvents();
    DrawRoofLattice();
    const int labelled = g.roofTechnicalCount == t ? t : 0; // labels exist for this t only
    int slot = 0;
    for (int d = 1; d <= labelled - 1; ++d) {
        for (int a = 1; a <= labelled - d; ++a) {
            ++slot;
            platform::Control* label = platform::ControlFromRef(g.roofLabels(slot));
            if (!label) continue;
            label->setTag(RoofLabelTag(slot));
            label->setVisible(false);
            PlaceRoofLabel(slot, a, d);
            label->setVisible(true);
            platform::AppProcessEvents();
        }
    }

    // Labels 30 and 31 take three rows in both competitor modes here.
    PlaceEvaluationLabels(3);

    for (platform::Control* cap : {&c4, &c5, &c6}) cap->setVisible(true);
    platform::AppProcessEvents();

    updateStartWindowTexts();
}

} // namespace core
