// Windows built from definitions, the registry of loaded windows and controls,
// menus, and the bridge from Qt input events to the program's events.
#include "platform/clock.h"
#include "platform/color_picker.h"
#include "platform/combo_box.h"
#include "platform/controls.h"
#include "platform/file_box.h"
#include "platform/group_box.h"
#include "platform/picture_box.h"
#include "platform/process_bar.h"
#include "platform/qt_support.h"
#include "platform/radio_box.h"
#include "platform/runtime.h"
#include "platform/splitter_bar.h"
#include "platform/super_button.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <map>

namespace platform {

// ---------------------------------------------------------------------------
// Definitions

namespace {
// Window definitions by name. Registering a name again replaces the earlier definition.
std::map<std::string, WindowDef>& windowDefs() {
    static std::map<std::string, WindowDef> defs;
    return defs;
}

// The loaded windows, and the windows and controls whose deletion waits until
// no handler runs. Never destroyed: DestroyAllWindows empties it while Qt is
// still up; static destructors run after the QApplication is gone, when
// deleting a widget (or a registry that a dying widget's events look into)
// would crash, so whatever is left at that point is left to the process's end.
struct Registry {
    // Live windows keyed by instance id. The map is ordered, so DestroyAllWindows and FindWindow
    // take the lowest id first.
    std::map<int, std::unique_ptr<Window>> live;
    // Windows and controls already removed from the program's view but still owned here until the
    // deferred reap runs.
    std::vector<std::unique_ptr<Window>> deadWindows;
    std::vector<std::unique_ptr<Control>> deadControls;
};
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}
std::map<int, std::unique_ptr<Window>>& liveWindows() {
    return registry().live;
}
// Instance ids only grow, except when RestartWindowIdsForTesting finds no live window. So a
// ControlRef to a destroyed window does not name a later one.
int g_nextWindowId = 0;
bool g_reapScheduled = false;

// At most one reap is queued at a time. The flag is cleared before the lists are emptied, so a
// removal made while they are emptied queues a new reap.
void scheduleReap() {
    if (g_reapScheduled) return;
    g_reapScheduled = true;
    Defer([] {
        g_reapScheduled = false;
        // Controls are cleared before windows. A dead control holds a reference to its window,
        // which may itself be waiting in deadWindows.
        registry().deadControls.clear();
        registry().deadWindows.clear();
    });
}

// Nesting depth of MenuShowPopup's exec. While it is above zero, a triggered menu action stores
// itself in g_popupChosen instead of raising Selected.
int g_popupDepth = 0;
MenuItem* g_popupChosen = nullptr;

// Packs modifiers into bits: Control 1, Shift 2, Alt 4. Ctrl+Alt gives 5.
int keyStateOf(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ControlModifier) s |= 1;
    if (m & Qt::ShiftModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

// Maps a Qt key to the program's key code. The keys named in the switch use a fixed table. Digits
// and letters keep their Qt codes, which equal their ASCII codes. Any other code below 0x100
// passes as it is, and everything else gives 0.
int virtualKeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Delete:
        return kVkDelete;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_F2:
        return 113;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    default:
        break;
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
    return qtKey < 0x100 ? qtKey : 0; // keys without a virtual-key code of their own
}

// Both properties set by attachWidget must be present, and the pair is resolved through the live
// registry. A widget whose control is gone, or whose qfdControl was cleared by detachWidget, gives
// nullptr, and so does a client area (control 0).
Control* controlOfWidget(QObject* o) {
    QVariant w = o->property("qfdWindow");
    QVariant c = o->property("qfdControl");
    if (!w.isValid() || !c.isValid()) return nullptr;
    return ControlFromRef(ControlRef{w.toInt(), c.toInt()});
}

// Linear search over the live windows by their top-level widget.
Window* windowOfTopWidget(QWidget* top) {
    for (auto& [id, w] : liveWindows())
        if (w->qwindow() == top) return w.get();
    return nullptr;
}

// The window whose client area o is, or nullptr.
Window* clientWindowOf(QObject* o) {
    QVariant wid = o->property("qfdWindow");
    QVariant cid = o->property("qfdControl");
    // Control id 0 marks a client area. The widget must also be that window's current client, not
    // just carry its properties.
    if (!wid.isValid() || !cid.isValid() || cid.toInt() != 0) return nullptr;
    Window* win = WindowFromRef(ControlRef{wid.toInt(), 0});
    return win && o == win->client() ? win : nullptr;
}

// The release already raised. Copies of it that Qt passes on to parent widgets are skipped, and it
// is reset on the next turn of the event loop.
const QEvent* g_routedRelease = nullptr;

// A pointer move the program made itself. The mouse move it causes is swallowed once if it arrives
// at that point before until.
struct ProgramMove {
    QPoint at;
    std::uint64_t until = 0; // on the program's clock
} g_programMove;

// Turns mouse, key and focus events of a control's widget into the control's events.
class EventBridge : public QObject {
public:
    using QObject::QObject;
    // Always returns false: the program's events are raised beside Qt's own handling, never
    // instead of it.
    bool eventFilter(QObject* o, QEvent* e) override {
        // Only input and focus events become the program's events; every other
        // (paint, move, show, ...) passes without looking the control up.
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::KeyPress:
            break;
        default:
            return false;
        }
        Control* c = controlOfWidget(o);
        Window* win = nullptr;
        if (!c) {
            // The client area of a window raises the window's own mouse events.
            QVariant wid = o->property("qfdWindow");
            QVariant cid = o->property("qfdControl");
            // A client area raises only mouse events. Focus and key events on it are let through
            // without raising anything.
            if (!wid.isValid() || !cid.isValid() || cid.toInt() != 0) return false;
            win = WindowFromRef(ControlRef{wid.toInt(), 0});
            if (!win || o != win->client()) return false;
            if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease &&
                e->type() != QEvent::MouseButtonDblClick && e->type() != QEvent::MouseMove)
                return false;
        }
        // A mouse event that a child widget ignored travels on to its parents;
        // as on Windows, only the control under the pointer raises it.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
            e->type() == QEvent::MouseButtonDblClick || e->type() == QEvent::MouseMove) {
            auto* w = qobject_cast<QWidget*>(o);
            QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            // The position is in o's coordinates, so childAt finds the widget under the pointer.
            // If that widget is a control, it raises the event itself.
            if (w && w->childAt(p) && w->childAt(p)->property("qfdControl").isValid()) return false;
        }
        auto raise = [&](Event ev, EventArgs& args) {
            if (c)
                RaiseControlEvent(*c, ev, args);
            else
                RaiseEvent(*win, "", win->ref(), ev, args);
        };
        EventArgs a;
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(e);
            a.x = static_cast<int>(me->position().x());
            a.y = static_cast<int>(me->position().y());
            a.keyState = keyStateOf(me->modifiers());
            // Only left and right presses raise events. Other buttons pass silently.
            if (me->button() == Qt::LeftButton)
                raise(Event::LeftButtonDown, a);
            else if (me->button() == Qt::RightButton)
                raise(Event::RightButtonDown, a);
            return false;
        }
        case QEvent::MouseButtonRelease:
            // An ignored release travels on to the parent widgets; it is raised once.
            if (e == g_routedRelease) return false;
            // The first filter to see a release raises it once, for whatever lies under the
            // pointer rather than for the widget receiving it. So a release after a drag reaches
            // the control where the pointer ends.
            g_routedRelease = e;
            QTimer::singleShot(0, qApp, [] { g_routedRelease = nullptr; });
            RaiseMouseReleaseAtPointer(*static_cast<QMouseEvent*>(e));
            return false;
        case QEvent::MouseButtonDblClick: {
            auto* me = static_cast<QMouseEvent*>(e);
            a.x = static_cast<int>(me->position().x());
            a.y = static_cast<int>(me->position().y());
            a.keyState = keyStateOf(me->modifiers());
            if (me->button() == Qt::LeftButton) raise(Event::DoubleClicked, a);
            return false;
        }
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(e);
            // A move caused by the program's own pointer move raises no MouseMoved.
            if (ConsumeProgramPointerMove(me->globalPosition().toPoint())) return false;
            a.x = static_cast<int>(me->position().x());
            a.y = static_cast<int>(me->position().y());
            a.keyState = keyStateOf(me->modifiers());
            raise(Event::MouseMoved, a);
            return false;
        }
        case QEvent::FocusIn: {
            // The focus coming back after a menu, a popup, a dialog or the
            // window's own activation is no arrival from another place.
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            if (why == Qt::PopupFocusReason || why == Qt::MenuBarFocusReason ||
                why == Qt::ActiveWindowFocusReason)
                return false;
            raise(Event::GotFocus, a);
            return false;
        }
        case QEvent::FocusOut:
            raise(Event::LostFocus, a);
            return false;
        case QEvent::KeyPress: {
            auto* ke = static_cast<QKeyEvent*>(e);
            a.keyCode = virtualKeyOf(ke->key());
            a.keyState = keyStateOf(ke->modifiers());
            raise(Event::KeyDown, a);
            // A printable key also raises CharInput with the first UTF-16 unit of its text.
            // KeyDown is raised first, so a handler sees the key before the character.
            if (!ke->text().isEmpty() && ke->text().at(0).isPrint()) {
                EventArgs ca;
                ca.keyCode = ke->text().at(0).unicode();
                raise(Event::CharInput, ca);
            }
            return false;
        }
        default:
            return false;
        }
    }
};

} // namespace

