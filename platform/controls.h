#pragma once
// Windows and controls built from window definitions. Each control keeps a
// property model that reads back exactly what was written; its Qt widget is
// rendered from that model. Colours are 0x00BBGGRR.

#include "platform/events.h"
#include "platform/fatal.h"
#include "platform/window_def.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class QMenu;
class QAction;
class QMenuBar;
class QStatusBar;
class QToolBar;

namespace platform {

class ClockTimer;

using Colour = std::uint32_t;
constexpr Colour kSystemColour = 0xFF000000; // "use the system's default colour"

struct Font {
    std::string face = "宋体";
    int size = 9; // points (the grid uses pixel heights, see AdvancedGrid)
    bool bold = false;
    int angle = 0; // tenths of a degree; 900 = vertical text
};

class Window;

class Control {
public:
    Control(Window& window, const ControlDef& def, int id);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    // Name of the definition whose handlers this control uses (the template of a copy).
    const std::string& bindingName() const { return bindingName_; }
    ControlRef ref() const;
    Window& window() const { return window_; }
    int id() const { return id_; }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void move(int left, int top, int width, int height);

    const std::string& tag() const { return tag_; }
    void setTag(const std::string& v) { tag_ = v; }
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool disabled() const { return disabled_; }
    void setDisabled(bool v);
    // Mouse pointer as the bytes of a .cur file; empty or the 4-byte value 0 = default.
    const std::string& mousePointer() const { return mousePointer_; }
    void setMousePointer(const std::string& curBytes);

    int clientHeight() const;
    void setFocus();
    // Gives the focus back as after a popup: no GotFocus, as no arrival from elsewhere.
    void restoreFocus();
    void raiseToTop();    // z-order: top
    void lowerToBottom(); // z-order: bottom

    // Platform-internal. A widget that waits (ControlCopyWidgetLater) is made
    // here, when something reaches for it.
    QWidget* widget() const;
    // Whether the control's widget waits to be made, and making it now.
    bool widgetPending() const { return widgetPending_; }
    void makePendingWidget();
    // Whether the control, drawn now, would change what its parent shows
    // where it stands; a kind that cannot tell says it would.
    virtual bool drawsOverParent() const { return true; }
    Control* parentControl() const { return parent_; }
    // The name of the control whose widget holds this one's (empty: the window).
    const std::string& parentName() const { return parentName_; }
    void setParentControl(Control* p) { parent_ = p; }
    // Called after the widget exists, to render the whole model.
    virtual void renderAll();
    // Copies the kind's current properties from another control of the same kind,
    // its place and visibility included (applied to the widget).
    virtual void copyFrom(const Control& other);
    void attachWidget(QWidget* w);
    void detachWidget();

protected:
    // The Qt widget a new control's widget is created in (window client area or parent control).
    QWidget* hostWidget() const;
    void applyGeometry();
    // Makes the kind's widget, for the kinds whose widget can wait.
    virtual void makeWidget() {}
    // A control whose widget waits takes a change in its model only until its
    // window shows; from then on a change makes the widget.
    void pendingChanged();
    bool widgetPending_ = false;
    Window& window_;
    Kind kind_;
    std::string name_;
    std::string bindingName_;
    int id_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    std::string tag_;
    bool visible_ = true;
    bool disabled_ = false;
    std::string mousePointer_;
    std::string parentName_;
    QWidget* widget_ = nullptr;
    Control* parent_ = nullptr;
    friend class Window;
};

// Label: caption, colours, font, three-colour gradient, picture.
class Label : public Control {
public:
    // widgetLater: the widget waits (see ControlCopyWidgetLater).
    Label(Window& w, const ControlDef& def, int id, bool widgetLater = false);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& v);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour v);
    Colour textColor() const { return textColor_; }
    void setTextColor(Colour v);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    void setFontSize(int points);
    void setFontFace(const std::string& face);
    void setFontAngle(int tenths);
    // 0 none, 1 top to bottom, 2 left to right: colour 1, then 2 in the middle, then 3.
    int gradientMode() const { return gradientMode_; }
    void setGradientMode(int v);
    Colour gradientColor(int i) const { return gradient_[i - 1]; } // i = 1..3
    void setGradientColor(int i, Colour v);
    const std::string& picture() const { return picture_; } // PNG bytes
    void setPicture(const std::string& pngBytes);
    int alignment() const { return alignment_; } // 0 left, 1 centre, 2 right
    void setAlignment(int v);
    bool transparent() const { return kind_ == Kind::TransLabel; }
    // Whether the caption is drawn whole in the label's size (a caption too
    // large for it is wrapped where that helps, else cut with an ellipsis).
    bool captionShownWhole() const;
    // The caption as drawn: its lines joined by "\n" (wrapped, run on or cut
    // where the label's size asks for it).
    std::string shownCaption() const;
    // A caption that is the whole point of its label (definition prop
    // "shrinkToFit" = "1") is drawn smaller, down to 7 points, where at its
    // own size it would be cut or its lines run together; the size it is
    // drawn in.
    bool shrinksToFit() const { return shrinksToFit_; }
    int shownFontSize() const;

    void renderAll() override;
    void copyFrom(const Control& other) override;
    // Takes the other label's look (caption, colours, font, gradient, picture,
    // alignment, shrinking to fit, tag, pointer) but keeps its own place and
    // visibility; drawn once, when renderAll runs.
    void copyLookFrom(const Label& other);
    // The background without drawing now (the next renderAll draws it).
    void setBackColorQuietly(Colour v) { backColor_ = v; }
    // Whether the label covers anything of its parent: a shown label with a
    // caption, a picture, a gradient, a background other than a canvas
    // parent's own, or over one of that canvas's lines.
    bool drawsOverParent() const override;

