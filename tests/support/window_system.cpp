// Window-system input: QTest's entry into Qt's window-system event queue,
// delivered at once, with the window chosen as a window system would.
#include "tests/support/window_system.h"

#include "tests/support/test_env.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

namespace qfdtest {

namespace {

Qt::MouseButtons g_held;
QPointer<QWindow> g_grab; // the window of the press while a button is held

// The window at a global point as Qt's platform finds it; where the point lies
// on no screen of the platform (the offscreen screen is smaller than the
// program's), the latest window there, as Qt's platforms find it by default.
QWindow* windowAt(QPoint global) {
    if (QGuiApplication::screenAt(global)) return QGuiApplication::topLevelAt(global);
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        if ((*it)->isVisible() && (*it)->geometry().contains(global)) return *it;
    return nullptr;
}

QWindow* shownTipWindow() {
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && w->type() == Qt::ToolTip) return w;
    return nullptr;
}

// The window that gets an event at global. For WindowAtPoint a gesture's
// first event chooses it. For ShownTip it is the tip window shown, or the one
// shown earlier in the gesture when it has been hidden since; once that is
// gone, the window at the point, as the window system's grab ends with it.
QPointer<QWindow> g_tip;
bool g_hadTip = false;

void endTipGesture() {
    g_tip = nullptr;
    g_hadTip = false;
}

QWindow* windowFor(QPoint global, Route route, bool gestureStart) {
    if (route == Route::ShownTip) {
        if (QWindow* shown = shownTipWindow()) {
            g_tip = shown;
            g_hadTip = true;
        }
        if (g_tip) return g_tip;
        if (!g_hadTip) {
            ADD_FAILURE() << "no tip window shows";
            return nullptr;
        }
    }
    QWindow* w = !gestureStart && g_grab ? g_grab.data() : windowAt(global);
    if (!w) ADD_FAILURE() << "no window at the point";
    return w;
}

// The pointer is put at the point first, so that handlers reading it see it
// there; the move this reports is queued and reaches the windows only after
// the event, as a motion report that lags behind a fast pointer.
void pointAt(QPoint global) {
    QCursor::setPos(global);
}

void deliver(QWindow* w, QPoint global, QEvent::Type type, Qt::MouseButton button) {
    if (!w) return;
    pointAt(global);
    if (type == QEvent::MouseButtonPress) g_held |= button;
    if (type == QEvent::MouseButtonRelease) g_held &= ~Qt::MouseButtons(button);
    QTest::lastMouseTimestamp += 1;
    qt_handleMouseEvent(w, w->mapFromGlobal(QPointF(global)), QPointF(global), g_held, button, type,
                        Qt::NoModifier, QTest::lastMouseTimestamp);
}

} // namespace

void forgetPointer() {
    g_held = Qt::NoButton;
    g_grab = nullptr;
    // A move far away on no window: Qt takes it as where the pointer now is.
    QTest::lastMouseTimestamp += 100000;
    const QPointF far(-100000, -100000);
    qt_handleMouseEvent(nullptr, far, far, Qt::NoButton, Qt::NoButton, QEvent::MouseMove, Qt::NoModifier,
                        QTest::lastMouseTimestamp);
    QTest::lastMouseTimestamp += 100000;
    QCursor::setPos(0, 0);
}

std::string routeName(const ::testing::TestParamInfo<Route>& info) {
    return info.param == Route::ShownTip ? "ToTheTipWindow" : "ToTheWindowAtPoint";
}

QRect shownTipRect() {
    QWindow* w = shownTipWindow();
    return w ? w->geometry() : QRect();
}

void systemPress(QPoint global, Route route, Qt::MouseButton button) {
    const bool start = g_held == Qt::NoButton;
    QWindow* w = windowFor(global, route, start);
    if (start) g_grab = w;
    deliver(w, global, QEvent::MouseButtonPress, button);
    settle();
}

void systemRelease(QPoint global, Route route, Qt::MouseButton button) {
    QWindow* w = windowFor(global, route, g_held == Qt::NoButton);
    deliver(w, global, QEvent::MouseButtonRelease, button);
    if (g_held == Qt::NoButton) {
        g_grab = nullptr;
        endTipGesture();
    }
    settle();
}

void systemMove(QPoint global, Route route) {
    QWindow* w = windowFor(global, route, g_held == Qt::NoButton);
    deliver(w, global, QEvent::MouseMove, Qt::NoButton);
    if (g_held == Qt::NoButton) endTipGesture();
    settle();
}

void systemClick(QPoint global, Route route, Qt::MouseButton button) {
    systemPress(global, route, button);
    systemRelease(global, route, button);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval; // the next press starts a new click
}

void systemDoubleClick(QPoint global, Route route) {
    for (int i = 0; i < 2; ++i) {
        QWindow* w = windowFor(global, route, true);
        deliver(w, global, QEvent::MouseButtonPress, Qt::LeftButton);
        deliver(w, global, QEvent::MouseButtonRelease, Qt::LeftButton);
        settle();
    }
    endTipGesture();
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

void systemWheel(QPoint global, Route route, int notches) {
    QWindow* w = windowFor(global, route, true);
    endTipGesture();
    if (!w) return;
    pointAt(global);
    QWheelEvent e(w->mapFromGlobal(QPointF(global)), QPointF(global), QPoint(), QPoint(0, 120 * notches),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
    settle();
}

void systemTypeAndEnter(const std::string& text) {
    QWindow* w = QGuiApplication::focusWindow();
    if (!w) {
        ADD_FAILURE() << "no window is active";
        return;
    }
    for (char ch : text) QTest::keyClick(w, ch);
    QTest::keyClick(w, Qt::Key_Return);
    settle();
}

} // namespace qfdtest