// Walks up from the widget under the point to the first control or client area. A client area
// found first sets *client and returns nullptr, so callers can tell a window's background from
// nothing at all.
Control* ControlAtGlobal(const QPoint& global, Window** client) {
    if (client) *client = nullptr;
    for (QWidget* w = WidgetAtGlobal(global); w; w = w->parentWidget()) {
        if (Control* c = controlOfWidget(w)) return c;
        if (Window* win = clientWindowOf(w)) {
            if (client) *client = win;
            return nullptr;
        }
    }
    return nullptr;
}

void RaiseMouseReleaseAtPointer(const QMouseEvent& e) {
    const QPoint global = e.globalPosition().toPoint();
    Window* client = nullptr;
    Control* c = ControlAtGlobal(global, &client);
    // The target is the control or client area under the pointer, which may differ from the widget
    // that received the press.
    QWidget* target = c ? c->widget() : client ? client->client() : nullptr;
    if (!target) return;
    EventArgs a;
    const QPoint local = target->mapFromGlobal(global);
    a.x = local.x();
    a.y = local.y();
    a.keyState = keyStateOf(e.modifiers());
    const Event ev = e.button() == Qt::LeftButton ? Event::LeftButtonUp : Event::RightButtonUp;
    // Releases of other buttons raise nothing; the event chosen above is then not used.
    if (e.button() != Qt::LeftButton && e.button() != Qt::RightButton) return;
    if (c)
        RaiseControlEvent(*c, ev, a);
    else
        RaiseEvent(*client, "", client->ref(), ev, a);
}

void NoteProgramPointerMove(const QPoint& global) {
    g_programMove.at = global;
    // The note holds for 500 units of ClockNow from now.
    g_programMove.until = ClockNow() + 500;
}

bool ConsumeProgramPointerMove(const QPoint& global) {
    // The first matching move clears the note, so only one move is swallowed. A move elsewhere, or
    // after the deadline, leaves the note as it is.
    if (ClockNow() > g_programMove.until || global != g_programMove.at) return false;
    g_programMove.until = 0;
    return true;
}

namespace {

EventBridge* bridge() {
    // Created once with qApp as its parent. Every control widget and every client area share this
    // one filter.
    static EventBridge* b = new EventBridge(qApp);
    return b;
}

// Drops user input aimed at a disabled window, without greying its controls.
class InputBlocker : public QObject {
public:
    using QObject::QObject;
    // Returning true drops the event, so a disabled window's widgets get no input but keep their
    // enabled look. Mouse moves, paints and focus changes still pass.
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
            break;
        default:
            return false;
        }
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) return false;
        // The lookup goes through the widget's top-level window, so widgets at any depth are
        // covered. Top-level widgets that belong to no loaded window are never blocked.
        Window* win = windowOfTopWidget(w->window());
        return win && win->disabled();
    }
};

// Installed once per process, and only once a QApplication exists. Both WindowLoad and
// Window::setDisabled call it.
void installInputBlocker() {
    static bool done = false;
    if (done || !qApp) return;
    done = true;
    qApp->installEventFilter(new InputBlocker(qApp));
}

} // namespace

