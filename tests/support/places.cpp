/*
 * Checks, with gtest assertions, that a window's controls sit where its definition puts them and
 * that the main window's frame is laid out as expected, and lists the frame's parts as screen
 * rectangles so a test can compare them. DefinedPlaces turns a definition into the ControlPlace
 * list that ExpectPlaces walks; its names point into the definition, which must outlive the list.
 * MainFrameParts and ExpectMainFrameLaidOut read the window through core::MainWin, so the program
 * must already be started. Parts under different parents are compared by mapping each widget's
 * origin to global coordinates.
 */
#include "tests/support/places.h"

#include "core/main_window.h"
#include "platform/grid.h"
#include "resources/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRect>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace mw = resources::main_window;

namespace {

// The widget's own origin mapped to the screen, with its own size, so parts under different
// parents share one coordinate system.
qfdtest::FramePart partOf(const std::string& name, const QWidget* w) {
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    return {name, at.x(), at.y(), w->width(), w->height()};
}

QMenuBar* menuBarOf(platform::Window& w) {
    // Only a menu bar that is a direct child of the window counts; null when there is none.
    return w.qwindow()->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

namespace qfdtest {

void ExpectPlaces(platform::Window& w, const std::vector<ControlPlace>& places) {
    for (const ControlPlace& p : places) {
        SCOPED_TRACE(p.name);
        platform::Control* c = w.find(p.name);
        // ASSERT returns from the whole function, so places listed after a missing control are not
        // checked.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind(), p.kind);
        const QRect place(p.left, p.top, p.width, p.height);
        // The place is checked twice, in the control's own record and on its widget, both relative
        // to the parent.
        EXPECT_EQ(QRect(c->left(), c->top(), c->width(), c->height()), place);
        ASSERT_NE(c->widget(), nullptr);
        EXPECT_EQ(c->widget()->geometry(), place);
        // An empty parent name (first char is '\0') means the window's client area; otherwise the
        // parent control's widget must host it.
        QWidget* host = *p.parent ? w.control(p.parent).widget() : w.client();
        EXPECT_EQ(c->widget()->parentWidget(), host);
    }
}

std::vector<ControlPlace> DefinedPlaces(const platform::WindowDef& def) {
    using platform::Kind;
    std::vector<ControlPlace> places;
    for (const platform::ControlDef& c : def.controls) {
        if (c.kind == Kind::Timer || c.kind == Kind::CommonDlg || c.kind == Kind::BalloonTip ||
            c.kind == Kind::StyledMenu)
            continue;
        // The c_str pointers stay valid only while def and its strings live unchanged.
        places.push_back({c.name.c_str(), c.parent.c_str(), c.kind, c.left, c.top, c.width, c.height});
    }
    return places;
}

std::vector<FramePart> MainFrameParts() {
    platform::Window& w = core::MainWin();
    std::vector<FramePart> parts;
    const QRect window = w.qwindow()->geometry();
    parts.push_back({"window", window.x(), window.y(), window.width(), window.height()});
    // The menu bar is listed only when present, so the list can have one part fewer.
    if (QMenuBar* bar = menuBarOf(w)) parts.push_back(partOf("menu bar", bar));
    parts.push_back(partOf("client area", w.client()));
    parts.push_back(partOf("toolbar", w.control(mw::kToolbar).widget()));
    parts.push_back(partOf("grid", core::Grid().widget()));
    parts.push_back(partOf("status bar", w.control(mw::kStatusBar).widget()));
    for (const char* name : {mw::kWelcomeFooter, mw::kTimingFooter, mw::kLastSaveFooter, mw::kClockFooter})
        parts.push_back(partOf(name, w.control(name).widget()));
    FramePart roof = partOf("roof canvas", w.control(mw::kRoofCanvas).widget());
    // Width and height are zeroed so only the roof's top-left corner takes part in the comparison.
    roof.width = roof.height = 0;
    parts.push_back(roof);
    return parts;
}

// gtest finds this overload to print a FramePart in failure messages.
void PrintTo(const FramePart& p, std::ostream* os) {
    *os << p.name << " at " << p.left << "," << p.top << " " << p.width << "x" << p.height;
}

void ExpectMenusInTheBar(platform::Window& w) {
    QMenuBar* bar = menuBarOf(w);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    for (platform::MenuItem* top : w.topMenus()) {
        SCOPED_TRACE(top->name());
        ASSERT_NE(top->menu, nullptr);
        QAction* a = top->menu->menuAction();
        EXPECT_EQ(a->text().toStdString(), top->caption());
        // The item's rectangle in bar coordinates; an empty one means the bar did not lay it out.
        const QRect r = bar->actionGeometry(a);
        EXPECT_FALSE(r.isEmpty());
        EXPECT_TRUE(bar->rect().contains(r))
            << "item at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << " in a bar of "
            << bar->width() << "x" << bar->height();
    }
    // The overflow button holds the items that do not fit.
    for (const QToolButton* b : bar->findChildren<QToolButton*>()) EXPECT_FALSE(b->isVisible());
}

void ExpectMainFrameLaidOut() {
    platform::Window& w = core::MainWin();
    // A failed ASSERT inside ExpectMenusInTheBar returns only from it, so the checks below still
    // run.
    ExpectMenusInTheBar(w);
    QMenuBar* bar = menuBarOf(w);
    ASSERT_NE(bar, nullptr);
    const QPoint window = w.qwindow()->mapToGlobal(QPoint(0, 0));
    const QPoint barAt = bar->mapToGlobal(QPoint(0, 0));
    const QPoint clientAt = w.client()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(barAt.x(), window.x());
    EXPECT_EQ(barAt.y(), window.y());
    EXPECT_EQ(clientAt.x(), window.x());
    // For example, a bar at y=100 that is 23 high puts the client area's top at y=123.
    EXPECT_EQ(clientAt.y(), barAt.y() + bar->height()) << "the client area begins right under the menu bar";
    // Every footer label must share this screen top with the status bar.
    const int statusTop = w.control(mw::kStatusBar).widget()->mapToGlobal(QPoint(0, 0)).y();
    for (const char* name : {mw::kWelcomeFooter, mw::kTimingFooter, mw::kLastSaveFooter, mw::kClockFooter})
        EXPECT_EQ(w.control(name).widget()->mapToGlobal(QPoint(0, 0)).y(), statusTop)
            << name << " lies on the status bar";
}

} // namespace qfdtest