protected:
    void makeWidget() override;

private:
    void render();
    std::string caption_;
    Colour backColor_ = kSystemColour;
    Colour textColor_ = 0;
    Font font_;
    int gradientMode_ = 0;
    Colour gradient_[3] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    std::string picture_;
    int alignment_ = 0;
    bool shrinksToFit_ = false;
};

// DrawPanel: a retained canvas of lines.
class DrawPanel : public Control {
public:
    DrawPanel(Window& w, const ControlDef& def, int id);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour v);
    Colour penColor() const { return penColor_; }
    void setPenColor(Colour v);
    void clear();
    void drawLine(int x1, int y1, int x2, int y2);
    struct Line {
        int x1, y1, x2, y2;
        Colour colour;
    };
    const std::vector<Line>& lines() const { return lines_; }
    void renderAll() override;

private:
    Colour backColor_ = 0xFFFFFF;
    Colour penColor_ = 0;
    std::vector<Line> lines_;
};

// ShapeBox: a rectangle drawn as an outline; thin ones read as lines.
class ShapeBox : public Control {
public:
    ShapeBox(Window& w, const ControlDef& def, int id);
    Colour lineColor() const { return lineColor_; }
    void setLineColor(Colour v);
    int lineStyle() const { return lineStyle_; } // 1 solid, 2 dash, 3 dot
    void setLineStyle(int v);
    Colour fillColor() const { return fillColor_; }
    void setFillColor(Colour v);
    Colour backColor() const { return fillColor_; }
    void setBackColor(Colour v) { setFillColor(v); }
    void renderAll() override;

private:
    Colour lineColor_ = 0;
    int lineStyle_ = 1;
    Colour fillColor_ = kSystemColour; // system colour = not filled
};