// The top-level widget of a window: menu bar on top, client area below it.
class WindowWidget : public QWidget {
public:
    // Keeps a raw pointer back to its Window. Window's destructor calls forget before the widget's
    // deferred deletion, so each handler checks win_ first.
    explicit WindowWidget(Window& w) : win_(&w) {}
    QWidget* client = nullptr;
    // The window is gone; the widget waits for its deferred deletion and may
    // still receive events (an activation change after the hide) meanwhile.
    void forget() { win_ = nullptr; }

protected:
    void showEvent(QShowEvent* e) override {
        // The first show lets the window make the control widgets it deferred (Window::firstShow).
        if (win_) win_->firstShow();
        QWidget::showEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override {
        if (!win_) return;
        // The menu bar and client area follow every resize, whether spontaneous or not.
        win_->layoutClient();
        // A size given by the user or the window system: the model follows, for
        // the windows that handle their size changes.
        if (!e->spontaneous() || win_->fullScreen_ || !HasBinding(win_->name(), "", Event::SizeChanged))
            return;
        // The model stores outer sizes, so the same frame and caption sizes that Window::move
        // takes off for a bordered window are added back. An unchanged size raises nothing.
        const int w = e->size().width() + 2 * GetSystemMetrics(SM_CXFRAME);
        const int h = e->size().height() + GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME);
        if (w == win_->width_ && h == win_->height_) return;
        win_->width_ = w;
        win_->height_ = h;
        EventArgs a;
        RaiseEvent(*win_, "", win_->ref(), Event::SizeChanged, a);
    }
    void closeEvent(QCloseEvent* e) override {
        // Once closing, or after the Window is gone, a close is accepted without raising CanClose
        // again.
        if (closing_ || !win_) {
            e->accept();
            return;
        }
        EventArgs a;
        RaiseEvent(*win_, "", win_->ref(), Event::CanClose, a);
        // A handler that clears allow keeps the window open.
        if (!a.allow) {
            e->ignore();
            return;
        }
        e->accept();
        // A window closed by its close box is gone, as if destroyed.
        const ControlRef ref = win_->ref();
        closing_ = true;
        // Destruction waits until the close event is done, and it goes by ref, so a window already
        // destroyed by then is left alone.
        Defer([ref] {
            if (Window* w = WindowFromRef(ref)) WindowDestroy(w);
        });
    }
    void changeEvent(QEvent* e) override {
        EventArgs a;
        // Only gaining activation raises Activated. A window state change, such as minimising or
        // maximising, is reported as PositionChanged.
        if (win_ && e->type() == QEvent::ActivationChange && isActiveWindow())
            RaiseEvent(*win_, "", win_->ref(), Event::Activated, a);
        else if (win_ && e->type() == QEvent::WindowStateChange)
            RaiseEvent(*win_, "", win_->ref(), Event::PositionChanged, a);
        QWidget::changeEvent(e);
    }
    void moveEvent(QMoveEvent* e) override {
        QWidget::moveEvent(e);
        if (!win_) return;
        EventArgs a;
        RaiseEvent(*win_, "", win_->ref(), Event::PositionChanged, a);
    }

private:
    Window* win_;
    bool closing_ = false;
};

namespace {
// A window's menu bar. Its font and style come later than its window's first
// layout (the styled menu applies them when the language or theme changes),
// and each may change the height its items need. QMenuBar itself only
// re-measures: a font that makes the items taller than the bar sends them all
// into the overflow button, and a style change resizes the bar behind the
// window's back. So the window lays the bar and the client area out again
// after each such change.
class MenuBarWidget : public QMenuBar {
public:
    MenuBarWidget(Window& w, QWidget* parent) : QMenuBar(parent), win_(&w) {}
    void forget() { win_ = nullptr; }

protected:
    void changeEvent(QEvent* e) override {
        QMenuBar::changeEvent(e);
        if (win_ && (e->type() == QEvent::FontChange || e->type() == QEvent::ApplicationFontChange ||
                     e->type() == QEvent::StyleChange))
            win_->layoutClient();
    }

private:
    Window* win_;
};
} // namespace

// The property keys a control definition may carry, per kind. checkDefinition rejects any other
// key, and kinds not listed here accept none.
std::vector<std::string_view> DefinitionProperties(Kind kind) {
    switch (kind) {
    case Kind::Label:
    case Kind::TransLabel:
        return {"backColor",      "textColor",      "fontSize",       "fontFace",
                "fontAngle",      "alignment",      "picture",        "gradientMode",
                "gradientColor1", "gradientColor2", "gradientColor3", "shrinkToFit"};
    case Kind::PicBox:
        return {"picture", "scaled", "backColor"};
    case Kind::Button:
        return {"fontSize"};
    case Kind::SuperBtn:
        return {"picture",      "tip",        "bkColorOut", "bkColorHot",
                "bkColorFocus", "fgColorOut", "fontSize",   "fontFace"};
    case Kind::DrawPanel:
        return {"backColor", "penColor"};
    case Kind::ShapeBox:
        return {"lineColor", "lineStyle", "fillColor"};
    case Kind::EditBox:
        return {"multiline", "readonly", "backColor", "textColor",
                "fontSize",  "spinner",  "spinMin",   "spinMax"};
    case Kind::CheckBox:
    case Kind::RadioBox:
        return {"checked", "backColor", "textColor", "fontSize"};
    case Kind::Timer:
        return {"period"};
    case Kind::StatusBar:
        return {"panes", "paneWidths", "backColor"};
    case Kind::ToolBar:
        return {"buttons", "backColor"};
    case Kind::StyledMenu:
        return {"colorScheme"};
    case Kind::GroupBox:
        return {"backColor", "textColor", "fontSize"};
    case Kind::ColorPicker:
        return {"color"};
    case Kind::ComboBox:
        return {"backColor", "textColor", "fontSize"};
    case Kind::FileBox:
        return {"pattern", "fontSize"};
    case Kind::CommonDlg:
        return {"filter", "defaultExtension"};
    case Kind::AdvancedGrid:
        return {"rows", "cols", "editable"};
    case Kind::LineChart:
        return {"backColor",   "borderColor", "titleColor", "axisColor",
                "legendColor", "drawBorder",  "showLegend"};
    case Kind::BarChart:
        return {"backColor",  "borderColor", "titleColor",     "axisColor", "legendColor",
                "drawBorder", "showLegend",  "showDataLabels", "threeD",    "divisions"};
    default:
        return {};
    }
}

namespace {
// Registered pictures, by name, as PNG bytes.
std::map<std::string, std::string>& pictures() {
    static std::map<std::string, std::string> p;
    return p;
}

// Checks a definition before it is registered. Window properties come from a fixed set of four,
// control names are unique, a parent must be an earlier control, each property key must be known
// to its kind, and each named picture must already be registered. The first violation stops the
// check and sets error.
bool checkDefinition(const WindowDef& def, std::string& error) {
    for (const auto& [key, value] : def.props)
        if (key != "backColor" && key != "alwaysOnTop" && key != "border" && key != "centred") {
            error = "window " + def.name + ": unknown property " + key;
            return false;
        }
    std::vector<std::string_view> seen;
    for (const ControlDef& c : def.controls) {
        const std::string where = def.name + "/" + c.name;
        for (std::string_view s : seen)
            if (s == c.name) {
                error = where + ": a second control of that name";
                return false;
            }
        // Controls are created in list order and a child's host widget is looked up by its
        // parent's name, so the parent must come first.
        if (!c.parent.empty() && std::find(seen.begin(), seen.end(), c.parent) == seen.end()) {
            error = where + ": its parent " + c.parent + " is no earlier control";
            return false;
        }
        seen.push_back(c.name);
        const std::vector<std::string_view> known = DefinitionProperties(c.kind);
        for (const auto& [key, value] : c.props) {
            if (std::find(known.begin(), known.end(), key) == known.end()) {
                error = where + ": its kind has no property " + key;
                return false;
            }
            // Pictures must be registered before the definitions that use them.
            if (key == "picture" && FindPicture(value).empty()) {
                error = where + ": no picture named " + value;
                return false;
            }
        }
    }
    return true;
}
} // namespace

bool RegisterWindowDef(WindowDef def, std::string* error) {
    std::string why;
    if (!checkDefinition(def, why)) {
        if (error) *error = why;
        return false;
    }
    // The name is copied before def is moved into the map.
    std::string name = def.name;
    windowDefs()[name] = std::move(def);
    return true;
}

