// A borderless, centred window whose only top menu is hidden: all of its
// size is client area, no menu bar takes room, and the hidden menu still
// shows as a popup whose choice raises Selected. A shape box that holds
// controls lets the mouse reach them.
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/runtime.h"
#include "tests/support/popup_chooser.h"
#include "tests/support/test_env.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

constexpr char kWindow[] = "PanelTestWindow";
constexpr char kFrame[] = "外形框1";
constexpr char kButton[] = "按钮1";
constexpr char kMenu[] = "&E. 编辑";
constexpr char kItem[] = "&O. 打开";

Window& load() {
    WindowDef def;
    def.name = kWindow;
    def.width = 400;
    def.height = 250;
    def.props = {{"border", "0"}, {"centred", "1"}};
    ControlDef frame;
    frame.name = kFrame;
    frame.kind = Kind::ShapeBox;
    frame.left = 6;
    frame.top = 6;
    frame.width = 388;
    frame.height = 238;
    ControlDef button;
    button.name = kButton;
    button.kind = Kind::Button;
    button.left = 100;
    button.top = 50;
    button.width = 80;
    button.height = 25;
    button.text = "X";
    button.parent = kFrame;
    def.controls = {frame, button};
    MenuDef top;
    top.name = kMenu;
    top.caption = kMenu;
    top.visible = false;
    MenuDef item;
    item.name = kItem;
    item.caption = kItem;
    item.level = 1;
    def.menu = {top, item};
    std::string error;
    EXPECT_TRUE(RegisterWindowDef(def, &error)) << error;
    Window* w = WindowLoad(kWindow);
    w->setVisible(true);
    w->qwindow()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w->qwindow()));
    return *w;
}

TEST(PopupPanel, BorderlessCentredAndWithoutAMenuBar) {
    Window& w = load();
    EXPECT_EQ(w.border(), 0);
    EXPECT_EQ(w.left(), (ScreenGetWidth() - 400) / 2);
    EXPECT_EQ(w.top(), (ScreenGetHeight() - 250) / 2);
    EXPECT_EQ(w.clientWidth(), 400);
    EXPECT_EQ(w.clientHeight(), 250);
    EXPECT_FALSE(w.qwindow()->findChild<QMenuBar*>()->isVisible());
    EXPECT_TRUE(w.qwindow()->windowFlags() & Qt::FramelessWindowHint);
    w.move(w.left(), w.top(), 29, 29);
    EXPECT_EQ(w.clientWidth(), 29);
    EXPECT_EQ(w.clientHeight(), 29);
    // Showing the top menu brings the bar back.
    w.menuItem(kMenu).setVisible(true);
    EXPECT_TRUE(w.qwindow()->findChild<QMenuBar*>()->isVisible());
}

TEST(PopupPanel, TheHiddenMenuShowsAsAPopup) {
    Window& w = load();
    std::string chosen;
    Bind(kWindow, kItem, Event::Selected, [&](EventArgs&) { chosen = kItem; });
    qfdtest::PopupChooser chooser(QString::fromStdString(kItem));
    MenuShowPopup(w, kMenu, w.left() + 20, w.top() + 20);
    qfdtest::settle();
    EXPECT_EQ(chooser.captions(), std::vector<std::string>{kItem});
    EXPECT_EQ(chosen, kItem);
}

TEST(PopupPanel, ControlsInsideAShapeTakeClicks) {
    Window& w = load();
    int clicks = 0;
    Bind(kWindow, kButton, Event::Clicked, [&](EventArgs&) { ++clicks; });
    // Pressed where a user presses: at the window's point over the button (on
    // the offscreen platform's own screen).
    w.move(0, 0, 400, 250);
    qfdtest::settle();
    QWidget* target = QApplication::widgetAt(w.control(kButton).widget()->mapToGlobal(QPoint(10, 10)));
    ASSERT_EQ(target, w.control(kButton).widget());
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(10, 10));
    qfdtest::settle();
    EXPECT_EQ(clicks, 1);
}

} // namespace