// EditBox: single or multi-line text; the content keeps CR LF line breaks.
class EditBox : public Control {
public:
    EditBox(Window& w, const ControlDef& def, int id);
    const std::string& content() const { return content_; }
    // Writing from code raises ContentChanged as typing does (when it changes).
    void setContent(const std::string& v);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour v);
    Colour textColor() const { return textColor_; }
    void setTextColor(Colour v);
    const Font& font() const { return font_; }
    void setFontSize(int points);
    void setFontFace(const std::string& face);
    bool multiLine() const { return multiLine_; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v);
    // The up-down arrows beside the box (definition props "spinner" = "auto" or
    // "manual", "spinMin", "spinMax"). An automatic spinner steps the box's
    // number by one within its limits and writes it, which raises
    // ContentChanged; a manual one only raises SpinnerPressed (index 1 for the
    // upper arrow, -1 for the lower) and leaves the text to the program.
    enum class Spinner { None, Automatic, Manual };
    Spinner spinner() const { return spinner_; }
    int spinnerMin() const { return spinMin_; }
    int spinnerMax() const { return spinMax_; }
    void setSpinnerMin(int v) { spinMin_ = v; }
    void setSpinnerMax(int v) { spinMax_ = v; }
    void renderAll() override;
    // Platform-internal: the user typed; text in the widget's form.
    void userChanged(const std::string& widgetText);
    // Platform-internal: an arrow of the spinner was pressed (1 up, -1 down).
    void spinnerPressed(int direction);

private:
    void render();
    Spinner spinner_ = Spinner::None;
    int spinMin_ = 0, spinMax_ = 100;
    std::string content_;
    Colour backColor_ = 0xFFFFFF;
    Colour textColor_ = 0;
    Font font_;
    bool multiLine_ = false;
    bool readOnly_ = false;
    bool rendering_ = false;
};

// CheckBox; RadioBox (platform/radio_box.h) builds on it.
class CheckBox : public Control {
public:
    CheckBox(Window& w, const ControlDef& def, int id);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& v);
    bool checked() const { return checked_; }
    virtual void setChecked(bool v);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour v);
    Colour textColor() const { return textColor_; }
    void setTextColor(Colour v);
    const Font& font() const { return font_; }
    void setFontFace(const std::string& face);
    void setFontSize(int points);
    void renderAll() override;
    virtual void userToggled(bool checked); // platform-internal

protected:
    std::string caption_;
    bool checked_ = false;
    Colour backColor_ = kSystemColour;
    Colour textColor_ = 0;
    Font font_;
};

class Button : public Control {
public:
    Button(Window& w, const ControlDef& def, int id);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& v);
    // Tip shown while the mouse rests over the button (super buttons' ToolTip).
    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(const std::string& v);
    // The caption's face and size; until one is written the push button keeps
    // the application's font.
    const Font& font() const { return font_; }
    void setFontFace(const std::string& face);
    void setFontSize(int points);
    void renderAll() override;

protected:
    // For button kinds that draw their own widget: no push button is made.
    struct OwnWidget {};
    Button(Window& w, const ControlDef& def, int id, OwnWidget) : Control(w, def, id), caption_(def.text) {}

private:
    std::string caption_;
    std::string toolTip_;
    Font font_;
    bool fontSet_ = false;
};

class Timer : public Control {
public:
    Timer(Window& w, const ControlDef& def, int id);
    ~Timer() override;
    int period() const { return period_; } // ms, 0 = stopped
    void setPeriod(int ms);

private:
    std::unique_ptr<ClockTimer> timer_;
    int period_ = 0;
};

class StatusBar : public Control {
public:
    StatusBar(Window& w, const ControlDef& def, int id);
    int paneCount() const { return static_cast<int>(panes_.size()); }
    std::string text(int pane) const; // empty when out of range
    void setText(int pane, const std::string& text);
    int paneWidth(int pane) const;
    void setPaneWidth(int pane, int width);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour v);
    void renderAll() override;

private:
    struct Pane {
        std::string text;
        int width = 100;
    };
    std::vector<Pane> panes_;
    Colour backColor_ = kSystemColour;
};