void RegisterPicture(const std::string& name, std::string pngBytes) {
    pictures()[name] = std::move(pngBytes);
}

const std::string& FindPicture(const std::string& name) {
    // An unknown name returns a reference to a static empty string, so callers test empty() rather
    // than a pointer.
    static const std::string none;
    auto it = pictures().find(name);
    return it == pictures().end() ? none : it->second;
}

const WindowDef* FindWindowDef(const std::string& name) {
    auto it = windowDefs().find(name);
    return it == windowDefs().end() ? nullptr : &it->second;
}

// Every bound event must name a registered window. If it names a control, that must be one of the
// window's controls or a non-separator menu entry; otherwise the program stops.
void CheckBindings() {
    for (const BindingKey& b : BoundEvents()) {
        const WindowDef* def = FindWindowDef(b.window);
        bool known = def != nullptr;
        if (def && !b.control.empty()) {
            known = std::any_of(def->controls.begin(), def->controls.end(),
                                [&](const ControlDef& c) { return c.name == b.control; }) ||
                    std::any_of(def->menu.begin(), def->menu.end(),
                                [&](const MenuDef& m) { return !m.separator && m.name == b.control; });
        }
        if (!known) FatalError("事件绑定的对象不存在：" + BindingText(b.window, b.control, b.event));
    }
}

// ---------------------------------------------------------------------------
// Control base

Control::Control(Window& window, const ControlDef& def, int id)
    : window_(window), kind_(def.kind), name_(def.name), bindingName_(def.name), id_(id), left_(def.left),
      top_(def.top), width_(def.width), height_(def.height), tag_(def.tag), visible_(def.visible),
      parentName_(def.parent) {}

Control::~Control() {
    // Detaching hides the widget and deletes it later, outside any handler that may be using it.
    detachWidget();
}

ControlRef Control::ref() const {
    return ControlRef{window_.id(), id_};
}

QWidget* Control::hostWidget() const {
    // A parent that exists gives its widget as the host; otherwise the client area hosts the
    // control. Calling widget() here makes a pending parent widget first.
    if (!parentName_.empty()) {
        if (Control* p = window_.find(parentName_); p && p->widget()) return p->widget();
    }
    return window_.client();
}

void Control::attachWidget(QWidget* w) {
    // Tags the widget with window and control ids for the event bridge. Mouse tracking makes moves
    // without a button held raise MouseMoved. The model's geometry and visibility are then
    // applied.
    widget_ = w;
    if (!w) return;
    w->setProperty("qfdWindow", window_.id());
    w->setProperty("qfdControl", id_);
    w->setMouseTracking(true);
    w->installEventFilter(bridge());
    applyGeometry();
    w->setVisible(visible_);
}

void Control::detachWidget() {
    if (!widget_) return;
    if (!QCoreApplication::instance()) { // the application is gone and took the widgets
        widget_ = nullptr;
        return;
    }
    QWidget* w = widget_;
    widget_ = nullptr;
    // Clearing qfdControl stops controlOfWidget from finding this control through the widget for
    // the rest of the widget's life.
    w->removeEventFilter(bridge());
    w->setProperty("qfdControl", QVariant());
    w->hide();
    w->deleteLater();
}

QWidget* Control::widget() const {
    // Reaching for the widget is a need for it.
    if (widgetPending_) const_cast<Control*>(this)->makePendingWidget();
    return widget_;
}

void Control::makePendingWidget() {
    if (!widgetPending_) return;
    // Cleared before makeWidget, so a widget() call made during makeWidget does not start it
    // again.
    widgetPending_ = false;
    makeWidget();
}

void Control::pendingChanged() {
    // Before the window's first show, setters leave a pending widget pending. After it, any change
    // makes the widget so the widget can take that change.
    if (widgetPending_ && window_.shown()) makePendingWidget();
}

void Control::applyGeometry() {
    pendingChanged();
    // Negative sizes reach Qt as 0, while the model keeps them as given.
    if (widget_) widget_->setGeometry(left_, top_, std::max(0, width_), std::max(0, height_));
}

void Control::setLeft(int v) {
    left_ = v;
    applyGeometry();
}
void Control::setTop(int v) {
    top_ = v;
    applyGeometry();
}
void Control::setWidth(int v) {
    width_ = v;
    applyGeometry();
}
void Control::setHeight(int v) {
    height_ = v;
    applyGeometry();
}
// All four values are set before one geometry update.
void Control::move(int l, int t, int w, int h) {
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    applyGeometry();
}

void Control::setVisible(bool v) {
    visible_ = v;
    pendingChanged();
    if (widget_) widget_->setVisible(v);
}

void Control::setDisabled(bool v) {
    disabled_ = v;
    pendingChanged();
    if (widget_) widget_->setEnabled(!v);
}

void Control::setMousePointer(const std::string& curBytes) {
    mousePointer_ = curBytes;
    pendingChanged();
    if (!widget_) return;
    QCursor cur;
    // Bytes that give no cursor restore the widget's default cursor.
    if (CursorFromBytes(curBytes, &cur))
        widget_->setCursor(cur);
    else
        widget_->unsetCursor();
}

// The base control has no frame, so its client height is its height.
int Control::clientHeight() const {
    return height_;
}

void Control::setFocus() {
    // OtherFocusReason makes the bridge raise GotFocus.
    if (QWidget* w = widget()) w->setFocus(Qt::OtherFocusReason);
}

void Control::restoreFocus() {
    // The bridge ignores PopupFocusReason, so focus restored after a popup raises no GotFocus.
    if (QWidget* w = widget()) w->setFocus(Qt::PopupFocusReason);
}

Control* Window::focusedControl() const {
    // Walks up from the focus widget. Reaching this window's client first means the focus is on no
    // control, and a control of another window counts as none.
    for (QWidget* f = QApplication::focusWidget(); f; f = f->parentWidget()) {
        if (f == client_) return nullptr;
        if (Control* c = controlOfWidget(f)) return &c->window() == this ? c : nullptr;
    }
    return nullptr;
}

void Window::parkFocus() {
    if (!client_) return;
    // The client area gets strong focus so it can hold the focus. Its own focus events raise
    // nothing in the bridge, and the reason keeps the later GotFocus of a control from being
    // confused with an arrival.
    client_->setFocusPolicy(Qt::StrongFocus);
    client_->setFocus(Qt::PopupFocusReason);
}

void Control::raiseToTop() {
    if (QWidget* w = widget()) w->raise();
}

void Control::lowerToBottom() {
    if (QWidget* w = widget()) w->lower();
}

// The base control has nothing to render.
void Control::renderAll() {}

void Control::copyFrom(const Control& other) {
    // Copies the model state. The widget's geometry and visibility follow through applyGeometry
    // and setVisible.
    left_ = other.left_;
    top_ = other.top_;
    width_ = other.width_;
    height_ = other.height_;
    tag_ = other.tag_;
    visible_ = other.visible_;
    disabled_ = other.disabled_;
    mousePointer_ = other.mousePointer_;
    applyGeometry();
    if (widget_) widget_->setVisible(visible_);
}

