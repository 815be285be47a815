#pragma once
// Events of windows, controls and menu items, and their binding to handlers.
// Handlers are bound by (window definition name, control or menu item name, event)
// before the window is loaded; copies made with ControlCopy share the handlers
// of the control they were copied from.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct ControlRef {
    int window = 0;  // instance id of the window, 0 = none
    int control = 0; // id of the control inside the registry, 0 = the window itself
    bool isNull() const { return window == 0; }
    friend bool operator==(const ControlRef&, const ControlRef&) = default;
};

enum class Event {
    // window
    Created,
    CanClose,
    Activated,
    PositionChanged,
    // menu item
    Selected,
    // common to controls
    Clicked,
    LeftButtonDown,
    LeftButtonUp,
    RightButtonDown,
    RightButtonUp,
    DoubleClicked,
    MouseMoved,
    GotFocus,
    LostFocus,
    KeyDown,
    CharInput,
    // kind specific
    ContentChanged,    // EditBox text changed (only when it really changed)
    UserEdited,        // EditBox: the user changed the text (typed, deleted, pasted, cut, an input method)
    SpinnerPressed,    // EditBox manual spinner: index 1 up, -1 down
    PeriodElapsed,     // Timer
    ButtonClicked,     // ToolBar: index of the button, separators counted
    ColorChosen,       // ColorPicker
    ItemSelected,      // ComboBox / FileBox: index of the item
    ItemDoubleClicked, // FileBox: index of the item double-clicked
    EditStarted,       // AdvancedGrid: an in-place edit begins
    EditFinished,      // AdvancedGrid: an in-place edit ended
    GridClicked,       // AdvancedGrid: a cell was clicked (x, y)
    FocusMoved,        // AdvancedGrid: the focus cell moved
    // window (further)
    WillBeDestroyed, // raised by WindowDestroy while the window and its controls still exist
    SizeChanged,     // the window's width or height changed (Window::move, or the user resized it)
};

// A binding as the program's fatal messages name it:
// "窗口 W，控件 C，事件 Clicked", the control "（窗口本身）" for the window's own events.
std::string BindingText(const std::string& window, const std::string& control, Event event);

// The Windows virtual-key code of the Delete key.
inline constexpr int kVkDelete = 46;

struct EventArgs {
    ControlRef source;
    int x = 0, y = 0;
    int keyState = 0;  // 1 Ctrl, 2 Shift, 4 Alt
    int keyCode = 0;   // Windows virtual-key code (kVkDelete, ...)
    int index = 0;     // toolbar button, list item, spinner direction
    bool allow = true; // CanClose: a handler sets false to keep the window open
    // ColorChosen: the chosen colour, 0x00BBGGRR.
    std::uint32_t colour = 0;
};

using Handler = std::function<void(EventArgs&)>;

// control = "" binds to the window itself. A second binding of the same
// window, control and event is a fatal error.
void Bind(const std::string& window, const std::string& control, Event event, Handler handler);
// Binds handler in place of whatever is bound (tests that watch or stub an event).
void ReplaceBindingForTesting(const std::string& window, const std::string& control, Event event,
                              Handler handler);
// A menu item's (or control's) Selected event runs command.
void BindSelected(const std::string& window, const std::string& item, std::function<void()> command);
bool HasBinding(const std::string& window, const std::string& control, Event event);

struct BindingKey {
    std::string window, control;
    Event event;
};
// Every bound (window, control, event), in no particular order.
std::vector<BindingKey> BoundEvents();
// Ends the program with a fatal error when a binding names a window that has
// no definition, or a control or menu item that its window's definition does
// not hold (called once every handler is bound).
void CheckBindings();
// Forgets every binding and every queued routine (between tests).
void ResetEventsForTesting();

// The control (or window, or menu item) that raised the event being handled.
ControlRef EventGetSource();

// Runs fn after the outermost running handler has returned (at once when no
// handler runs). Used for work that must not run inside the handler that asked.
void Defer(std::function<void()> fn);

} // namespace platform