// ToolBar: buttons by index, separators counted.
class ToolBar : public Control {
public:
    ToolBar(Window& w, const ControlDef& def, int id);
    int buttonCount() const { return static_cast<int>(buttons_.size()); }
    // A button's state: any of these flags.
    static constexpr int kChecked = 1, kPressed = 2, kDisabled = 4, kHidden = 8;
    int state(int index) const;
    void addState(int index, int flags);
    void removeState(int index, int flags);
    std::string tipText(int index) const;
    void setTipText(int index, const std::string& text);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour v);
    void renderAll() override;
    void buttonPressed(int index); // platform-internal

private:
    struct Btn {
        bool separator = false;
        std::string caption, tip, icon;
        int state = 0;
        QAction* action = nullptr;
    };
    std::vector<Btn> buttons_;
    Colour backColor_ = kSystemColour;
};

// Balloon tips shown while the mouse rests over a target control.
class BalloonTip : public Control {
public:
    BalloonTip(Window& w, const ControlDef& def, int id);
    struct Tip {
        std::string text;
        int icon = -1;
        bool hasRect = false;
        int left = 0, top = 0, width = 0, height = 0;
    };
    // Attaches or replaces the tip of target; an empty text shows no tip (tipOf then reads the empty text).
    // The tip shows in a tip window of its own while the pointer rests over the
    // target (or over the rectangle of it), at once when it is there already,
    // also while a mouse button is held. Texts are plain: markup shows as typed.
    bool attach(Control& target, const std::string& text, int icon = -1);
    bool attach(Control& target, const std::string& text, int icon, int left, int top, int width, int height);
    const Tip* tipOf(const Control& target) const;
    // Removes the tip of target.
    void detach(Control& target);
    // Shows or hides target's tip for a pointer at the global position.
    void followPointer(Control& target, int globalX, int globalY);
    ~BalloonTip() override;

    // The text of the tip window on screen (empty when none shows), and where it stands.
    static std::string ShownText();
    static int ShownLeft();
    static int ShownTop();

private:
    void watch(Control& target);
    std::map<int, Tip> tips_;
};

// The styled menu bar look: its numbers are kept for reading back.
class StyledMenu : public Control {
public:
    StyledMenu(Window& w, const ControlDef& def, int id);
    int colorScheme() const { return colorScheme_; }
    void setColorScheme(int v);
    const std::string& fontFace() const { return fontFace_; }
    void setFontFace(const std::string& v);
    // ItemTextColor, PopupBackColor, MenuBarBackColor, SelectedFillColor,
    // StripColor1, StripColor2, HotBarColor1, HotBarColor2.
    Colour colour(const std::string& which) const;
    void setColour(const std::string& which, Colour v);
    void renderAll() override;

private:
    // Restyling the menu bar re-polishes every menu: the changes of one handler
    // are applied once, from the event loop, and only when they change the look.
    void scheduleRender();
    int colorScheme_ = 0;
    std::string fontFace_ = "宋体";
    std::map<std::string, Colour> colours_;
    bool renderPending_ = false;
    std::string appliedFamily_, appliedSheet_;
};

// File dialog holder.
class CommonDlg : public Control {
public:
    CommonDlg(Window& w, const ControlDef& def, int id);
    int dialogType = 0; // 0 open, 1 save
    std::string filter = "QFD文件(*.qfd)|*.qfd";
    std::string title;
    std::string initialDirectory;
    std::string defaultExtension = "QFD";
    std::string fileName;
    // Shows the dialog through the dialog host; the chosen path goes to fileName.
    bool open();
};