// ---------------------------------------------------------------------------
// Menu items

MenuItem::MenuItem(Window& w, const MenuDef& def, int id)
    : window_(w), name_(def.name), id_(id), caption_(def.caption), checked_(def.checked),
      disabled_(def.disabled), visible_(def.visible) {}

ControlRef MenuItem::ref() const {
    // Menu items share ControlRef with controls through a negated id: positive ids are controls, 0
    // is the window, and negative ids are menu items.
    return ControlRef{window_.id(), -id_};
}

void MenuItem::render() {
    // An item is either a submenu (menu) or a leaf (action). Caption, enabled state and visibility
    // go to whichever it has, and a leaf is checkable only while it is checked.
    if (menu) {
        menu->setTitle(Q(caption_));
        menu->menuAction()->setEnabled(!disabled_);
        menu->menuAction()->setVisible(visible_);
    }
    if (action) {
        action->setText(Q(caption_));
        action->setEnabled(!disabled_);
        action->setVisible(visible_);
        action->setCheckable(checked_);
        action->setChecked(checked_);
    }
}

void MenuItem::setCaption(const std::string& v) {
    caption_ = v;
    render();
}
void MenuItem::setChecked(bool v) {
    checked_ = v;
    render();
}
void MenuItem::setDisabled(bool v) {
    disabled_ = v;
    render();
}
void MenuItem::setVisible(bool v) {
    visible_ = v;
    render();
    // A top-level item's visibility may show or hide the whole bar.
    if (!parent_) window_.syncMenuBar();
}

// ---------------------------------------------------------------------------
// Windows

namespace {
std::unique_ptr<Control> makeControl(Window& w, const ControlDef& def, int id, bool widgetLater) {
    // Only labels receive widgetLater. The other kinds make their widget at once, and kinds
    // without their own case become labels without it.
    switch (def.kind) {
    case Kind::Label:
    case Kind::TransLabel:
        return std::make_unique<Label>(w, def, id, widgetLater);
    case Kind::PicBox:
        return MakePictureBox(w, def, id);
    case Kind::SplitterBar:
        return MakeSplitterBar(w, def, id);
    case Kind::SuperBtn:
        return MakeSuperButton(w, def, id);
    case Kind::DrawPanel:
        return std::make_unique<DrawPanel>(w, def, id);
    case Kind::ShapeBox:
        return std::make_unique<ShapeBox>(w, def, id);
    case Kind::EditBox:
        return std::make_unique<EditBox>(w, def, id);
    case Kind::CheckBox:
        return std::make_unique<CheckBox>(w, def, id);
    case Kind::RadioBox:
        return MakeRadioBox(w, def, id);
    case Kind::FileBox:
        return MakeFileBox(w, def, id);
    case Kind::Button:
        return std::make_unique<Button>(w, def, id);
    case Kind::ProcessBar:
        return MakeProcessBar(w, def, id);
    case Kind::Timer:
        return std::make_unique<Timer>(w, def, id);
    case Kind::StatusBar:
        return std::make_unique<StatusBar>(w, def, id);
    case Kind::ToolBar:
        return std::make_unique<ToolBar>(w, def, id);
    case Kind::BalloonTip:
        return std::make_unique<BalloonTip>(w, def, id);
    case Kind::StyledMenu:
        return std::make_unique<StyledMenu>(w, def, id);
    case Kind::CommonDlg:
        return std::make_unique<CommonDlg>(w, def, id);
    case Kind::AdvancedGrid:
        return MakeAdvancedGrid(w, def, id);
    case Kind::LineChart:
        return MakeLineChart(w, def, id);
    case Kind::BarChart:
        return MakeBarChart(w, def, id);
    case Kind::GroupBox:
        return MakeGroupBox(w, def, id);
    case Kind::ColorPicker:
        return MakeColorPicker(w, def, id);
    case Kind::ComboBox:
        return MakeComboBox(w, def, id);
    default:
        // Kinds without their own class yet behave as plain labels.
        return std::make_unique<Label>(w, def, id);
    }
}
} // namespace

Window::Window(const WindowDef& def, int instanceId, Window* parent)
    : def_(def), id_(instanceId), parent_(parent) {
    // The widget and client area come first, so controls created below can be hosted in client_.
    auto* ww = new WindowWidget(*this);
    qwin_ = ww;
    if (parent && parent->qwindow()) {
        // A child window stays a top-level window, with its parent's widget as its Qt parent.
        ww->setParent(parent->qwindow(), Qt::Window);
    }
    // A close never deletes the widget; closeEvent leaves that to WindowDestroy.
    ww->setAttribute(Qt::WA_DeleteOnClose, false);
    client_ = new QWidget(ww);
    ww->client = client_;
    client_->setAutoFillBackground(true);
    client_->setProperty("qfdWindow", instanceId);
    // Control id 0 marks the client area for the event bridge and clientWindowOf.
    client_->setProperty("qfdControl", 0);
    client_->installEventFilter(bridge());
    caption_ = def.caption;
    ww->setWindowTitle(Q(caption_));
    bool centred = false;
    for (auto& [k, v] : def.props) {
        // backColor is read as a decimal number with std::stoul, which throws on text that is no
        // number.
        if (k == "backColor") setBackColor(static_cast<Colour>(std::stoul(v)));
        if (k == "alwaysOnTop") setAlwaysOnTop(v == "1");
        // Border 0 means no frame, and any other value becomes 2.
        if (k == "border") setBorder(v == "0" ? 0 : 2);
        if (k == "centred") centred = v == "1";
    }
    buildMenu();
    for (const ControlDef& cd : def.controls) createControl(cd, cd.name);
    // A centred window stands in the middle of the screen.
    const int left = centred ? (ScreenGetWidth() - def.width) / 2 : def.left;
    const int top = centred ? (ScreenGetHeight() - def.height) / 2 : def.top;
    // The window is not registered yet, so this first move raises no SizeChanged.
    move(left, top, def.width, def.height);
}

Window::~Window() {
    // Controls go first: their widgets are children of the window's widget.
    for (auto& c : controls_) c->detachWidget();
    controls_.clear();
    // Without an application, no widget call is made and the pointer is only dropped.
    if (qwin_ && !QCoreApplication::instance()) qwin_ = nullptr;
    if (menuBar_ && qwin_) static_cast<MenuBarWidget*>(menuBar_)->forget();
    if (qwin_) {
        // Both widgets forget the Window before the deferred deletion, since they may still
        // receive events until then.
        static_cast<WindowWidget*>(qwin_)->forget();
        qwin_->hide();
        qwin_->deleteLater();
        qwin_ = nullptr;
    }
}

