// The two line charts beside the roof: zoom and un-zoom by a double click,
// the zoom tip (which takes no input), and showing or hiding them from the
// View menu, on the house of the running program's start-up (roof height 160,
// screen 1920 x 1080).
#include "core/globals.h"
#include "core/headings.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/chart.h"
#include "platform/controls.h"
#include "platform/runtime.h"
#include "tests/support/chart_layout.h"
#include "tests/support/grid_driver.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"
#include "tests/support/window_system.h"

#include <QObject>
#include <QWidget>
#include <gtest/gtest.h>

#include "resources/main_window.h"
#include <ostream>
#include <string>

namespace mw = resources::main_window;

namespace {

using core::g;

// Place and size of a control; the defaulted == and the << below let gtest compare and print it.
struct Geometry {
    int left, top, width, height;
    friend bool operator==(const Geometry&, const Geometry&) = default;
};
std::ostream& operator<<(std::ostream& os, const Geometry& r) {
    return os << "(" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << ")";
}
Geometry geometryOf(const platform::Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
}

// Each test starts the program with settings(), takes the satisfaction chart as first and the
// evaluation chart as second, and clears the dialog record so a test can check that none appeared.
class Charts : public ::testing::Test {
protected:
    void SetUp() override {
        w = &qfdtest::StartProgramWith(settings());
        first = &w->get<platform::LineChart>(mw::kSatisfactionChart);
        second = &w->get<platform::LineChart>(mw::kEvaluationChart);
        qfdtest::dialogs().clearShown();
    }
    // Subclasses override this to add lines after the same Update line.
    virtual std::string settings() const { return "Update=202419"; }

    // Raises the double click straight on the chart at 10, 10, then lets pending work finish.
    void doubleClick(platform::LineChart& chart) {
        platform::EventArgs a;
        a.x = 10;
        a.y = 10;
        platform::RaiseControlEvent(chart, platform::Event::DoubleClicked, a);
        qfdtest::settle();
    }
    std::string tipAfterMouseMove(platform::LineChart& chart) {
        platform::EventArgs a;
        a.x = 5;
        a.y = 5;
        platform::RaiseControlEvent(chart, platform::Event::MouseMoved, a);
        const auto* tip = w->get<platform::BalloonTip>(mw::kBalloonTip).tipOf(chart);
        if (!tip) return "<none>";
        EXPECT_EQ(tip->icon, -1);
        return tip->text;
    }
    // Place of a control's widget among its siblings (higher is drawn above).
    static int stackIndex(const platform::Control& c) {
        QWidget* wd = c.widget();
        // -1 when the control has no widget or the widget no parent.
        return wd && wd->parentWidget() ? static_cast<int>(wd->parentWidget()->children().indexOf(wd)) : -1;
    }
    void expectAboveHouse(bool above) {
        const platform::Control& grid = core::Grid();
        const platform::Control& roof = w->control(mw::kRoofCanvas);
        // Indexes compare only among siblings, so the charts, the grid and the roof must share one
        // parent.
        ASSERT_EQ(first->widget()->parentWidget(), grid.widget()->parentWidget());
        ASSERT_EQ(first->widget()->parentWidget(), roof.widget()->parentWidget());
        for (const platform::LineChart* ch : {first, second}) {
            EXPECT_EQ(stackIndex(*ch) > stackIndex(grid), above) << ch->name();
            EXPECT_EQ(stackIndex(*ch) > stackIndex(roof), above) << ch->name();
        }
    }
    // The first chart's normal place: from the roof's right edge to the end of the grid's columns,
    // at the top, chartHeight high.
    Geometry normalFirst() const {
        const platform::Control& roof = w->control(mw::kRoofCanvas);
        return {roof.left() + roof.width(), 0,
                g.columnUnit * core::Grid().columnCount() - roof.left() - roof.width(), g.chartHeight};
    }

