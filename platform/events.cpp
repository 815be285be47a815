// Binding table, event dispatch and the queue of routines that run after the
// outermost handler has returned.
#include "platform/events.h"

#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/runtime.h"

#include <QTimer>

#include <deque>
#include <map>
#include <tuple>

namespace platform {
namespace {

using Key = std::tuple<std::string, std::string, Event>;

// Keyed by window definition name, control name and event. A function-local static is built on
// first use, so Bind can run before any other setup.
std::map<Key, Handler>& bindings() {
    static std::map<Key, Handler> table;
    return table;
}

// Number of handlers and queued routines running, counting nested raises. g_source is the
// innermost one's source.
int g_depth = 0;
ControlRef g_source;
std::deque<std::function<void()>> g_queue;
// g_drainScheduled is true while a zero-delay timer is pending. g_draining keeps a routine from
// starting a second, nested drain.
bool g_drainScheduled = false;
bool g_draining = false;

void scheduleDrain() {
    if (g_drainScheduled) return;
    g_drainScheduled = true;
    // The timer fires when the Qt event loop next gets control. If a handler is still running
    // then, RunQueuedRoutines returns at once and the raise that ends that handler drains the
    // queue.
    QTimer::singleShot(0, [] {
        g_drainScheduled = false;
        RunQueuedRoutines();
    });
}

// The event's name as the enum writes it, for messages.
const char* eventName(Event event) {
    switch (event) {
    case Event::Created:
        return "Created";
    case Event::CanClose:
        return "CanClose";
    case Event::Activated:
        return "Activated";
    case Event::PositionChanged:
        return "PositionChanged";
    case Event::Selected:
        return "Selected";
    case Event::Clicked:
        return "Clicked";
    case Event::LeftButtonDown:
        return "LeftButtonDown";
    case Event::LeftButtonUp:
        return "LeftButtonUp";
    case Event::RightButtonDown:
        return "RightButtonDown";
    case Event::RightButtonUp:
        return "RightButtonUp";
    case Event::DoubleClicked:
        return "DoubleClicked";
    case Event::MouseMoved:
        return "MouseMoved";
    case Event::GotFocus:
        return "GotFocus";
    case Event::LostFocus:
        return "LostFocus";
    case Event::KeyDown:
        return "KeyDown";
    case Event::CharInput:
        return "CharInput";
    case Event::ContentChanged:
        return "ContentChanged";
    case Event::UserEdited:
        return "UserEdited";
    case Event::SpinnerPressed:
        return "SpinnerPressed";
    case Event::PeriodElapsed:
        return "PeriodElapsed";
    case Event::ButtonClicked:
        return "ButtonClicked";
    case Event::ColorChosen:
        return "ColorChosen";
    case Event::ItemSelected:
        return "ItemSelected";
    case Event::ItemDoubleClicked:
        return "ItemDoubleClicked";
    case Event::EditStarted:
        return "EditStarted";
    case Event::EditFinished:
        return "EditFinished";
    case Event::GridClicked:
        return "GridClicked";
    case Event::FocusMoved:
        return "FocusMoved";
    case Event::WillBeDestroyed:
        return "WillBeDestroyed";
    case Event::SizeChanged:
        return "SizeChanged";
    }
    // Reached only for a value outside the enum.
    return "?";
}

} // namespace

std::string BindingText(const std::string& window, const std::string& control, Event event) {
    return "窗口 " + window + "，控件 " + (control.empty() ? "（窗口本身）" : control) + "，事件 " +
           eventName(event);
}

void Bind(const std::string& window, const std::string& control, Event event, Handler handler) {
    // Two handlers for one event would leave only the later one bound, without
    // a word: a fault of the program, refused at once.
    if (!bindings().try_emplace(Key{window, control, event}, std::move(handler)).second)
        FatalError("事件重复绑定：" + BindingText(window, control, event));
}

void ReplaceBindingForTesting(const std::string& window, const std::string& control, Event event,
                              Handler handler) {
    // operator[] inserts or overwrites, so unlike Bind a second binding is never refused.
    bindings()[Key{window, control, event}] = std::move(handler);
}

std::vector<BindingKey> BoundEvents() {
    std::vector<BindingKey> out;
    for (const auto& [key, handler] : bindings())
        out.push_back(BindingKey{std::get<0>(key), std::get<1>(key), std::get<2>(key)});
    return out;
}

// g_drainScheduled is left as it is. A pending timer still fires and finds the queue empty.
void ResetEventsForTesting() {
    bindings().clear();
    g_queue.clear();
    g_depth = 0;
    g_source = ControlRef{};
    g_draining = false;
}

void BindSelected(const std::string& window, const std::string& item, std::function<void()> command) {
    // The command ignores the event's arguments.
    Bind(window, item, Event::Selected, [command = std::move(command)](EventArgs&) { command(); });
}

bool HasBinding(const std::string& window, const std::string& control, Event event) {
    return bindings().count(Key{window, control, event}) != 0;
}

ControlRef EventGetSource() {
    return g_source;
}

void Defer(std::function<void()> fn) {
    g_queue.push_back(std::move(fn));
    // Not run here. The routine waits for the end of the outermost running handler or, with none
    // running, for the zero-delay timer.
    scheduleDrain();
}

void ThreadStart(std::function<void()> routine) {
    // The routine runs on this thread, through the same queue as Defer.
    Defer(std::move(routine));
}

void RunQueuedRoutines() {
    // Queued work runs only outside every handler, in the order it was queued;
    // each routine counts as a handler of its own, so what it queues runs after it.
    if (g_depth > 0 || g_draining) return;
    g_draining = true;
    while (!g_queue.empty()) {
        // Moved out and popped before the call, so a routine can queue more work. This loop then
        // runs that work in the same drain, after the routine.
        auto fn = std::move(g_queue.front());
        g_queue.pop_front();
        // Raising the depth makes a RaiseEvent inside the routine skip draining, so what the
        // routine queues waits until it returns.
        ++g_depth;
        fn();
        --g_depth;
    }
    g_draining = false;
}

bool RaiseEvent(Window& w, const std::string& bindingName, ControlRef source, Event e, EventArgs& args) {
    auto it = bindings().find(Key{w.name(), bindingName, e});
    // With nothing bound, args is left untouched and false tells the caller no handler ran.
    if (it == bindings().end()) return false;
    Handler h = it->second; // a copy: the handler may rebind or destroy things
    args.source = source;
    // Saved and restored, so after a nested raise EventGetSource again names the outer handler's
    // source.
    ControlRef previous = g_source;
    g_source = source;
    ++g_depth;
    h(args);
    --g_depth;
    g_source = previous;
    // Only the outermost raise drains. Suppose handler A defers X and raises B, which defers Y.
    // Neither runs until A returns, then X runs before Y.
    if (g_depth == 0 && !g_draining && !g_queue.empty()) RunQueuedRoutines();
    return true;
}

bool RaiseControlEvent(Control& c, Event e, EventArgs& args) {
    // Looked up by the control's binding name, so every control answering to that name reaches the
    // same handler.
    return RaiseEvent(c.window(), c.bindingName(), c.ref(), e, args);
}

bool RaiseControlEvent(Control& c, Event e) {
    EventArgs a;
    return RaiseControlEvent(c, e, a);
}

} // namespace platform