// Turns the flat list of levelled entries into a tree. stack holds the open item at each level and
// menus the matching QMenu. Level-0 entries, and entries followed by a deeper one, become menus;
// the rest become actions. Ids count from 1 in list order, with separators skipped.
void Window::buildMenu() {
    if (def_.menu.empty()) return;
    menuBar_ = new MenuBarWidget(*this, qwin_);
    std::vector<MenuItem*> stack; // parents by level
    std::vector<QMenu*> menus;
    int id = 0;
    for (const MenuDef& md : def_.menu) {
        // Entries with a negative level are ignored.
        if (md.level < 0) continue;
        // Going back up closes the deeper levels. Example: with levels 0, 1, 2, 1, the last entry
        // cuts the stack from 3 to 1, so it joins the level-0 menu.
        if (static_cast<int>(stack.size()) > md.level) {
            stack.resize(md.level);
            menus.resize(md.level);
        }
        // A separator with no open menu, as at level 0, is dropped.
        QMenu* parentMenu = menus.empty() ? nullptr : menus.back();
        if (md.separator) {
            if (parentMenu) parentMenu->addSeparator();
            continue;
        }
        auto item = std::make_unique<MenuItem>(*this, md, ++id);
        MenuItem* it = item.get();
        it->parent_ = stack.empty() ? nullptr : stack.back();
        if (it->parent_)
            it->parent_->children_.push_back(it);
        else
            topMenus_.push_back(it);
        menuByName_[md.name] = it;
        menuItems_.push_back(std::move(item));
        // Whether this entry has children: the next entry is deeper.
        std::size_t idx = &md - &def_.menu[0];
        bool hasChildren = idx + 1 < def_.menu.size() && def_.menu[idx + 1].level > md.level;
        if (md.level == 0 || hasChildren) {
            QMenu* m = parentMenu ? parentMenu->addMenu(Q(md.caption)) : menuBar_->addMenu(Q(md.caption));
            it->menu = m;
            stack.push_back(it);
            menus.push_back(m);
        } else {
            // A leaf becomes an action of the innermost open menu.
            QAction* a = parentMenu->addAction(Q(md.caption));
            it->action = a;
            Window* self = this;
            std::string name = md.name;
            QObject::connect(a, &QAction::triggered, a, [self, it, name] {
                it->render(); // the check mark is the program's to set
                // Inside MenuShowPopup the choice is only recorded, and Selected is raised after
                // exec returns.
                if (g_popupDepth > 0) {
                    g_popupChosen = it;
                    return;
                }
                EventArgs args;
                RaiseEvent(*self, name, it->ref(), Event::Selected, args);
            });
        }
        it->render();
    }
    // Hides the bar at once when every top menu starts hidden.
    syncMenuBar();
}

void Window::syncMenuBar() {
    if (!menuBar_) return;
    // A menu bar whose top menus are all hidden takes no room: its menus only
    // show as popups.
    const bool any =
        std::any_of(topMenus_.begin(), topMenus_.end(), [](MenuItem* m) { return m->visible(); });
    // isVisibleTo checks the bar relative to the window, so this works before the window is shown.
    // Nothing is laid out again when the state already matches.
    if (any == menuBar_->isVisibleTo(qwin_)) return;
    menuBar_->setVisible(any);
    layoutClient();
}

int Window::menuBarHeight() const {
    if (!menuBar_ || !menuBar_->isVisibleTo(qwin_)) return 0;
    // The bar keeps the room it had when its items need less: what was laid out
    // in the client area from its size (the house, the footers over the status
    // bar) stays where it is when a shorter face comes.
    return std::max(menuBarRoom_, menuBar_->sizeHint().height());
}

void Window::layoutClient() {
    if (!qwin_) return;
    const int mb = menuBarHeight();
    // menuBarRoom_ takes the largest visible height seen, so menuBarHeight never gets smaller
    // while the bar is shown.
    if (mb > 0) menuBarRoom_ = mb;
    if (menuBar_) menuBar_->setGeometry(0, 0, qwin_->width(), mb);
    // The client area fills the rest, clamped at 0 for a window lower than the bar.
    client_->setGeometry(0, mb, qwin_->width(), std::max(0, qwin_->height() - mb));
    // Status bars dock at the bottom of the client area.
    for (auto& c : controls_) {
        if (c->kind() == Kind::StatusBar) {
            // Example: with a client area 400 high, a status bar 24 high is placed at y 376 across
            // the full width.
            c->move(0, client_->height() - c->height(), client_->width(), c->height());
        }
    }
}

Control* Window::createControl(const ControlDef& def, const std::string& bindingName, bool widgetLater) {
    // Ids grow with each creation, which keeps controls_ sorted for findById. byName_ maps a
    // definition name to the newest control that has it.
    int id = nextControlId();
    // Widgets are deferred only before the window's first show. After it, a new control gets its
    // widget at once.
    auto c = makeControl(*this, def, id, widgetLater && !shown_);
    c->bindingName_ = bindingName;
    Control* raw = c.get();
    controls_.push_back(std::move(c));
    byName_[def.name] = raw;
    // A shape that holds controls passes the mouse on to them.
    if (auto* holder = dynamic_cast<ShapeBox*>(find(def.parent)); holder && holder->widget())
        holder->widget()->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    raw->renderAll();
    return raw;
}

void Window::removeControl(Control* c) {
    auto it = std::find_if(controls_.begin(), controls_.end(), [c](auto& p) { return p.get() == c; });
    if (it == controls_.end()) return;
    // The control leaves the name map and the list now. Its object lives on in the registry until
    // the reap, so a handler still running on it does not use a destroyed object.
    byName_.erase(c->name());
    c->detachWidget();
    registry().deadControls.push_back(std::move(*it));
    controls_.erase(it);
    scheduleReap();
}

Control* Window::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Control& Window::control(const std::string& name) const {
    Control* c = find(name);
    // Unlike find, an unknown name stops the program here.
    if (!c) FatalError("找不到控件: " + name + " (" + def_.name + ")");
    return *c;
}

MenuItem* Window::findMenuItem(const std::string& name) const {
    auto it = menuByName_.find(name);
    return it == menuByName_.end() ? nullptr : it->second;
}

MenuItem& Window::menuItem(const std::string& name) const {
    MenuItem* m = findMenuItem(name);
    if (!m) FatalError("找不到菜单项: " + name + " (" + def_.name + ")");
    return *m;
}

Control* Window::findByTag(const std::string& tag) const {
    // Linear search that returns the first control with the tag, in creation order.
    for (auto& c : controls_)
        if (c->tag() == tag) return c.get();
    return nullptr;
}

Control* Window::findById(int id) const {
    // Ids grow with creation, so the vector is ordered by id.
    auto it = std::lower_bound(controls_.begin(), controls_.end(), id,
                               [](const std::unique_ptr<Control>& c, int v) { return c->id() < v; });
    if (it != controls_.end() && (*it)->id() == id) return it->get();
    return nullptr;
}

void Window::setCaption(const std::string& v) {
    caption_ = v;
    if (qwin_) qwin_->setWindowTitle(Q(v));
}