class MenuItem {
public:
    MenuItem(Window& w, const MenuDef& def, int id);
    const std::string& name() const { return name_; }
    int id() const { return id_; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& v);
    bool checked() const { return checked_; }
    void setChecked(bool v);
    bool disabled() const { return disabled_; }
    void setDisabled(bool v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    const std::vector<MenuItem*>& children() const { return children_; }
    MenuItem* parent() const { return parent_; }
    bool isSubmenu() const { return !children_.empty(); }
    ControlRef ref() const;

    // Platform-internal.
    QAction* action = nullptr;
    QMenu* menu = nullptr;
    void render();

private:
    friend class Window;
    Window& window_;
    std::string name_;
    int id_;
    std::string caption_;
    bool checked_ = false, disabled_ = false, visible_ = true;
    std::vector<MenuItem*> children_;
    MenuItem* parent_ = nullptr;
};

class Window {
public:
    Window(const WindowDef& def, int instanceId, Window* parent);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& name() const { return def_.name; }
    int id() const { return id_; }
    ControlRef ref() const { return {id_, 0}; }
    Window* parentWindow() const { return parent_; }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& v);
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Outer frame geometry, as on Windows.
    void move(int left, int top, int width, int height);
    int clientWidth() const;
    int clientHeight() const;
    bool visible() const { return visible_; }
    void setVisible(bool v);
    // A disabled window takes no user input; its controls are not greyed.
    bool disabled() const { return disabled_; }
    void setDisabled(bool v);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour v);
    bool alwaysOnTop() const { return alwaysOnTop_; }
    // Keeps the window's place and visibility (no hide and show).
    void setAlwaysOnTop(bool v);
    // Shows the window above the others and gives it the focus.
    void bringToFront();
    int border() const { return border_; } // 0 none, 2 fixed frame
    void setBorder(int v);
    int windowState() const; // 1 normal, 2 minimised, 3 maximised
    void setWindowState(int v);
    void setFullScreen(bool on);
    bool fullScreen() const { return fullScreen_; }

    // Lookup by design name; fatal error when missing or of another kind.
    Control* find(const std::string& name) const; // null when missing
    Control& control(const std::string& name) const;
    template <class T> T& get(const std::string& name) const;
    Label& label(const std::string& n) const { return get<Label>(n); }
    DrawPanel& drawPanel(const std::string& n) const { return get<DrawPanel>(n); }
    ShapeBox& shape(const std::string& n) const { return get<ShapeBox>(n); }
    EditBox& editBox(const std::string& n) const { return get<EditBox>(n); }
    CheckBox& checkBox(const std::string& n) const { return get<CheckBox>(n); }
    Timer& timer(const std::string& n) const { return get<Timer>(n); }
    StatusBar& statusBar(const std::string& n) const { return get<StatusBar>(n); }
    ToolBar& toolBar(const std::string& n) const { return get<ToolBar>(n); }
    MenuItem& menuItem(const std::string& name) const; // fatal when missing
    MenuItem* findMenuItem(const std::string& name) const;
    const std::vector<MenuItem*>& topMenus() const { return topMenus_; }

    // First control whose tag text equals tag.
    Control* findByTag(const std::string& tag) const;
    Control* findById(int id) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    // Platform-internal.
    QWidget* qwindow() const { return qwin_; }
    QWidget* client() const { return client_; }
    // The control of this window that holds the input focus, or nullptr.
    Control* focusedControl() const;
    // Moves the input focus onto the window's own client area, which shows none.
    void parkFocus();
    // widgetLater: a label's widget waits (ControlCopyWidgetLater).
    Control* createControl(const ControlDef& def, const std::string& bindingName, bool widgetLater = false);
    // Whether the window has been shown (its first show has begun).
    bool shown() const { return shown_; }
    // Registers a control whose widget waits.
    void deferWidget(const Control& c) { pendingWidgets_.push_back(c.id()); }
    // Makes the widgets that wait: all, or only those that would draw over
    // their parents (when the window shows).
    void makePendingWidgets(bool onlyThoseThatDraw = false);
    void removeControl(Control* c); // unregisters; widget deleted later
    const WindowDef& def() const { return def_; }
    int nextControlId() { return ++lastControlId_; }

private:
    void buildMenu();
    friend class WindowWidget;

