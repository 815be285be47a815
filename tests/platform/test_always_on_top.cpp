// A window's stay-on-top flag: set from the definition or from code, without
// hiding, moving or re-creating the shown window.
#include "platform/controls.h"
#include "tests/support/test_env.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Counts the hide and show events of a widget.
class VisibilityCounter : public QObject {
public:
    int hides = 0, shows = 0;
    // Returns false so each event still reaches the widget; the filter only counts.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide) ++hides;
        if (e->type() == QEvent::Show) ++shows;
        return false;
    }
};

// Registers and loads a 400×250 window at 50,50. The alwaysOnTop property is present only when
// onTop is set, so the plain window has none.
Window* load(const char* name, bool onTop) {
    WindowDef def;
    def.name = name;
    def.left = 50;
    def.top = 50;
    def.width = 400;
    def.height = 250;
    if (onTop) def.props = {{"alwaysOnTop", "1"}};
    EXPECT_TRUE(RegisterWindowDef(def));
    return WindowLoad(name);
}

TEST(AlwaysOnTop, FromTheDefinition) {
    Window* top = load("OnTopWindow", true);
    Window* plain = load("PlainWindow", false);
    EXPECT_TRUE(top->alwaysOnTop());
    // The flag is already on the widget before the window is ever shown.
    EXPECT_TRUE(top->qwindow()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(plain->alwaysOnTop());
    EXPECT_FALSE(plain->qwindow()->windowFlags() & Qt::WindowStaysOnTopHint);
    top->setVisible(true);
    qfdtest::settle();
    // Qt creates the native window only once the widget is shown, so its flags are checked after
    // setVisible.
    ASSERT_NE(top->qwindow()->windowHandle(), nullptr);
    EXPECT_TRUE(top->qwindow()->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    // Applying the flag leaves the defined position in place.
    EXPECT_EQ(top->qwindow()->pos(), QPoint(50, 50));
    WindowDestroy(top);
    WindowDestroy(plain);
    qfdtest::settle();
}

TEST(AlwaysOnTop, TurningItOffAndOnKeepsTheShownWindowInPlace) {
    Window* w = load("ToggledWindow", true);
    w->setVisible(true);
    qfdtest::settle();
    QWidget* widget = w->qwindow();
    QWindow* native = widget->windowHandle();
    ASSERT_NE(native, nullptr);
    const QRect place = widget->geometry();
    VisibilityCounter counter;
    // Installed after the first show, so only hides and shows caused by the toggles below are
    // counted.
    widget->installEventFilter(&counter);

    w->setAlwaysOnTop(false);
    qfdtest::settle();
    EXPECT_FALSE(w->alwaysOnTop());
    EXPECT_FALSE(widget->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(native->flags() & Qt::WindowStaysOnTopHint);
    // Setting the same value again changes nothing; the next call turns the flag back on.
    w->setAlwaysOnTop(false); // no change
    w->setAlwaysOnTop(true);
    qfdtest::settle();
    EXPECT_TRUE(w->alwaysOnTop());
    EXPECT_TRUE(widget->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(native->flags() & Qt::WindowStaysOnTopHint);

    EXPECT_EQ(counter.hides, 0);
    EXPECT_EQ(counter.shows, 0);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(widget->windowHandle(), native) << "the native window is not re-created";
    EXPECT_EQ(widget->geometry(), place);
    widget->removeEventFilter(&counter);
    WindowDestroy(w);
    qfdtest::settle();
}

TEST(AlwaysOnTop, AHiddenWindowStaysHidden) {
    Window* w = load("HiddenWindow", false);
    // Setting the flag on a window that was never shown must not show it.
    w->setAlwaysOnTop(true);
    qfdtest::settle();
    EXPECT_FALSE(w->qwindow()->isVisible());
    EXPECT_TRUE(w->qwindow()->windowFlags() & Qt::WindowStaysOnTopHint);
    w->setVisible(true);
    qfdtest::settle();
    // When shown later, it still opens at its defined place.
    EXPECT_EQ(w->qwindow()->pos(), QPoint(50, 50));
    WindowDestroy(w);
    qfdtest::settle();
}

TEST(BringToFront, ShowsAndActivatesTheWindow) {
    Window* w = load("FrontWindow", false);
    // On a window that was never shown, bringToFront still shows it. Only visibility is checked.
    w->bringToFront();
    qfdtest::settle();
    EXPECT_TRUE(w->visible());
    EXPECT_TRUE(w->qwindow()->isVisible());
    WindowDestroy(w);
    qfdtest::settle();
}

} // namespace