void Window::move(int l, int t, int w, int h) {
    // Compared before storing, so SizeChanged is raised only when the size really changes.
    const bool resized = w != width_ || h != height_;
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    if (!qwin_) return;
    int cap = GetSystemMetrics(SM_CYCAPTION), fx = GetSystemMetrics(SM_CXFRAME),
        fy = GetSystemMetrics(SM_CYFRAME);
    if (fullScreen_) {
        // In full screen the stored rectangle is kept for leaving full screen, while the widget
        // covers the screen.
        qwin_->setGeometry(0, 0, ScreenGetWidth(), ScreenGetHeight());
        layoutClient();
        return;
    }
    qwin_->move(l, t);
    if (border_ == 0)
        qwin_->resize(std::max(1, w), std::max(1, h)); // no caption, no frame: all of it is client area
    else
        qwin_->resize(std::max(1, w - 2 * fx), std::max(1, h - cap - 2 * fy));
    layoutClient();
    // Not while the window is being built (it is not registered yet).
    if (resized && liveWindows().count(id_)) {
        EventArgs a;
        RaiseEvent(*this, "", ref(), Event::SizeChanged, a);
    }
}

int Window::clientWidth() const {
    return client_ ? client_->width() : 0;
}
int Window::clientHeight() const {
    return client_ ? client_->height() : 0;
}

void Window::syncGeometryFromWidget() {}

void Window::setVisible(bool v) {
    visible_ = v;
    if (!qwin_) return;
    qwin_->setVisible(v);
    // A window shown later lies above the others; those that stay on top are
    // raised above it again (not every window system keeps them there itself),
    // except its own parents: a window stays above the window it belongs to.
    if (!v || alwaysOnTop_) return;
    for (auto& [id, other] : liveWindows()) {
        if (other.get() == this || !other->alwaysOnTop_ || !other->visible_ || !other->qwin_) continue;
        bool parentOfThis = false;
        // Walks this window's parent chain. An always-on-top ancestor is left below, so this
        // window stays above its own parent.
        for (Window* p = parent_; p && !parentOfThis; p = p->parentWindow()) parentOfThis = p == other.get();
        if (!parentOfThis) other->qwin_->raise();
    }
}

void Window::setDisabled(bool v) {
    installInputBlocker();
    // Only records the flag, which InputBlocker reads for every input event.
    disabled_ = v;
}

void Window::setBackColor(Colour v) {
    backColor_ = v;
    if (!client_) return;
    QPalette p = client_->palette();
    // kSystemColour restores the application palette for the client area, and the menu bar's
    // palette is then left as it is.
    if (v == kSystemColour)
        p = QApplication::palette();
    else
        p.setColor(QPalette::Window, ToQColor(v));
    client_->setPalette(p);
    if (menuBar_ && v != kSystemColour) {
        QPalette mp = menuBar_->palette();
        mp.setColor(QPalette::Window, ToQColor(v));
        menuBar_->setPalette(mp);
    }
}

void Window::setAlwaysOnTop(bool v) {
    alwaysOnTop_ = v;
    if (!qwin_) return;
    const Qt::WindowFlags flags = v ? qwin_->windowFlags() | Qt::WindowStaysOnTopHint
                                    : qwin_->windowFlags() & ~Qt::WindowStaysOnTopHint;
    if (flags == qwin_->windowFlags()) return;
    if (QWindow* native = qwin_->windowHandle()) {
        // QWidget::setWindowFlags would re-create the native window: hidden,
        // shown again and placed anew by the window manager. The native window
        // takes the flag as it is, and the widget only records it.
        qwin_->overrideWindowFlags(flags);
        native->setFlags(flags);
        return;
    }
    // No native window yet: the flag takes effect when the window is first shown.
    qwin_->setWindowFlags(flags);
}

void Window::bringToFront() {
    if (!qwin_) return;
    setVisible(true);
    qwin_->raise();
    qwin_->activateWindow();
}

void Window::setBorder(int v) {
    border_ = v;
    if (!qwin_) return;
    bool shown = qwin_->isVisible();
    // Changing window flags hides a shown widget in Qt, so the widget is shown again.
    qwin_->setWindowFlag(Qt::FramelessWindowHint, v == 0 || fullScreen_);
    if (shown) qwin_->show();
}

int Window::windowState() const {
    // State codes: 1 normal, 2 minimised, 3 maximised or full screen. A window without a widget
    // counts as normal.
    if (!qwin_) return 1;
    if (qwin_->isMinimized()) return 2;
    if (qwin_->isMaximized() || fullScreen_) return 3;
    return 1;
}

void Window::setWindowState(int v) {
    if (!qwin_) return;
    if (v == 2)
        qwin_->showMinimized();
    else if (v == 3)
        qwin_->showMaximized();
    else
        qwin_->showNormal();
}

void Window::setFullScreen(bool on) {
    // Full screen: the window covers the whole screen without a frame. Done by
    // geometry rather than the window manager's state, which not every X server has.
    if (!qwin_ || on == fullScreen_) return;
    fullScreen_ = on;
    bool shown = qwin_->isVisible();
    qwin_->setWindowFlag(Qt::FramelessWindowHint, on || border_ == 0);
    if (on) {
        qwin_->setGeometry(0, 0, ScreenGetWidth(), ScreenGetHeight());
        layoutClient();
    } else {
        // Leaving full screen restores the stored rectangle through move, which also lays out the
        // client area again.
        move(left_, top_, width_, height_);
    }
    if (shown) qwin_->show();
}

// ---------------------------------------------------------------------------
// Registry operations

Window* WindowLoad(const std::string& defName, Window* parent) {
    const WindowDef* def = FindWindowDef(defName);
    // An unknown definition stops the program.
    if (!def) FatalError("载入窗口失败: " + defName);
    // The application-wide filters and font substitutions are installed on the first load, when a
    // QApplication exists; later calls do nothing.
    installInputBlocker();
    InstallTipInputPass();
    InstallFontSubstitutions();
    int id = ++g_nextWindowId;
    auto w = std::make_unique<Window>(*def, id, parent);
    Window* raw = w.get();
    // Registered before Created is raised, so the handler can find the window by ref or by name.
    liveWindows()[id] = std::move(w);
    EventArgs a;
    RaiseEvent(*raw, "", raw->ref(), Event::Created, a);
    return raw;
}

Window* FindWindow(const std::string& defName) {
    // Ids ascend in the map, so this returns the oldest live window of that definition.
    for (auto& [id, w] : liveWindows())
        if (w->name() == defName) return w.get();
    return nullptr;
}

namespace {
// Waits for the first paint of any widget of the window it belongs to (an
// opaque child can cover the window's own widget), then queues its function
// behind that paint and goes; it goes with the window too.
class FirstPaintWatcher : public QObject {
public:
    // Parented to the top widget, so it goes with the window. It filters the whole application
    // because the first widget painted may be any child.
    FirstPaintWatcher(QWidget* top, std::function<void()> fn) : QObject(top), top_(top), fn_(std::move(fn)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && fn_ && o->isWidgetType() &&
            static_cast<QWidget*>(o)->window() == top_) {
            // A zero timer runs fn after the paint is done. fn_ is moved out and cleared, so later
            // paints do nothing before deleteLater.
            QTimer::singleShot(0, QCoreApplication::instance(), std::move(fn_));
            fn_ = nullptr;
            deleteLater();
        }
        return false;
    }

private:
    QWidget* top_;
    std::function<void()> fn_;
};
} // namespace