    platform::Window* w = nullptr;
    platform::LineChart* first = nullptr;
    platform::LineChart* second = nullptr;
};

// ---------------------------------------------------------------------------
// Zoom and un-zoom.

struct ZoomCase {
    const char* label;
    const char* fonts; // [Settings] Fonts
    int fontSize;
    int normalTitle, normalAxis, zoomedTitle, zoomedAxis;
    bool zoomFromSecond; // which chart is double-clicked to zoom; the other one un-zooms
};

void PrintTo(const ZoomCase& c, std::ostream* os) {
    *os << c.label;
}

class Zoom : public Charts, public ::testing::WithParamInterface<ZoomCase> {
    // Each case's Fonts value is appended to the base settings.
    std::string settings() const override { return std::string("Update=202419\nFonts=") + GetParam().fonts; }
};

TEST_P(Zoom, BothChartsZoomAndComeBack) {
    const ZoomCase& zc = GetParam();
    ASSERT_EQ(g.fontSize, zc.fontSize);
    ASSERT_EQ(g.chartHeight, 80) << "half of the roof height 160";
    const Geometry normal1 = normalFirst();
    // Normally the second chart sits right under the first, with the same left and width.
    const Geometry normal2 = {normal1.left, 80, normal1.width, 80};
    ASSERT_EQ(geometryOf(*first), normal1);
    ASSERT_EQ(geometryOf(*second), normal2);
    // An unusual line colour, set before the zoom, shows that the border colour is taken from the
    // theme.
    const unsigned line = 0xABCDEF;
    g.themeLineColour = line;

    doubleClick(zc.zoomFromSecond ? *second : *first);

    // Zoomed, both charts are 3.5 times the normal width, truncated, centred on the 1920-pixel
    // screen, 280 high each and meeting at 540, half of 1080; a normal width of 400 would give
    // width 1400 and left 260.
    const int width = static_cast<int>(normal1.width * 3.5);
    const int left = (1920 - width) / 2;
    EXPECT_EQ(geometryOf(*first), (Geometry{left, 540 - 280, width, 280}));
    EXPECT_EQ(geometryOf(*second), (Geometry{left, 540, width, 280}));
    EXPECT_EQ(first->top() + first->height(), second->top()) << "chart 1 ends where chart 2 starts";
    for (const platform::LineChart* ch : {first, second}) {
        EXPECT_TRUE(ch->drawBorder()) << ch->name();
        EXPECT_EQ(ch->borderColor(), line) << ch->name();
        EXPECT_EQ(ch->titleFont().size, zc.zoomedTitle) << ch->name();
        EXPECT_EQ(ch->axisFont().size, zc.zoomedAxis) << ch->name();
    }
    // Zoomed charts are stacked above the grid and the roof; after the un-zoom below, beneath
    // both.
    expectAboveHouse(true);
    EXPECT_FALSE(w->disabled());

    doubleClick(zc.zoomFromSecond ? *first : *second);

    EXPECT_EQ(geometryOf(*first), normal1);
    EXPECT_EQ(geometryOf(*second), normal2);
    for (const platform::LineChart* ch : {first, second}) {
        EXPECT_FALSE(ch->drawBorder()) << ch->name();
        EXPECT_EQ(ch->borderColor(), line) << "the border colour stays";
        EXPECT_EQ(ch->titleFont().size, zc.normalTitle) << ch->name();
        EXPECT_EQ(ch->axisFont().size, zc.normalAxis) << ch->name();
    }
    expectAboveHouse(false);
    EXPECT_FALSE(w->disabled());
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
}

// Each case pairs a Fonts value with the font size it must give, checked at the start of each
// test, and the title and axis sizes expected normal and zoomed; the label names the test.
INSTANTIATE_TEST_SUITE_P(FontSizes, Zoom,
                         ::testing::Values(ZoomCase{"Default8FromFirst", "2", 8, 7, 6, 14, 12, false},
                                           ZoomCase{"Default8FromSecond", "2", 8, 7, 6, 14, 12, true},
                                           ZoomCase{"Largest13FromSecond", "5", 13, 11, 9, 23, 20, true},
                                           ZoomCase{"Larger9FromFirst", "3", 9, 8, 6, 16, 14, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.label); });

// Zoomed, the charts' larger fonts need more room than the normal place has;
// back in it, the charts are laid out exactly as before the zoom.
TEST_P(Zoom, UnzoomedChartsAreLaidOutAsBeforeTheZoom) {
    ASSERT_EQ(g.fontSize, GetParam().fontSize);
    // ChartLayout gives a text of each chart's layout; after a zoom and an un-zoom it must read as
    // before.
    const std::string before1 = qfdtest::ChartLayout(*first), before2 = qfdtest::ChartLayout(*second);
    platform::LineChart& zoomFrom = GetParam().zoomFromSecond ? *second : *first;
    platform::LineChart& unzoomFrom = GetParam().zoomFromSecond ? *first : *second;
    ASSERT_TRUE(qfdtest::DoubleClickChart(zoomFrom, 40, 30));
    ASSERT_TRUE(core::ChartsZoomed());
    ASSERT_TRUE(qfdtest::DoubleClickChart(unzoomFrom, 40, 30));
    ASSERT_FALSE(core::ChartsZoomed());
    EXPECT_EQ(qfdtest::ChartLayout(*first), before1);
    EXPECT_EQ(qfdtest::ChartLayout(*second), before2);
}

// The un-zoom uses the chart height as it is then, not as it was at the zoom.
TEST_F(Charts, UnzoomUsesTheCurrentChartHeight) {
    doubleClick(*first);
    // Changed while zoomed; the un-zoom must lay the charts out 100 high, the first at top 0.
    g.chartHeight = 100;
    doubleClick(*first);
    EXPECT_EQ(first->height(), 100);
    EXPECT_EQ(second->height(), 100);
    EXPECT_EQ(first->top(), 0);
}

// ---------------------------------------------------------------------------
// The tip.

struct TipCase {
    const char* label;
    bool english;
    const char* normal;
    const char* zoomed;
};

void PrintTo(const TipCase& c, std::ostream* os) {
    *os << c.label;
}

class Tip : public Charts, public ::testing::WithParamInterface<TipCase> {
    std::string settings() const override {
        // Without a Lan line the program runs in Chinese.
        return GetParam().english ? "Update=202419\nLan=EN" : "Update=202419";
    }
};

TEST_P(Tip, SaysWhatADoubleClickWillDo) {
    EXPECT_EQ(tipAfterMouseMove(*first), GetParam().normal);
    EXPECT_EQ(tipAfterMouseMove(*second), GetParam().normal);
    // Zoomed from the second chart, both tips offer the zoom out; un-zoomed from the first, the
    // normal text returns.
    doubleClick(*second);
    EXPECT_EQ(tipAfterMouseMove(*first), GetParam().zoomed);
    EXPECT_EQ(tipAfterMouseMove(*second), GetParam().zoomed);
    doubleClick(*first);
    EXPECT_EQ(tipAfterMouseMove(*second), GetParam().normal);
}

INSTANTIATE_TEST_SUITE_P(Languages, Tip,
                         ::testing::Values(TipCase{"English", true, "double click to zoom in...",
                                                   "double click to zoom out..."},
                                           TipCase{"Chinese", false, "双击放大...", "双击缩小..."}),
                         [](const auto& testInfo) { return std::string(testInfo.param.label); });

TEST_F(Charts, LanguageSwitchChangesTheTipAtTheNextMouseMove) {
    // The default start-up is Chinese; the menu's English choice changes the tip at the next move
    // with no zoom in between.
    ASSERT_EQ(tipAfterMouseMove(*first), "双击放大...");
    qfdtest::ChooseMenuItem(mw::menu::kEnglish);
    ASSERT_TRUE(core::IsEnglish());
    EXPECT_EQ(tipAfterMouseMove(*first), "double click to zoom in...");
}

// The zoom tip stands under the pointer, over the chart itself: input on the
// tip is input on the chart.
class ZoomTipRoute : public Charts, public ::testing::WithParamInterface<qfdtest::Route> {
protected:
    // Rests the pointer on the first chart; a point inside the zoom tip over the chart.
    QPoint pointInTipOverTheChart() {
        qfdtest::gridActivate(core::Grid()); // the main window shown and active
        QWidget* chart = first->widget();
        // A system-level move to 20, 20 inside the chart, routed to the window under that point.
        qfdtest::systemMove(chart->mapToGlobal(QPoint(20, 20)), qfdtest::Route::WindowAtPoint);
        EXPECT_EQ(platform::BalloonTip::ShownText(), "双击放大...");
        // Intersection of the tip's rectangle with the chart's, both in screen coordinates; its
        // centre is a point over the tip and the chart at once.
        const QRect over = qfdtest::shownTipRect() & QRect(chart->mapToGlobal(QPoint(0, 0)), chart->size());
        EXPECT_FALSE(over.isEmpty()) << "the tip stands over the chart";
        return over.center();
    }
};

TEST_P(ZoomTipRoute, ADoubleClickOnTheZoomTipZoomsTheCharts) {
    ASSERT_EQ(first->top(), 0);
    const QPoint at = pointInTipOverTheChart();
    // The double click goes by the route under test; a zoom moves the first chart off the top and
    // the second to 540.
    qfdtest::systemDoubleClick(at, GetParam());
    EXPECT_NE(first->top(), 0) << "zoomed";
    EXPECT_EQ(second->top(), 540);
    // Un-zooms, leaving the first chart back at the top.
    doubleClick(*first);
    ASSERT_EQ(first->top(), 0);
}

// The right release over the tip is the chart's: it puts the technical
// headings highlighted by a roof inspection back.
TEST_P(ZoomTipRoute, ARightClickOnTheZoomTipIsTheChartsRelease) {
    // Headings 2 to technicalCount + 1 get gradient mode 1 and a dark back colour, as a roof
    // inspection would leave them.
    for (int tag = 2; tag <= g.technicalCount + 1; ++tag) {
        core::HeadingLabel(tag).setGradientMode(1);
        core::HeadingLabel(tag).setBackColor(0x800000);
    }
    const QPoint at = pointInTipOverTheChart();
    qfdtest::systemClick(at, GetParam(), Qt::RightButton);
    // The right click must reset each to gradient 0 and white.
    for (int tag = 2; tag <= g.technicalCount + 1; ++tag) {
        EXPECT_EQ(core::HeadingLabel(tag).gradientMode(), 0) << tag;
        EXPECT_EQ(core::HeadingLabel(tag).backColor(), 0xFFFFFFu) << tag;
    }
}

// Both routes run each ZoomTipRoute test; routeName names them.
INSTANTIATE_TEST_SUITE_P(Routes, ZoomTipRoute,
                         ::testing::Values(qfdtest::Route::WindowAtPoint, qfdtest::Route::ShownTip),
                         qfdtest::routeName);

// ---------------------------------------------------------------------------
// Showing and hiding.

TEST_F(Charts, DisplayToggleHidesAndShowsBothChartsAndHidesTheDescription) {
    platform::MenuItem& display = w->menuItem(mw::menu::kShowCharts);
    platform::MenuItem& description = w->menuItem(mw::menu::kShowDescription);
    platform::Control& box = w->control(mw::kDescriptionBox);
    ASSERT_TRUE(display.checked());
    ASSERT_TRUE(first->visible());
    ASSERT_TRUE(second->visible());

    qfdtest::ChooseMenuItem(mw::menu::kShowCharts);
    EXPECT_FALSE(display.checked());
    EXPECT_FALSE(first->visible());
    EXPECT_FALSE(second->visible());
    EXPECT_FALSE(box.visible()) << "hiding the charts does not show the description";

    // The description shown in their place, as its own command leaves it.
    description.setChecked(true);
    box.setVisible(true);

    qfdtest::ChooseMenuItem(mw::menu::kShowCharts);
    EXPECT_TRUE(display.checked());
    EXPECT_TRUE(first->visible());
    EXPECT_TRUE(second->visible());
    // Showing the charts unchecks the description and hides its box.
    EXPECT_FALSE(description.checked());
    EXPECT_FALSE(box.visible());
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
}

TEST_F(Charts, ChartsHiddenWhileZoomedComeBackZoomed) {
    doubleClick(*first);
    const Geometry zoomed1 = geometryOf(*first), zoomed2 = geometryOf(*second);
    ASSERT_NE(zoomed1.top, 0);

    qfdtest::ChooseMenuItem(mw::menu::kShowCharts);
    EXPECT_FALSE(first->visible());
    EXPECT_EQ(geometryOf(*first), zoomed1) << "hiding keeps the zoomed place";
    qfdtest::ChooseMenuItem(mw::menu::kShowCharts);

    EXPECT_TRUE(first->visible());
    EXPECT_TRUE(second->visible());
    EXPECT_EQ(geometryOf(*first), zoomed1);
    EXPECT_EQ(geometryOf(*second), zoomed2);
    EXPECT_TRUE(first->drawBorder());
    // Still zoomed, so the tip offers the zoom out, in Chinese by default.
    EXPECT_EQ(tipAfterMouseMove(*first), "双击缩小...");

    // The next double click still puts them back.
    doubleClick(*second);
    EXPECT_EQ(geometryOf(*first), normalFirst());
}

} // namespace