public:
    // Platform-internal: lays out the menu bar, the client area and docked controls.
    void layoutClient();
    int menuBarHeight() const;
    // Shows the menu bar exactly while one of its top menus is visible.
    void syncMenuBar();
    void syncGeometryFromWidget();

private:
    WindowDef def_;
    int id_;
    Window* parent_;
    std::string caption_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = false;
    bool disabled_ = false;
    Colour backColor_ = kSystemColour;
    bool alwaysOnTop_ = false;
    int border_ = 2;
    bool fullScreen_ = false;
    QWidget* qwin_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    int menuBarRoom_ = 0; // the height the menu bar was last laid out with
    QWidget* client_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, Control*> byName_;
    std::vector<std::unique_ptr<MenuItem>> menuItems_;
    std::map<std::string, MenuItem*> menuByName_;
    std::vector<MenuItem*> topMenus_;
    int lastControlId_ = 0;
    bool shown_ = false;
    std::vector<int> pendingWidgets_;
    // The first show: widgets that would draw are made before it, the others
    // after its first frame.
    void firstShow();
};

template <class T> T& Window::get(const std::string& name) const {
    Control& c = control(name);
    T* t = dynamic_cast<T*>(&c);
    if (!t) FatalError("控件类型不符: " + name);
    return *t;
}

// Loads a window from its registered definition and raises its Created event.
// The window stays hidden unless its definition or the Created handler shows it.
Window* WindowLoad(const std::string& defName, Window* parent = nullptr);
// The loaded instance of a window definition, or null.
Window* FindWindow(const std::string& defName);
// Runs fn once, from the message loop, after the window's first paint has been
// drawn. It never runs when the window goes without having been painted.
void RunAfterFirstPaint(Window& w, std::function<void()> fn);
bool ControlIsCreated(const std::string& windowName);
bool ControlIsCreated(ControlRef ref);
// Destroys a window: it is unregistered at once and deleted after the running handler.
void WindowDestroy(Window* w);
// Destroys a control: unregistered at once, deleted after the running handler.
void ControlDestroy(Control* c);
// A new control from another's definition and current properties, sharing its handlers.
Control* ControlCopy(const Control& source);
// As ControlCopy; a label copied into a window not yet shown gets its widget
// only when needed: before the window's first frame when it would cover
// anything of its parent then, else right after that frame, or sooner when
// something reaches for its widget. Its properties work as any label's
// meanwhile. For the many labels a window builds blank, whose widgets would
// only hold up its first frame.
Control* ControlCopyWidgetLater(const Control& source);
Control* WindowFindControlByTag(const Window& w, const std::string& tag);
Control* ControlFromRef(ControlRef ref);
MenuItem* MenuItemFromRef(ControlRef ref);
Window* WindowFromRef(ControlRef ref);

// Destroys every loaded window at once (end of the program).
void DestroyAllWindows();
// With no window loaded, the next window loaded counts as the first, as in a
// new process; menus and pointer moves in progress are forgotten (tests).
void RestartWindowIdsForTesting();

// Factories of the control kinds that live in their own files.
std::unique_ptr<Control> MakeAdvancedGrid(Window& w, const ControlDef& def, int id);
std::unique_ptr<Control> MakeLineChart(Window& w, const ControlDef& def, int id);
std::unique_ptr<Control> MakeBarChart(Window& w, const ControlDef& def, int id);

// Shows the items of a top-level menu as a popup at screen point (x, y). The
// chosen item's Selected runs after the handler that opened the popup returns.
void MenuShowPopup(Window& w, const std::string& menuName, int x, int y);

// Raises an event of a control, menu item or window to its bound handler.
// Returns false when nothing is bound.
bool RaiseEvent(Window& w, const std::string& bindingName, ControlRef source, Event e, EventArgs& args);
bool RaiseControlEvent(Control& c, Event e, EventArgs& args);
bool RaiseControlEvent(Control& c, Event e);

} // namespace platform
