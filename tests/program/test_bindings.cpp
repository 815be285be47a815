// The binding table of the whole program: every handler names a control or
// menu item that its window's definition holds, and no event is bound twice.
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/window_def.h"
#include "program/program.h"
#include "resources/main_window.h"
#include "resources/window_defs.h"
#include "tests/support/fatal_errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

namespace {

namespace mw = resources::main_window;

// Each test starts from freshly registered window definitions and bindings. Fatal errors are
// caught, so a failing check hands back its message instead of ending the run.
class Bindings : public qfdtest::FatalErrorTest {
protected:
    void SetUp() override { bindProgram(); }
    static void bindProgram() {
        CatchFatalErrors();
        resources::RegisterWindowDefinitions();
        program::RegisterAllBindings();
    }
};

// A name counts as held when a control, or a menu item that is not a separator, carries it.
// Separators never match, even when their name is equal.
bool definitionHolds(const platform::WindowDef& def, const std::string& name) {
    return std::any_of(def.controls.begin(), def.controls.end(),
                       [&](const platform::ControlDef& c) { return c.name == name; }) ||
           std::any_of(def.menu.begin(), def.menu.end(),
                       [&](const platform::MenuDef& m) { return !m.separator && m.name == name; });
}

TEST_F(Bindings, EveryHandlerNamesAControlOfItsWindowOnce) {
    // The table holds every binding key. An empty control name stands for the window itself, so
    // only named controls are looked up in the definition below.
    const std::vector<platform::BindingKey> table = platform::BoundEvents();
    ASSERT_FALSE(table.empty());
    std::set<std::tuple<std::string, std::string, platform::Event>> seen;
    for (const platform::BindingKey& b : table) {
        SCOPED_TRACE(b.window + " / " + b.control);
        // The set is keyed on window, control and event together. One control may carry several
        // events, but a repeated triple fails the insert.
        EXPECT_TRUE(seen.insert({b.window, b.control, b.event}).second) << "bound twice";
        const platform::WindowDef* def = platform::FindWindowDef(b.window);
        ASSERT_NE(def, nullptr) << "no such window";
        if (!b.control.empty()) {
            EXPECT_TRUE(definitionHolds(*def, b.control)) << "no such control";
        }
    }
    // The program's own start-up check agrees.
    EXPECT_EQ(FatalMessage([] { platform::CheckBindings(); }), "no fatal error");
    // The main window's creation and a menu command are among them.
    EXPECT_TRUE(platform::HasBinding(mw::kWindow, "", platform::Event::Created));
    EXPECT_TRUE(platform::HasBinding(mw::kWindow, mw::menu::kSave, platform::Event::Selected));
}

TEST_F(Bindings, ASecondHandlerForTheSameEventIsRefused) {
    // The program has already bound Selected on Save, so binding it again must end in a fatal
    // message. That message carries the fixed duplicate text and names both the control and the
    // event.
    const std::string message = FatalMessage([] {
        platform::Bind(mw::kWindow, mw::menu::kSave, platform::Event::Selected, [](platform::EventArgs&) {});
    });
    EXPECT_NE(message.find("事件重复绑定"), std::string::npos) << message;
    EXPECT_NE(message.find(mw::menu::kSave), std::string::npos) << message;
    EXPECT_NE(message.find("Selected"), std::string::npos) << "names the event: " << message;
}

TEST_F(Bindings, AHandlerForAControlNoWindowHoldsIsRefusedAtStartUp) {
    struct Case {
        const char* window;
        const char* control;
    };
    for (const Case& c : {Case{mw::kWindow, "标签999"}, Case{"NoSuchWindow", ""}}) {
        SCOPED_TRACE(std::string(c.window) + " / " + c.control);
        // The stray binding is put straight into the table rather than through Bind, so only the
        // start-up check can find it. The second case leaves the control name empty, which stands
        // for the window itself.
        platform::ReplaceBindingForTesting(c.window, c.control, platform::Event::Clicked,
                                           [](platform::EventArgs&) {});
        const std::string message = FatalMessage([] { platform::CheckBindings(); });
        EXPECT_NE(message.find("事件绑定的对象不存在"), std::string::npos) << message;
        EXPECT_NE(message.find(c.window), std::string::npos) << message;
        // When the control name is empty, the message shows a fixed placeholder in its place, so
        // that placeholder is what is searched for.
        EXPECT_NE(message.find(*c.control ? c.control : "（窗口本身）"), std::string::npos) << message;
        EXPECT_NE(message.find("Clicked"), std::string::npos) << "names the event: " << message;
        // Resetting and binding again restores the program's own table, so the next case's message
        // does not also report this case's stray binding.
        program::ResetProgramForTesting();
        bindProgram();
    }
}

} // namespace
