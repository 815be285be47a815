/*
 * Zooms and restores the pair of line charts beside the roof. ToggleChartZoom asks
 * core::ChartsZoomed which state holds and calls zoomIn or zoomOut. Each of these restyles both
 * charts through setLook, places the first chart and lines the second up with it. ShowChartZoomTip
 * words its tip from the same state and the language.
 */
#include "analysis/chart_zoom.h"

#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/chart.h"
#include "platform/controls.h"
#include "platform/number.h"
#include "platform/runtime.h"
#include "resources/main_window.h"

namespace mw = resources::main_window;

namespace analysis {

namespace {

using core::g;

int roundedFontSize(double factor) {
    return static_cast<int>(platform::MathRound(g.fontSize * factor, 0));
}
int trunc(double v) {
    return static_cast<int>(v);
}

platform::LineChart& chart(const char* name) {
    return core::MainWin().get<platform::LineChart>(name);
}

void setLook(platform::LineChart& ch, bool zoomed) {
    if (zoomed) {
        ch.raiseToTop();
        ch.setDrawBorder(true);
        ch.setBorderColor(g.themeLineColour);
        ch.setTitleFontSize(roundedFontSize(1.8));
        ch.setAxisFontSize(roundedFontSize(1.5));
    } else {
        ch.lowerToBottom();
        ch.setDrawBorder(false);
        ch.setTitleFontSize(roundedFontSize(0.85));
        ch.setAxisFontSize(roundedFontSize(0.7));
    }
}

void zoomIn() {
    platform::LineChart& first = chart(mw::kSatisfactionChart);
    platform::LineChart& second = chart(mw::kEvaluationChart);
    const int sw = platform::ScreenGetWidth(), sh = platform::ScreenGetHeight();
    setLook(first, true);
    first.setWidth(trunc(core::NormalChartPlace(1).width * 3.5));
    first.setHeight(trunc(g.chartHeight * 3.5));
    // Centres the zoomed chart horizontally: a 1366-wide screen and a 700-wide chart give left
    // 333.
    first.setLeft(trunc((sw - first.width()) / 2.0));
    // The first chart ends at the screen's middle and the second starts there; screen height 800
    // and chart height 420 give tops -20 and 400.
    int top = trunc(sh / 2.0 - first.height());
    // The zoom state is read from this top, so the zoomed place never has top 0.
    if (top == 0) top = 1;
    first.setTop(top);
    setLook(second, true);
    second.setLeft(first.left());
    second.setTop(trunc(sh / 2.0));
    second.setWidth(first.width());
    second.setHeight(first.height());
}

// Puts the first chart back in normal slot 1 and the second at slot 2's top, both at the normal
// chart height; the second keeps the first's left and width.
void zoomOut() {
    platform::LineChart& first = chart(mw::kSatisfactionChart);
    platform::LineChart& second = chart(mw::kEvaluationChart);
    const core::HouseGeometry::Rect normal = core::NormalChartPlace(1);
    setLook(first, false);
    first.setLeft(normal.left);
    first.setTop(normal.top);
    first.setWidth(normal.width);
    first.setHeight(g.chartHeight);
    setLook(second, false);
    second.setLeft(first.left());
    second.setTop(core::NormalChartPlace(2).top);
    second.setWidth(first.width());
    second.setHeight(g.chartHeight);
}

} // namespace

// The window stays disabled until both charts are placed. With letsEventsRun, pending events run
// once before the move, and again after it following AppWaitProcessingEvents(100).
void ToggleChartZoom(bool letsEventsRun) {
    platform::Window& w = core::MainWin();
    w.setDisabled(true);
    if (letsEventsRun) platform::AppProcessEvents();
    if (!core::ChartsZoomed())
        zoomIn();
    else
        zoomOut();
    if (letsEventsRun) {
        platform::AppWaitProcessingEvents(100);
        platform::AppProcessEvents();
    }
    w.setDisabled(false);
}

void ShowChartZoomTip(platform::Control& target) {
    const bool zoomed = core::ChartsZoomed();
    const char* text = core::IsEnglish()
                           ? (zoomed ? "double click to zoom out..." : "double click to zoom in...")
                           : (zoomed ? "双击缩小..." : "双击放大...");
    core::MainWin().get<platform::BalloonTip>(mw::kBalloonTip).attach(target, text, -1);
}

void ToggleChartDisplay() {
    platform::Window& w = core::MainWin();
    platform::MenuItem& item = w.menuItem(mw::menu::kShowCharts);
    // The new state is the inverse of the current check. Showing the charts also unchecks and
    // hides the description box; hiding them leaves the description as it is.
    const bool show = !item.checked();
    item.setChecked(show);
    if (show) {
        w.menuItem(mw::menu::kShowDescription).setChecked(false);
        w.control(mw::kDescriptionBox).setVisible(false);
    }
    chart(mw::kSatisfactionChart).setVisible(show);
    chart(mw::kEvaluationChart).setVisible(show);
}

} // namespace analysis