void RunAfterFirstPaint(Window& w, std::function<void()> fn) {
    if (QWidget* top = w.qwindow()) new FirstPaintWatcher(top, std::move(fn));
}

bool ControlIsCreated(const std::string& windowName) {
    return FindWindow(windowName) != nullptr;
}

bool ControlIsCreated(ControlRef ref) {
    if (ref.isNull()) return false;
    // Control 0 is the window, a negative control is a menu item, and a positive one is a control.
    if (ref.control == 0) return WindowFromRef(ref) != nullptr;
    if (ref.control < 0) return MenuItemFromRef(ref) != nullptr;
    return ControlFromRef(ref) != nullptr;
}

void WindowDestroy(Window* w) {
    // Children are destroyed first, recursively, and then WillBeDestroyed is raised. The window is
    // then hidden and parked in the registry until the reap, so its handlers still running keep a
    // valid object.
    if (!w) return;
    auto it = liveWindows().find(w->id());
    if (it == liveWindows().end()) return;
    // Child windows go with their parent.
    std::vector<Window*> children;
    // Children are collected first, because WindowDestroy erases entries from the map being
    // walked.
    for (auto& [id, other] : liveWindows())
        if (other->parentWindow() == w) children.push_back(other.get());
    for (Window* c : children) WindowDestroy(c);
    {
        EventArgs a;
        RaiseEvent(*w, "", w->ref(), Event::WillBeDestroyed, a);
    }
    it = liveWindows().find(w->id());
    if (it == liveWindows().end()) return; // its handler destroyed it already
    if (w->qwindow()) w->qwindow()->hide();
    registry().deadWindows.push_back(std::move(it->second));
    liveWindows().erase(it);
    scheduleReap();
}

void DestroyAllWindows() {
    while (!liveWindows().empty()) WindowDestroy(liveWindows().begin()->second.get());
    registry().deadControls.clear();
    registry().deadWindows.clear();
}

void RestartWindowIdsForTesting() {
    // As in a new process, the next window loaded is the first (the main window).
    if (liveWindows().empty()) g_nextWindowId = 0;
    // Clears popup state left by an earlier run.
    g_popupDepth = 0;
    g_popupChosen = nullptr;
    g_programMove = ProgramMove{};
}

void ControlDestroy(Control* c) {
    if (!c) return;
    c->window().removeControl(c);
}

namespace {
// Builds the copy's definition from the source's original definition, the last one with its
// binding name, and then takes kind, geometry, visibility and tag from the source's current
// values. The copy is named after the binding name plus "#" and a number, and it keeps the
// source's binding name, so events bound to the original also reach the copy.
Control* copyControl(const Control& source, bool widgetLater) {
    Window& w = source.window();
    const ControlDef* base = nullptr;
    for (const ControlDef& d : w.def().controls)
        if (d.name == source.bindingName()) base = &d;
    ControlDef def;
    if (base) def = *base;
    def.kind = source.kind();
    int n = w.nextControlId();
    def.name = source.bindingName() + "#" + std::to_string(n);
    def.left = source.left();
    def.top = source.top();
    def.width = source.width();
    def.height = source.height();
    def.visible = source.visible();
    def.tag = source.tag();
    Control* c = w.createControl(def, source.bindingName(), widgetLater);
    // copyFrom brings over the model state, and renderAll then draws with it.
    c->copyFrom(source);
    c->renderAll();
    return c;
}
} // namespace

Control* ControlCopy(const Control& source) {
    return copyControl(source, false);
}

Control* ControlCopyWidgetLater(const Control& source) {
    return copyControl(source, true);
}

void Window::makePendingWidgets(bool onlyThoseThatDraw) {
    std::vector<int> waiting;
    // The list is swapped out first, so controls that must still wait, and any added while widgets
    // are made, go into a fresh list instead of the one being walked.
    waiting.swap(pendingWidgets_);
    for (int id : waiting) {
        Control* c = findById(id);
        // Ids of removed controls, and of controls whose widget is already made, are dropped.
        if (!c || !c->widgetPending()) continue;
        if (onlyThoseThatDraw && !c->drawsOverParent())
            pendingWidgets_.push_back(id);
        else
            c->makePendingWidget();
    }
}

void Window::firstShow() {
    if (shown_) return;
    shown_ = true;
    if (pendingWidgets_.empty()) return;
    // What the first frame shows needs its widgets now; the rest would only
    // hold that frame up.
    makePendingWidgets(true);
    if (pendingWidgets_.empty()) return;
    const ControlRef window = ref();
    RunAfterFirstPaint(*this, [window] {
        // The window is found by ref, so one destroyed before its first paint is skipped.
        if (Window* w = WindowFromRef(window)) w->makePendingWidgets();
    });
}

Control* WindowFindControlByTag(const Window& w, const std::string& tag) {
    return w.findByTag(tag);
}

Window* WindowFromRef(ControlRef ref) {
    auto it = liveWindows().find(ref.window);
    return it == liveWindows().end() ? nullptr : it->second.get();
}

Control* ControlFromRef(ControlRef ref) {
    Window* w = WindowFromRef(ref);
    // A ref with control 0 or below names no control.
    if (!w || ref.control <= 0) return nullptr;
    return w->findById(ref.control);
}

MenuItem* MenuItemFromRef(ControlRef ref) {
    Window* w = WindowFromRef(ref);
    if (!w || ref.control >= 0) return nullptr;
    // Depth-first search over the menu tree by id, since menuByName_ is keyed by name.
    for (MenuItem* top : w->topMenus()) {
        std::vector<MenuItem*> todo{top};
        while (!todo.empty()) {
            MenuItem* m = todo.back();
            todo.pop_back();
            if (-m->id() == ref.control) return m;
            for (MenuItem* ch : m->children()) todo.push_back(ch);
        }
    }
    return nullptr;
}

void MenuShowPopup(Window& w, const std::string& menuName, int x, int y) {
    MenuItem* m = w.findMenuItem(menuName);
    if (!m || !m->menu) return;
    // While the depth is raised, actions triggered inside exec store the choice instead of raising
    // Selected. exec blocks in a nested event loop until the menu closes.
    ++g_popupDepth;
    g_popupChosen = nullptr;
    // The menu opens 3 pixels right of and below the given point.
    m->menu->exec(QPoint(x + 3, y + 3));
    --g_popupDepth;
    MenuItem* chosen = g_popupChosen;
    g_popupChosen = nullptr;
    if (!chosen) return;
    ControlRef ref = chosen->ref();
    std::string name = chosen->name();
    // Selected is raised after the nested loop has returned, and only if the window and the item
    // still exist then.
    Defer([ref, name] {
        Window* win = WindowFromRef(ref);
        if (!win || !MenuItemFromRef(ref)) return;
        EventArgs a;
        RaiseEvent(*win, name, ref, Event::Selected, a);
    });
}

} // namespace platform
