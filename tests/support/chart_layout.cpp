/*
 * Turns a chart's plot area and its axis label places into one line of text, so two layouts
 * compare exactly, and sends a real double click into a chart. ChartLayout reads the QChart behind
 * the control, and DoubleClickChart waits for the window to be shown before sending events.
 */
#include "tests/support/chart_layout.h"

#include "tests/support/test_env.h"

#include <QChart>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace qfdtest {

namespace {

// 17 significant digits in 'g' form are enough for a double to read back unchanged, so even tiny
// shifts show.
std::string number(double v) {
    return QString::number(v, 'g', 17).toStdString();
}

// Each place is written as " left,top wxh 'text'", in the order the control gives them.
std::string placesText(const std::vector<platform::ChartControl::LabelPlace>& places) {
    std::string s = "[";
    for (const platform::ChartControl::LabelPlace& p : places)
        s += " " + std::to_string(p.left) + "," + std::to_string(p.top) + " " + std::to_string(p.width) +
             "x" + std::to_string(p.height) + " '" + p.text + "'";
    return s + " ]";
}

} // namespace

std::string ChartLayout(const platform::ChartControl& chart) {
    const QChart* q = chart.qchart();
    if (!q) return "no chart";
    const QRectF plot = q->plotArea();
    return "plot " + number(plot.left()) + "," + number(plot.top()) + " " + number(plot.width()) + "x" +
           number(plot.height()) + "; names " + placesText(chart.categoryNamePlaces()) + "; values " +
           placesText(chart.valueLabelPlaces());
}

bool DoubleClickChart(const platform::ChartControl& chart, int x, int y) {
    QWidget* w = chart.widget();
    // A chart without a widget, or whose window is never exposed, returns false without clicking.
    if (!w || !QTest::qWaitForWindowExposed(w->window())) return false;
    QWindow* handle = w->window()->windowHandle();
    // The events go to the top-level window's handle, so the point is mapped from chart
    // coordinates to window coordinates. The pointer is moved there first, as before a real double
    // click.
    const QPoint at = w->mapTo(w->window(), QPoint(x, y));
    QTest::mouseMove(handle, at);
    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, at);
    settle();
    return true;
}

} // namespace qfdtest