// Column commands and a rebuilt house leave zoomed charts where the zoom put
// them; the un-zoom lays them out for the house as it is then.
TEST_F(Charts, ZoomedChartsStayAndTheUnzoomFitsTheNewHouse) {
    doubleClick(*first);
    ASSERT_TRUE(core::ChartsZoomed());
    const Geometry zoomed1 = geometryOf(*first), zoomed2 = geometryOf(*second);

    // Delete a column, then insert one: the roof narrows and widens by a unit.
    core::Grid().setFocusCell(1, 7);
    core::Grid().setFocus();
    qfdtest::ChooseMenuItem(mw::menu::kDeleteColumn);
    // Deleting a column leaves 19 technical requirements; the zoomed charts keep their place.
    ASSERT_EQ(g.technicalCount, 19);
    EXPECT_EQ(geometryOf(*first), zoomed1);
    core::Grid().setFocusCell(1, 7);
    qfdtest::ChooseMenuItem(mw::menu::kInsertColumn);
    ASSERT_EQ(g.technicalCount, 20);
    EXPECT_EQ(geometryOf(*first), zoomed1);
    EXPECT_EQ(geometryOf(*second), zoomed2);

    // A house with another roof height, built while zoomed.
    g.roofHeight = 250;
    g.customerCount = 5;
    ASSERT_TRUE(core::BuildHouse());
    qfdtest::settle();
    EXPECT_EQ(geometryOf(*first), zoomed1);

    doubleClick(*first);
    ASSERT_FALSE(core::ChartsZoomed());
    const platform::Control& roof = w->control(mw::kRoofCanvas);
    // After the un-zoom the charts fit the new house: each 125 high, half of the roof height 250,
    // the second starting at 125.
    const Geometry expected1{roof.left() + roof.width(), 0,
                             g.columnUnit * core::Grid().columnCount() - roof.left() - roof.width(), 125};
    EXPECT_EQ(geometryOf(*first), expected1);
    EXPECT_EQ(geometryOf(*second), (Geometry{expected1.left, 125, expected1.width, 125}));
}
