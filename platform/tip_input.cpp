// Tip windows (the balloon tips' window and Qt's own tool tips) never take
// input. The window system is asked to pass it through them, and whatever still
// reaches one (from a window system that ignores the request or routes input
// by window) is handed on to the widget under the pointer, in its coordinates,
// as if the tip were not there.
#include "platform/qt_support.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

bool isTipWindow(const QWidget* w) {
    return w && w->isWindow() && w->windowType() == Qt::ToolTip;
}

bool takesNoInput(const QWindow* w) {
    return w->type() == Qt::ToolTip || (w->flags() & Qt::WindowTransparentForInput);
}

QWidget* widgetOfWindow(const QWindow* win) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == win) return w;
    return nullptr;
}

// The top-level window under a global point that takes input. The window
// system knows the stacking; when it names a tip (it routes by window, or
// ignores the tip's transparency), or the point lies on no screen it knows,
// the windows are searched as Qt's platforms do by default, the latest first.
QWidget* topLevelAt(const QPoint& global) {
    QWidget* top = QApplication::topLevelAt(global);
    if (top ? !isTipWindow(top) : QGuiApplication::screenAt(global) != nullptr) return top;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        const QWindow* win = *it;
        if (!win->isVisible() || takesNoInput(win) || !win->geometry().contains(global)) continue;
        if (QWidget* w = widgetOfWindow(win)) return w;
    }
    return nullptr;
}

// A window blocked by a modal dialog takes no input (Qt drops the window
// system's events for it); windows opened from the dialog still do.
bool blockedByModal(QWidget* target) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return false;
    for (QWidget* w = target; w; w = w->parentWidget())
        if (w == modal) return false;
    return true;
}

// The focus a click (or a wheel turn) gives, as Qt gives it for input from the
// window system: to the first enabled widget from target upwards that takes
// focus that way, unless the focus is already on the way.
void giveFocus(QWidget* target, Qt::FocusPolicy policy) {
    for (QWidget* w = target; w; w = w->parentWidget()) {
        QWidget* proxy = w;
        while (proxy->focusProxy()) proxy = proxy->focusProxy();
        if (w->isEnabled() && (w->focusPolicy() & policy) == policy &&
            (proxy->focusPolicy() & policy) == policy) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (w->isWindow() || proxy->hasFocus()) return;
    }
}

// Passes input on from the tip windows. A press's receiver keeps the moves and
// the release of its button, as the window system's grab would keep them,
// whichever window they come to: Qt's own tool tip goes away at a press, and
// a hidden tip window loses the window system's grab.
class TipInputPass : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Show:
            if (auto* w = qobject_cast<QWidget*>(o); isTipWindow(w) && w->windowHandle())
                w->windowHandle()->setFlag(Qt::WindowTransparentForInput);
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            if (o->isWindowType()) return keepGrab(static_cast<QWindow*>(o), static_cast<QMouseEvent*>(e));
            break;
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            break;
        default:
            return false;
        }
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !isTipWindow(w->window())) return false;
        if (e->type() == QEvent::Wheel)
            passWheel(static_cast<QWheelEvent*>(e));
        else if (e->type() == QEvent::ContextMenu)
            passContextMenu(static_cast<QContextMenuEvent*>(e));
        else
            passMouse(static_cast<QMouseEvent*>(e));
        return true;
    }

private:
    // Mouse events as the window system hands them to a window, before Qt
    // finds a widget for them.
    bool keepGrab(QWindow* win, QMouseEvent* e) {
        if (!grab_) return false;
        const bool held = e->type() == QEvent::MouseButtonRelease ||
                          (e->type() == QEvent::MouseMove && e->buttons() != Qt::NoButton);
        if (!held) {
            // A new press (or a move with no button held) elsewhere: the passed press is over.
            if (!takesNoInput(win)) grab_ = nullptr;
            return false;
        }
        // An open popup takes all input itself.
        if (QApplication::activePopupWidget()) return false;
        passMouse(e);
        return true;
    }

    void passMouse(QMouseEvent* e) {
        const QEvent::Type type = e->type();
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        const bool grabbed =
            type == QEvent::MouseButtonRelease || (type == QEvent::MouseMove && e->buttons());
        QPointer<QWidget> target =
            grabbed && grab_ ? grab_.data() : WidgetAtGlobal(e->globalPosition().toPoint());
        if (press && e->buttons() == e->button()) grab_ = target;
        if (type == QEvent::MouseButtonRelease && !e->buttons()) grab_ = nullptr;
        if (!target || blockedByModal(target)) return;
        if (press) giveFocus(target, Qt::ClickFocus);
        if (!target) return;
        const QPointF global = e->globalPosition();
        QMouseEvent passed(type, target->mapFromGlobal(global), target->window()->mapFromGlobal(global),
                           global, e->button(), e->buttons(), e->modifiers(), e->pointingDevice());
        passed.setTimestamp(e->timestamp());
        QCoreApplication::sendEvent(target, &passed);
    }

    // Qt lets only the window system's wheel events travel on to the parents
    // of a widget that ignores them; a passed one travels the same way here.
    void passWheel(QWheelEvent* e) {
        QPointer<QWidget> target = WidgetAtGlobal(e->globalPosition().toPoint());
        if (!target || blockedByModal(target)) return;
        giveFocus(target, Qt::WheelFocus);
        const QPointF global = e->globalPosition();
        while (target) {
            QWheelEvent passed(target->mapFromGlobal(global), global, e->pixelDelta(), e->angleDelta(),
                               e->buttons(), e->modifiers(), e->phase(), e->inverted(), e->source(),
                               e->pointingDevice());
            passed.setTimestamp(e->timestamp());
            QCoreApplication::sendEvent(target, &passed);
            if (!target || passed.isAccepted() || target->isWindow() ||
                target->testAttribute(Qt::WA_NoMousePropagation))
                return;
            target = target->parentWidget();
        }
    }

    void passContextMenu(QContextMenuEvent* e) {
        QWidget* target = WidgetAtGlobal(e->globalPos());
        if (!target || blockedByModal(target)) return;
        QContextMenuEvent passed(e->reason(), target->mapFromGlobal(e->globalPos()), e->globalPos(),
                                 e->modifiers());
        QCoreApplication::sendEvent(target, &passed);
    }

    QPointer<QWidget> grab_;
};

} // namespace

QWidget* WidgetAtGlobal(const QPoint& global) {
    QWidget* top = topLevelAt(global);
    if (!top) return nullptr;
    QWidget* child = top->childAt(top->mapFromGlobal(global));
    return child ? child : top;
}

void InstallTipInputPass() {
    static bool done = false;
    if (done || !qApp) return;
    done = true;
    qApp->installEventFilter(new TipInputPass(qApp));
}

} // namespace platform
